/*
 * Draws a picture over a transparent ground; a setter given the value already held returns before
 * it invalidates.
 */
#include "platform/ui/Image.h"

#include "platform/ui/Painter.h"

namespace ui {

Image::Image(Control* parent, std::string name)
    : Control(parent, std::move(name), Kind::Image)
{
    set_transparent(true);
}

void Image::set_picture(Picture picture)
{
    if (picture == m_picture)
        return;
    m_picture = std::move(picture);
    invalidate();
}

void Image::set_stretch(bool stretch)
{
    if (stretch == m_stretch)
        return;
    m_stretch = stretch;
    invalidate();
}

void Image::paint(Painter& painter) const
{
    if (!m_picture.is_null())
        painter.draw_picture(window_rect(), m_picture, m_stretch);
    // Drawn after the picture, so the border lies on top of it.
    paint_border(painter);
}

}
