/*
 * Shows a picture in a box that can also dock to a side of a form. With auto size on, a new
 * picture or border style resizes the box through fit_to_picture. A new dock, or a change of size
 * or visibility while docked, makes the parent form lay out its docked boxes again. The on_paint
 * handler runs at once from refresh, while a box that becomes shown posts its paint to the
 * application instead.
 */
#include "platform/ui/PictureBox.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Host.h"
#include "platform/ui/Painter.h"

namespace ui {

namespace {

// A single border is one pixel inside the box; the client area lies within.
constexpr int kBorder = TwipsPerPixel;

}

PictureBox::PictureBox(Control* parent, std::string name)
    : Control(parent, std::move(name), Kind::PictureBox)
{
}

void PictureBox::set_picture(Picture picture)
{
    if (picture == m_picture)
        return;
    m_picture = std::move(picture);
    if (m_auto_size)
        fit_to_picture();
    invalidate();
}

void PictureBox::set_auto_size(bool auto_size)
{
    if (auto_size == m_auto_size)
        return;
    m_auto_size = auto_size;
    if (m_auto_size)
        fit_to_picture();
}

void PictureBox::set_dock(Dock dock)
{
    if (dock == m_dock)
        return;
    m_dock = dock;
    // Runs for a change to Dock::None too, so the form also learns that the box has left its side.
    if (parent() && parent()->kind() == Kind::Form)
        static_cast<Form*>(parent())->layout_docked();
}

void PictureBox::refresh()
{
    if (!Application::exists() || !is_shown())
        return;
    Application& app = Application::instance();
    // The handler runs before the repaint, so that repaint sees the state it leaves behind.
    if (on_paint) {
        auto handler = on_paint;
        app.run_handler(this, handler);
    }
    Control* top = this;
    while (top->parent())
        top = top->parent();
    if (top->kind() == Kind::Form && static_cast<Form*>(top)->is_top_level())
        app.host().repaint_now(static_cast<Form&>(*top));
}

Point PictureBox::client_origin() const
{
    const Rect r = window_rect();
    const int inset = border_style() == BorderStyle::Single ? kBorder : 0;
    return { r.left + inset, r.top + inset };
}

void PictureBox::set_border_style(BorderStyle style)
{
    Control::set_border_style(style);
    if (m_auto_size)
        fit_to_picture();
}

void PictureBox::paint(Painter& painter) const
{
    paint_background(painter);
    if (!m_picture.is_null()) {
        const Point origin = client_origin();
        const Rect r = window_rect();
        // This is 0 or 15, read back from client_origin so that both agree on the border.
        const int inset = origin.x - r.left;
        painter.draw_picture({ origin.x, origin.y, r.width - 2 * inset, r.height - 2 * inset }, m_picture, false);
    }
    paint_border(painter);
}

void PictureBox::became_shown()
{
    if (Application::exists())
        Application::instance().post_paint(*this);
}

void PictureBox::bounds_changed(const Rect& old)
{
    // A move without a change of size ends here and asks for no new layout.
    if (m_dock == Dock::None || (old.width == width() && old.height == height()))
        return;
    if (parent() && parent()->kind() == Kind::Form)
        static_cast<Form*>(parent())->layout_docked();
}

void PictureBox::set_visible(bool visible)
{
    Control::set_visible(visible);
    if (m_dock != Dock::None && parent() && parent()->kind() == Kind::Form)
        static_cast<Form*>(parent())->layout_docked();
}

void PictureBox::fit_to_picture()
{
    // Without a picture the box keeps the size it has.
    if (m_picture.is_null())
        return;
    const int border = border_style() == BorderStyle::Single ? 2 * kBorder : 0;
    // A picture 32 pixels wide in a single border gives 32 * 15 + 2 * 15 = 510 twips.
    set_bounds(left(), top(), m_picture.width_px * TwipsPerPixel + border, m_picture.height_px * TwipsPerPixel + border);
}

}
