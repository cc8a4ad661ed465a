/*
 * Keeps entries sorted by collation key and works out selection, scrolling, hit testing and
 * painting for the control that holds them. m_items and m_keys run in step, one key for each
 * entry, so a change to one must be made to the other. The geometry is passed in with each call
 * that needs it, and the same helpers derive rows and text area from it for hits and painting
 * alike. Repaints are left to the caller.
 */
#include "platform/ui/ListView.h"

#include "platform/ui/Collation.h"
#include "platform/ui/Painter.h"
#include "platform/ui/ScrollBar.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>

namespace ui {

namespace {

// The sunken edge takes two pixels on every side.
constexpr int kEdge = 2 * TwipsPerPixel;

}

std::size_t sorted_insert_position(const std::vector<std::string>& items, const std::string& item)
{
    const std::string key = collation_key(item);
    // The upper bound puts an item after those that compare equal. Keys are made anew for each
    // comparison, so the items must already be in collation order.
    return static_cast<std::size_t>(std::upper_bound(items.begin(), items.end(), key,
                                        [](const std::string& k, const std::string& entry) { return k < collation_key(entry); })
        - items.begin());
}

void ListView::add(std::string item)
{
    std::string key = collation_key(item);
    const auto at = std::upper_bound(m_keys.begin(), m_keys.end(), key) - m_keys.begin();
    m_items.insert(m_items.begin() + at, std::move(item));
    m_keys.insert(m_keys.begin() + at, std::move(key));
    // The selection stays on its entry: with entry 2 selected, an insertion at 2 moves it to 3,
    // one at 3 leaves it. With none selected, -1 is below every position.
    if (m_selected >= static_cast<int>(at))
        ++m_selected;
}

// The new entries are sorted by their keys, each key taken once, then merged
// after the entries already there that compare equal.
void ListView::add(std::vector<std::string> more)
{
    if (more.empty())
        return;
    std::vector<std::string> more_keys;
    more_keys.reserve(more.size());
    for (const std::string& item : more)
        more_keys.push_back(collation_key(item));
    std::vector<std::size_t> order(more.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorting indexes leaves more and more_keys in step; being stable, it keeps equal entries in
    // the order given.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return more_keys[a] < more_keys[b]; });

    if (m_selected >= 0) {
        // Only the entries that sort before it come in front of the selected one.
        const std::string& selected = m_keys[static_cast<std::size_t>(m_selected)];
        // Counted before the merge moves the keys away. With keys a, c and c selected, adding b,
        // c, d counts only b: the selection goes from 1 to 2, where the old c lands in a, b, c, c,
        // d.
        m_selected += static_cast<int>(std::count_if(more_keys.begin(), more_keys.end(), [&](const std::string& k) { return k < selected; }));
    }

    std::vector<std::string> items;
    std::vector<std::string> keys;
    items.reserve(m_items.size() + more.size());
    keys.reserve(m_items.size() + more.size());
    std::size_t old = 0;
    for (std::size_t n : order) {
        // Stable: the entries already there stay before the new ones that
        // compare equal.
        for (; old < m_items.size() && !(more_keys[n] < m_keys[old]); ++old) {
            items.push_back(std::move(m_items[old]));
            keys.push_back(std::move(m_keys[old]));
        }
        items.push_back(std::move(more[n]));
        keys.push_back(std::move(more_keys[n]));
    }
    // Old entries that sort after the last new one.
    for (; old < m_items.size(); ++old) {
        items.push_back(std::move(m_items[old]));
        keys.push_back(std::move(m_keys[old]));
    }
    m_items = std::move(items);
    m_keys = std::move(keys);
}

void ListView::clear()
{
    m_items.clear();
    m_keys.clear();
    // An index kept from the old entries would point past the end of the empty list.
    m_selected = -1;
    m_top = 0;
}

void ListView::check(int index, const std::string& owner, AllowNone allow_none) const
{
    if ((allow_none == AllowNone::Yes && index == -1) || (index >= 0 && index < count()))
        return;
    throw std::out_of_range("list index " + std::to_string(index) + " outside the list of " + owner);
}

int ListView::visible(const Geometry& g) const
{
    // Whole rows only: 105 pixels high with 16 pixel lines gives (105 - 4) / 16 = 6, the cut-off
    // seventh not counted.
    return std::max(0, (g.area.height - 2 * kEdge) / std::max(1, g.line));
}

bool ListView::has_scroll_bar(const Geometry& g) const
{
    return count() > visible(g);
}

bool ListView::set_top(int index, const Geometry& g)
{
    // The last page stays full: 10 entries with 6 visible allow a top from 0 to 4.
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
    // Without the bar's strip, a point on the bar is no hit in item_at() and rows are not painted
    // under it.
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
    // A row cut off at the bottom can be hit too, though visible() leaves it out.
    const int index = m_top + (p.y - inside.top) / std::max(1, g.line);
    return index < count() ? index : -1;
}

void ListView::scroll_into_view(int index, const Geometry& g)
{
    // Scrolls no further than needed: with 6 rows visible from 0, entry 8 makes the top 3, so that
    // it is the last whole row.
    if (index < m_top)
        set_top(index, g);
    else if (visible(g) > 0 && index >= m_top + visible(g))
        set_top(index - visible(g) + 1, g);
}

bool ListView::scroll_by_press(Point p, int button, const Geometry& g)
{
    if (!has_scroll_bar(g)) {
        // The bar can vanish when the list shrinks or the control grows; a drag begun on it ends
        // here.
        m_thumb_drag = {};
        return false;
    }
    const ScrollBar scroll(bar(g), count(), visible(g), m_top);
    if (m_thumb_drag.press(scroll, p, button))
        return true;
    const ScrollBar::Part part = scroll.part_at(p);
    if (part == ScrollBar::Part::None)
        return false;
    // True even when the top stays where it was: the press belonged to the bar and must not select
    // an entry.
    set_top(scroll.scrolled(part), g);
    return true;
}

bool ListView::scroll_by_move(Point p, int buttons, const Geometry& g)
{
    if (!has_scroll_bar(g))
        return false;
    const ScrollBar scroll(bar(g), count(), visible(g), m_top);
    const int first = m_thumb_drag.move(scroll, p, buttons);
    // A negative row from the drag means there is nothing to scroll to; otherwise the result tells
    // whether the top moved.
    return first >= 0 && set_top(first, g);
}

int ListView::stepped(int key_code) const
{
    if ((key_code != key::Up && key_code != key::Down) || count() == 0)
        return -1;
    // With nothing selected both keys give the first entry, Down by way of -1 + 1.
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
    // Goes on while a row starts inside the area, so a last row may be drawn in part; the clip
    // cuts it off.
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
    // Painted after the clip is gone, since the bar lies outside the inner area.
    if (has_scroll_bar(g))
        ScrollBar(bar(g).translated(origin.x, origin.y), count(), visible(g), m_top).paint(painter);
}

}
