#include "platform/ui/ListBox.h"

#include "platform/ui/Application.h"
#include "platform/ui/Painter.h"
#include "platform/ui/ScrollBar.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace ui {

namespace {

constexpr int kEdge = 2 * TwipsPerPixel;

// Compares without regard to letter case.
bool less_ignoring_case(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

}

std::size_t sorted_insert_position(const std::vector<std::string>& items, const std::string& item)
{
    return static_cast<std::size_t>(std::upper_bound(items.begin(), items.end(), item, less_ignoring_case) - items.begin());
}

ListBox::ListBox(Control* parent, std::string name)
    : Control(parent, std::move(name), Kind::ListBox)
{
    set_back_colour(colour::SystemWindow);
    set_fore_colour(colour::SystemWindowText);
    set_border_style(BorderStyle::Single);
}

void ListBox::add_item(std::string item)
{
    const std::size_t at = sorted_insert_position(m_items, item);
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    if (m_list_index >= static_cast<int>(at))
        ++m_list_index;
    invalidate();
}

void ListBox::clear()
{
    m_items.clear();
    m_list_index = -1;
    m_top_index = 0;
    invalidate();
}

const std::string& ListBox::list(int index) const
{
    if (index < 0 || index >= list_count())
        throw std::out_of_range("list index " + std::to_string(index) + " outside the list of " + name());
    return m_items[static_cast<std::size_t>(index)];
}

void ListBox::set_list_index(int index)
{
    if (index < -1 || index >= list_count())
        throw std::out_of_range("list index " + std::to_string(index) + " outside the list of " + name());
    if (index == m_list_index)
        return;
    if (index < 0) {
        m_list_index = -1;
        invalidate();
        return;
    }
    pick(index);
}

std::string ListBox::text() const
{
    return m_list_index < 0 ? std::string() : m_items[static_cast<std::size_t>(m_list_index)];
}

int ListBox::item_height() const
{
    return std::max(TwipsPerPixel, measure_text("Ag", font()).height);
}

Rect ListBox::list_inner() const
{
    Rect inner { kEdge, kEdge, std::max(0, width() - 2 * kEdge), std::max(0, height() - 2 * kEdge) };
    if (has_scroll_bar())
        inner.width = std::max(0, inner.width - ScrollBar::Width);
    return inner;
}

int ListBox::visible_items() const
{
    return std::max(0, (height() - 2 * kEdge) / item_height());
}

bool ListBox::has_scroll_bar() const
{
    return list_count() > visible_items();
}

void ListBox::set_top_index(int index)
{
    index = std::clamp(index, 0, std::max(0, list_count() - visible_items()));
    if (index == m_top_index)
        return;
    m_top_index = index;
    invalidate();
}

int ListBox::item_at(Point p) const
{
    const Rect inner = list_inner();
    if (!inner.contains(p))
        return -1;
    const int index = m_top_index + (p.y - inner.top) / item_height();
    return index < list_count() ? index : -1;
}

bool ListBox::takes_dbl_click_at(Point p) const
{
    return item_at(p) >= 0;
}

void ListBox::pick(int index)
{
    m_list_index = index;
    scroll_into_view(index);
    invalidate();
    if (on_click && Application::exists()) {
        auto handler = on_click;
        Application::instance().run_handler(this, handler);
    }
}

void ListBox::scroll_into_view(int index)
{
    if (index < m_top_index)
        set_top_index(index);
    else if (visible_items() > 0 && index >= m_top_index + visible_items())
        set_top_index(index - visible_items() + 1);
}

void ListBox::default_mouse_down(const MouseEvent& event)
{
    if (event.button != LeftButton)
        return;
    const Point p { event.x, event.y };
    if (has_scroll_bar()) {
        const Rect bar { width() - kEdge - ScrollBar::Width, kEdge, ScrollBar::Width, std::max(0, height() - 2 * kEdge) };
        const ScrollBar scroll(bar, list_count(), visible_items(), m_top_index);
        if (const ScrollBar::Part part = scroll.part_at(p); part != ScrollBar::Part::None) {
            set_top_index(scroll.scrolled(part));
            return;
        }
    }
    if (const int index = item_at(p); index >= 0)
        pick(index);
}

void ListBox::default_key_down(int key_code, int)
{
    if ((key_code != key::Up && key_code != key::Down) || list_count() == 0)
        return;
    int index = m_list_index;
    if (key_code == key::Up)
        index = index < 0 ? 0 : std::max(0, index - 1);
    else
        index = std::min(list_count() - 1, index + 1);
    if (index != m_list_index)
        pick(index);
}

void ListBox::paint(Painter& painter) const
{
    const Rect r = window_rect();
    painter.fill_rect(r, resolve_colour(back_colour()));
    if (border_style() == BorderStyle::Single)
        painter.draw_bevel(r, false);
    const Rect inner = list_inner().translated(r.left, r.top);
    const int line = item_height();
    const Colour ink = is_effectively_enabled() ? fore_colour() : colour::SystemGrayText;
    painter.push_clip(inner);
    for (int i = m_top_index, row = 0; i < list_count() && row * line < inner.height; ++i, ++row) {
        const Rect item { inner.left, inner.top + row * line, inner.width, line };
        Colour text = ink;
        if (i == m_list_index) {
            painter.fill_rect(item, resolve_colour(colour::SystemHighlight));
            text = colour::SystemHighlightText;
        }
        painter.draw_text({ item.left + TwipsPerPixel, item.top, std::max(0, item.width - 2 * TwipsPerPixel), item.height },
            m_items[static_cast<std::size_t>(i)], font(), resolve_colour(text), Alignment::Left, false);
    }
    painter.pop_clip();
    if (has_scroll_bar()) {
        const Rect bar { r.right() - kEdge - ScrollBar::Width, r.top + kEdge, ScrollBar::Width, std::max(0, r.height - 2 * kEdge) };
        ScrollBar(bar, list_count(), visible_items(), m_top_index).paint(painter);
    }
}

}
