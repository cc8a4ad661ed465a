#include "platform/ui/ComboBox.h"

#include "platform/ui/Application.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Painter.h"
#include "platform/ui/ScrollBar.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

namespace {

// The list's sunken edge takes two pixels on every side.
constexpr int kEdge = 2 * TwipsPerPixel;

}

ComboBox::ComboBox(Control* parent, std::string name)
    : TextBox(parent, std::move(name), Kind::ComboBox)
{
}

void ComboBox::add_item(std::string item)
{
    const std::size_t at = sorted_insert_position(m_items, item);
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    if (m_list_index >= static_cast<int>(at))
        ++m_list_index;
    invalidate();
}

void ComboBox::clear()
{
    m_items.clear();
    m_list_index = -1;
    m_top_index = 0;
    set_text("");
    invalidate();
}

const std::string& ComboBox::list(int index) const
{
    if (index < 0 || index >= list_count())
        throw std::out_of_range("list index " + std::to_string(index) + " outside the list of " + name());
    return m_items[static_cast<std::size_t>(index)];
}

void ComboBox::set_list_index(int index)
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

void ComboBox::set_top_index(int index)
{
    index = std::clamp(index, 0, std::max(0, list_count() - visible_items()));
    if (index == m_top_index)
        return;
    m_top_index = index;
    invalidate();
}

Rect ComboBox::text_rect() const
{
    const int line = measure_text("Ag", font()).height;
    return { 0, 0, width(), std::min(height(), line + 6 * TwipsPerPixel) };
}

Rect ComboBox::list_rect() const
{
    const Rect text = text_rect();
    return { 0, text.bottom(), width(), std::max(0, height() - text.bottom()) };
}

Rect ComboBox::list_inner() const
{
    const Rect list = list_rect();
    Rect inner { list.left + kEdge, list.top + kEdge, std::max(0, list.width - 2 * kEdge), std::max(0, list.height - 2 * kEdge) };
    if (has_scroll_bar())
        inner.width = std::max(0, inner.width - ScrollBar::Width);
    return inner;
}

int ComboBox::item_height() const
{
    return std::max(TwipsPerPixel, measure_text("Ag", font()).height);
}

int ComboBox::visible_items() const
{
    const Rect list = list_rect();
    return std::max(0, (list.height - 2 * kEdge) / item_height());
}

bool ComboBox::has_scroll_bar() const
{
    return list_count() > visible_items();
}

int ComboBox::item_at(Point p) const
{
    const Rect inner = list_inner();
    if (!inner.contains(p))
        return -1;
    const int index = m_top_index + (p.y - inner.top) / item_height();
    return index < list_count() ? index : -1;
}

bool ComboBox::takes_dbl_click_at(Point p) const
{
    return item_at(p) >= 0;
}

void ComboBox::pick(int index)
{
    m_list_index = index;
    scroll_into_view(index);
    invalidate();
    set_text(m_items[static_cast<std::size_t>(index)]);
    set_sel_start(static_cast<int>(text().size()));
    if (on_click && Application::exists()) {
        auto handler = on_click;
        Application::instance().run_handler(this, handler);
    }
}

void ComboBox::scroll_into_view(int index)
{
    if (index < m_top_index)
        set_top_index(index);
    else if (visible_items() > 0 && index >= m_top_index + visible_items())
        set_top_index(index - visible_items() + 1);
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
    if (has_scroll_bar()) {
        const Rect list = list_rect();
        const Rect bar { list.right() - kEdge - ScrollBar::Width, list.top + kEdge, ScrollBar::Width,
            std::max(0, list.height - 2 * kEdge) };
        const ScrollBar scroll(bar, list_count(), visible_items(), m_top_index);
        if (const ScrollBar::Part part = scroll.part_at(p); part != ScrollBar::Part::None) {
            set_top_index(scroll.scrolled(part));
            return;
        }
    }
    // Every press on an entry picks it and raises Click, the same one again
    // included.
    if (const int index = item_at(p); index >= 0)
        pick(index);
}

void ComboBox::default_key_down(int key_code, int shift)
{
    if (key_code == key::Up || key_code == key::Down) {
        if (list_count() == 0)
            return;
        int index = m_list_index;
        if (key_code == key::Up)
            index = index < 0 ? 0 : std::max(0, index - 1);
        else
            index = std::min(list_count() - 1, index + 1);
        if (index != m_list_index)
            pick(index);
        return;
    }
    TextBox::default_key_down(key_code, shift);
}

void ComboBox::paint(Painter& painter) const
{
    const Rect r = window_rect();
    paint_text_field(painter, text_rect().translated(r.left, r.top));

    const Rect list = list_rect().translated(r.left, r.top);
    if (list.height <= 0)
        return;
    painter.fill_rect(list, resolve_colour(back_colour()));
    painter.draw_bevel(list, false);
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
        const Rect bar { list.right() - kEdge - ScrollBar::Width, list.top + kEdge, ScrollBar::Width,
            std::max(0, list.height - 2 * kEdge) };
        ScrollBar(bar, list_count(), visible_items(), m_top_index).paint(painter);
    }
}

}
