#include "platform/ui/Render.h"

#include "platform/ui/Form.h"
#include "platform/ui/Painter.h"

namespace ui {

namespace {

// Moves what a child window's controls draw in their window's coordinates
// to where that window stands in the top-level window's client area.
class OffsetPainter final : public Painter {
public:
    OffsetPainter(Painter& target, Point offset)
        : m_target(target)
        , m_offset(offset)
    {
    }

    void fill_rect(const Rect& r, Rgb c) override { m_target.fill_rect(moved(r), c); }
    void draw_rect(const Rect& r, Rgb c) override { m_target.draw_rect(moved(r), c); }
    void draw_line(Point from, Point to, Rgb c) override { m_target.draw_line(moved(from), moved(to), c); }
    void draw_text(const Rect& r, std::string_view text, const Font& font, Rgb c, Alignment alignment, bool wrap) override
    {
        m_target.draw_text(moved(r), text, font, c, alignment, wrap);
    }
    void draw_picture(const Rect& r, const Picture& picture, bool stretch) override
    {
        m_target.draw_picture(moved(r), picture, stretch);
    }
    void draw_bevel(const Rect& r, bool raised) override { m_target.draw_bevel(moved(r), raised); }
    void push_clip(const Rect& r) override { m_target.push_clip(moved(r)); }
    void pop_clip() override { m_target.pop_clip(); }

private:
    // Every coordinate goes through one of these two; a call forwarded without them would ignore
    // the window's offset.
    Rect moved(const Rect& r) const { return r.translated(m_offset.x, m_offset.y); }
    Point moved(Point p) const { return { p.x + m_offset.x, p.y + m_offset.y }; }

    Painter& m_target;
    Point m_offset;
};

// Timers, picture lists and menus are never drawn.
bool draws(const Control& c)
{
    switch (c.kind()) {
    case Control::Kind::Timer:
    case Control::Kind::ImageList:
    case Control::Kind::Menu:
        return false;
    default:
        return true;
    }
}

void paint_tree(const Control& c, Painter& painter, const Rect* dirty)
{
    OffsetPainter local(painter, c.window_offset());
    c.paint(local);
    for (Control* child : c.paint_order()) {
        if (!child->is_visible() || !draws(*child))
            continue;
        if (dirty && !child->top_level_rect().intersects(*dirty))
            continue;
        local.push_clip(c.children_clip(*child));
        paint_tree(*child, painter, dirty);
        local.pop_clip();
    }
}

void paint_window(Form& window, Painter& painter, const Rect* dirty)
{
    if (window.is_top_level()) {
        const Rect client = window.client_rect();
        painter.push_clip({ 0, 0, client.width, client.height });
        paint_tree(window, painter, dirty);
        painter.pop_clip();
        return;
    }
    painter.push_clip(window.top_level_rect());
    paint_tree(window, painter, dirty);
    painter.pop_clip();
}

}

void paint_window(Form& window, Painter& painter)
{
    paint_window(window, painter, nullptr);
}

void paint_window(Form& window, Painter& painter, const Rect& dirty)
{
    paint_window(window, painter, &dirty);
}

}
