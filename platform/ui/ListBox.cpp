/*
 * Joins a sorted list to a control: m_list keeps the entries, the selection and the top row, while
 * the code here hands it the control's present geometry, turns input into calls on it and asks for
 * repaints. Mouse presses, arrow keys and set_list_index() choose an entry through pick(), the one
 * place here that runs on_click.
 */
#include "platform/ui/ListBox.h"

#include "platform/ui/Application.h"
#include "platform/ui/Painter.h"

#include <algorithm>

namespace ui {

ListBox::ListBox(Control* parent, std::string name)
    : Control(parent, std::move(name), Kind::ListBox)
{
    set_back_colour(colour::SystemWindow);
    set_fore_colour(colour::SystemWindowText);
    set_border_style(BorderStyle::Single);
}

void ListBox::add_item(std::string item)
{
    m_list.add(std::move(item));
    invalidate();
}

void ListBox::add_items(std::vector<std::string> items)
{
    if (items.empty())
        return;
    m_list.add(std::move(items));
    invalidate();
}

void ListBox::clear()
{
    m_list.clear();
    invalidate();
}

const std::string& ListBox::list(int index) const
{
    m_list.check(index, name());
    return m_list.at(index);
}

void ListBox::set_list_index(int index)
{
    m_list.check(index, name(), ListView::AllowNone::Yes);
    if (index == m_list.selected())
        return;
    // Dropping the selection repaints but runs no on_click.
    if (index < 0) {
        m_list.set_selected(-1);
        invalidate();
        return;
    }
    pick(index);
}

std::string ListBox::text() const
{
    return m_list.selected() < 0 ? std::string() : m_list.at(m_list.selected());
}

int ListBox::item_height() const
{
    return std::max(TwipsPerPixel, measure_text("Ag", font()).height);
}

ListView::Geometry ListBox::list_geometry() const
{
    // Relative to the control's own corner, as mouse points are; paint() adds the place in the
    // window.
    return { { 0, 0, width(), height() }, item_height() };
}

void ListBox::set_top_index(int index)
{
    if (m_list.set_top(index, list_geometry()))
        invalidate();
}

int ListBox::item_at(Point p) const
{
    return m_list.item_at(p, list_geometry());
}

bool ListBox::takes_dbl_click_at(Point p) const
{
    return item_at(p) >= 0;
}

void ListBox::pick(int index)
{
    m_list.set_selected(index);
    m_list.scroll_into_view(index, list_geometry());
    invalidate();
    if (on_click && Application::exists()) {
        // The copy stays whole if the handler assigns on_click anew while it runs.
        auto handler = on_click;
        Application::instance().run_handler(this, handler);
    }
}

void ListBox::default_mouse_move(const MouseEvent& event)
{
    if (m_list.scroll_by_move({ event.x, event.y }, event.button, list_geometry()))
        invalidate();
}

void ListBox::default_mouse_down(const MouseEvent& event)
{
    if (event.button != LeftButton)
        return;
    const Point p { event.x, event.y };
    // The scroll bar gets the press first, so that scrolling never changes the selection.
    if (m_list.scroll_by_press(p, event.button, list_geometry())) {
        invalidate();
        return;
    }
    // A press on the entry already selected picks it again, so on_click runs again.
    if (const int index = item_at(p); index >= 0)
        pick(index);
}

void ListBox::default_key_down(int key_code, int)
{
    // At either end stepped() gives the selected index back, and no click is raised.
    if (const int index = m_list.stepped(key_code); index >= 0 && index != m_list.selected())
        pick(index);
}

void ListBox::default_mouse_wheel(int rows)
{
    set_top_index(top_index() + rows);
}

void ListBox::paint(Painter& painter) const
{
    const Rect r = window_rect();
    const Colour ink = is_effectively_enabled() ? fore_colour() : colour::SystemGrayText;
    m_list.paint(painter, { r.left, r.top }, list_geometry(), font(), back_colour(), ink);
}

}
