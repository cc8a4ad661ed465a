/*
 * Keeps a list of texts sorted without regard to letter case and turns it into rows on screen.
 * Adding finds the sorted place and moves the selected index along with its entry. Scrolling, hit
 * testing and painting derive from the geometry passed in, the entry count and m_top, so a caller
 * must give them the same geometry for a press to match what is drawn. Neither at nor set_selected
 * tests its index; check is there for that.
 */
#include "platform/ui/ListView.h"

#include "platform/ui/Painter.h"
#include "platform/ui/ScrollBar.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <stdexcept>

namespace ui {

namespace {

// The sunken edge takes two pixels on every side.
constexpr int kEdge = 2 * TwipsPerPixel;

// std::tolower of every byte, taken once (after the host has set the locale)
// because a sort of a long list compares millions of them.
const std::array<unsigned char, 256>& lower_bytes()
{
    // Built on the first call, so a later change of locale does not alter the order.
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> bytes {};
        for (int c = 0; c < 256; ++c)
            bytes[static_cast<std::size_t>(c)] = static_cast<unsigned char>(std::tolower(c));
        return bytes;
    }();
    return table;
}

bool less_ignoring_case(const std::string& a, const std::string& b)
{
    const auto& lower = lower_bytes();
    // A char may be signed; without the casts a byte above 127 could become a huge index.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [&lower](char x, char y) {
        return lower[static_cast<unsigned char>(x)] < lower[static_cast<unsigned char>(y)];
    });
}

}

std::size_t sorted_insert_position(const std::vector<std::string>& items, const std::string& item)
{
    return static_cast<std::size_t>(std::upper_bound(items.begin(), items.end(), item, less_ignoring_case) - items.begin());
}

void ListView::add(std::string item)
{
    const std::size_t at = sorted_insert_position(m_items, item);
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    // An insert at or before the selected entry pushes it down one: selected 2, insert at 2, now
    // 3. With nothing selected, -1 is below every position and stays.
    if (m_selected >= static_cast<int>(at))
        ++m_selected;
}

void ListView::add(std::vector<std::string> more)
{
    if (more.empty())
        return;
    std::stable_sort(more.begin(), more.end(), less_ignoring_case);
    if (m_selected >= 0) {
        // Only the entries that sort before it come in front of the selected one.
        const std::string& selected = m_items[static_cast<std::size_t>(m_selected)];
        // Must be worked out before the insert and merge, while m_selected still points at its
        // entry. With "b" selected at 1 and "A", "b", "c" added, only "A" sorts before it, so it
        // moves to 2.
        m_selected += static_cast<int>(std::lower_bound(more.begin(), more.end(), selected, less_ignoring_case) - more.begin());
    }
    const auto old_size = static_cast<std::ptrdiff_t>(m_items.size());
    m_items.insert(m_items.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    // Stable: the entries already there stay before the new ones that compare
    // equal.
    std::inplace_merge(m_items.begin(), m_items.begin() + old_size, m_items.end(), less_ignoring_case);
}

void ListView::clear()
{
    m_items.clear();
    m_selected = -1;
    m_top = 0;
}

void ListView::check(int index, const std::string& owner, bool allow_none) const
{
    if ((allow_none && index == -1) || (index >= 0 && index < count()))
        return;
    throw std::out_of_range("list index " + std::to_string(index) + " outside the list of " + owner);
}

int ListView::visible(const Geometry& g) const
{
    // Whole rows only: an area 700 high with edges of 30 leaves 640, which holds 3 rows of 200.
    return std::max(0, (g.area.height - 2 * kEdge) / std::max(1, g.line));
}

bool ListView::has_scroll_bar(const Geometry& g) const
{
    return count() > visible(g);
}

bool ListView::set_top(int index, const Geometry& g)
{
    // With 10 entries and 4 on view the highest top is 6; a list that fits gives 0.
    index = std::clamp(index, 0, std::max(0, count() - visible(g)));
    if (index == m_top)
        return false;
    m_top = index;
    return true;
}

Rect ListView::inner(const Geometry& g) const
{
    Rect inside { g.area.left + kEdge, g.area.top + kEdge, std::max(0, g.area.width - 2 * kEdge),
        std::max(0, g.area.height - 2 * kEdge) };
    if (has_scroll_bar(g))
        inside.width = std::max(0, inside.width - ScrollBar::Width);
    return inside;
}

Rect ListView::bar(const Geometry& g) const
{
    return { g.area.right() - kEdge - ScrollBar::Width, g.area.top + kEdge, ScrollBar::Width,
        std::max(0, g.area.height - 2 * kEdge) };
}

int ListView::item_at(Point p, const Geometry& g) const
{
    const Rect inside = inner(g);
    if (!inside.contains(p))
        return -1;
    // A point 450 below the top, with rows of 200 and m_top 3, gives 3 + 2 = 5. The space below
    // the last entry yields -1.
    const int index = m_top + (p.y - inside.top) / std::max(1, g.line);
    return index < count() ? index : -1;
}

void ListView::scroll_into_view(int index, const Geometry& g)
{
    // An entry above the view becomes the first row, one below it the last: entry 9 with 4 rows on
    // view gives top 6. One already on view moves nothing.
    if (index < m_top)
        set_top(index, g);
    else if (visible(g) > 0 && index >= m_top + visible(g))
        set_top(index - visible(g) + 1, g);
}

bool ListView::scroll_by_press(Point p, const Geometry& g)
{
    if (!has_scroll_bar(g))
        return false;
    const ScrollBar scroll(bar(g), count(), visible(g), m_top);
    const ScrollBar::Part part = scroll.part_at(p);
    if (part == ScrollBar::Part::None)
        return false;
    // The result is true even if the position stays the same, so the press is not taken for one on
    // an entry.
    set_top(scroll.scrolled(part), g);
    return true;
}

int ListView::stepped(int key_code) const
{
    if ((key_code != key::Up && key_code != key::Down) || count() == 0)
        return -1;
    if (key_code == key::Up)
        return m_selected < 0 ? 0 : std::max(0, m_selected - 1);
    return std::min(count() - 1, m_selected + 1);
}

void ListView::paint(Painter& painter, Point origin, const Geometry& g, const Font& font, Colour back, Colour ink) const
{
    const Rect area = g.area.translated(origin.x, origin.y);
    if (area.height <= 0)
        return;
    painter.fill_rect(area, resolve_colour(back));
    painter.draw_bevel(area, false);
    const Rect inside = inner(g).translated(origin.x, origin.y);
    painter.push_clip(inside);
    // Goes on while a row's top is inside the area, so a partly visible last row is drawn too and
    // the clip cuts it off.
    for (int i = m_top, row = 0; i < count() && row * g.line < inside.height; ++i, ++row) {
        const Rect item { inside.left, inside.top + row * g.line, inside.width, g.line };
        Colour text = ink;
        if (i == m_selected) {
            painter.fill_rect(item, resolve_colour(colour::SystemHighlight));
            text = colour::SystemHighlightText;
        }
        painter.draw_text({ item.left + TwipsPerPixel, item.top, std::max(0, item.width - 2 * TwipsPerPixel), item.height },
            at(i), font, resolve_colour(text), Alignment::Left, false);
    }
    painter.pop_clip();
    // Drawn after the clip is dropped, because the bar lies outside the inner area.
    if (has_scroll_bar(g))
        ScrollBar(bar(g).translated(origin.x, origin.y), count(), visible(g), m_top).paint(painter);
}

}
