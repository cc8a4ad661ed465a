/*
 * Draws a rectangle as the control's background with an outline over it; drawn last, the outline
 * stays on top.
 */
#include "platform/ui/Shape.h"

#include "platform/ui/Painter.h"

namespace ui {

Shape::Shape(Control* parent, std::string name)
    : Control(parent, std::move(name), Kind::Shape)
{
    set_transparent(true);
    set_fore_colour(colour::Black);
}

void Shape::paint(Painter& painter) const
{
    paint_background(painter);
    painter.draw_rect(window_rect(), resolve_colour(fore_colour()));
}

}
