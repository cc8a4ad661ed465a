/*
 * Puts a text field on top of an open list and shares the control's area, mouse and keys between
 * them. Painting, hit testing and scrolling take their layout from text_rect() and
 * list_geometry(), so they agree on where a row stands. A newly chosen entry, by press, arrow key
 * or set_list_index(), goes through pick(), which updates the list, then the text, and raises
 * Click last.
 */
#include "platform/ui/ComboBox.h"

#include "platform/ui/Application.h"
#include "platform/ui/Painter.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

ComboBox::ComboBox(Control* parent, std::string name)
    : TextBox(parent, std::move(name), Kind::ComboBox)
{
}

void ComboBox::add_item(std::string item)
{
    m_list.add(std::move(item));
    invalidate();
}

void ComboBox::add_items(std::vector<std::string> items)
{
    if (items.empty())
        return;
    m_list.add(std::move(items));
    invalidate();
}

void ComboBox::clear()
{
    m_list.clear();
    set_text("");
    invalidate();
}

const std::string& ComboBox::list(int index) const
{
    m_list.check(index, name());
    return m_list.at(index);
}

void ComboBox::set_list_index(int index)
{
    // AllowNone lets -1 through, which deselects below without touching the text or raising Click.
    m_list.check(index, name(), ListView::AllowNone::Yes);
    // Setting the current index again raises no Click, unlike a press on the selected entry.
    if (index == m_list.selected())
        return;
    if (index < 0) {
        m_list.set_selected(-1);
        invalidate();
        return;
    }
    pick(index);
}

void ComboBox::set_top_index(int index)
{
    if (m_list.set_top(index, list_geometry()))
        invalidate();
}

Rect ComboBox::text_rect() const
{
    const int line = measure_text("Ag", font()).height;
    // Three pixels above and below a line: a 13-pixel line gives a 19-pixel field. In a control
    // lower than that, the field takes all the height and list_rect() has none.
    return { 0, 0, width(), std::min(height(), line + 6 * TwipsPerPixel) };
}

Rect ComboBox::list_rect() const
{
    const Rect text = text_rect();
    return { 0, text.bottom(), width(), std::max(0, height() - text.bottom()) };
}

ListView::Geometry ComboBox::list_geometry() const
{
    return { list_rect(), item_height() };
}

int ComboBox::item_height() const
{
    return std::max(TwipsPerPixel, measure_text("Ag", font()).height);
}

int ComboBox::visible_items() const
{
    return m_list.visible(list_geometry());
}

int ComboBox::item_at(Point p) const
{
    return m_list.item_at(p, list_geometry());
}

bool ComboBox::takes_dbl_click_at(Point p) const
{
    return item_at(p) >= 0;
}

void ComboBox::pick(int index)
{
    m_list.set_selected(index);
    m_list.scroll_into_view(index, list_geometry());
    invalidate();
    set_text(m_list.at(index));
    set_sel_start(static_cast<int>(text().size()));
    if (on_click && Application::exists()) {
        // The copy keeps the callable alive if the handler reassigns on_click or destroys this
        // control. Nothing after the call touches a member.
        auto handler = on_click;
        Application::instance().run_handler(this, handler);
    }
}

void ComboBox::default_mouse_move(const MouseEvent& event)
{
    if (m_list.scroll_by_move({ event.x, event.y }, event.button, list_geometry()))
        invalidate();
}

void ComboBox::default_mouse_down(const MouseEvent& event)
{
    const Point p { event.x, event.y };
    if (text_rect().contains(p)) {
        TextBox::default_mouse_down(event);
        return;
    }
    if (event.button != LeftButton)
        return;
    // The list's scrolling gets the press first, so a press it uses picks no entry.
    if (m_list.scroll_by_press(p, event.button, list_geometry())) {
        invalidate();
        return;
    }
    // Every press on an entry picks it and raises Click, the same one again
    // included.
    if (const int index = item_at(p); index >= 0)
        pick(index);
}

void ComboBox::default_key_down(int key_code, int shift)
{
    if (key_code == key::Up || key_code == key::Down) {
        if (const int index = m_list.stepped(key_code); index >= 0 && index != m_list.selected())
            pick(index);
        // Up and Down end here even when nothing was picked; the text box never sees them.
        return;
    }
    TextBox::default_key_down(key_code, shift);
}

void ComboBox::default_mouse_wheel(int rows)
{
    set_top_index(top_index() + rows);
}

void ComboBox::paint(Painter& painter) const
{
    const Rect r = window_rect();
    paint_text_field(painter, text_rect().translated(r.left, r.top));
    const Colour ink = is_effectively_enabled() ? fore_colour() : colour::SystemGrayText;
    m_list.paint(painter, { r.left, r.top }, list_geometry(), font(), back_colour(), ink);
}

}
