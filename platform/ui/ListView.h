#pragma once

#include "platform/ui/ScrollBar.h"
#include "platform/ui/Types.h"

#include <string>
#include <utility>
#include <vector>

namespace ui {

class Painter;

// What a list box and the list of a simple combo box share: the entries, kept
// in alphabetical order (by collation_key: letter case aside, accented
// letters with their base letter), the selected one, the
// first on view, and how they show in a sunken area with a scroll bar when
// they do not fit. The owning control gives the area (relative to itself) and
// the height of one entry with every call that needs them.
class ListView {
public:
    struct Geometry {
        Rect area;
        int line { TwipsPerPixel };
    };

    // Inserts after the entries that compare equal; the selection stays on
    // its entry.
    void add(std::string item);
    // The same for many entries at once, in their order (each after the
    // entries that compare equal, those of `more` that come before it
    // included): one sort, where one add each would move the list each time.
    void add(std::vector<std::string> more);
    void clear();
    int count() const { return static_cast<int>(m_items.size()); }
    const std::vector<std::string>& items() const { return m_items; }
    // Whether an index of -1, no entry, passes check().
    enum class AllowNone {
        No,
        Yes,
    };
    // Throws std::out_of_range outside 0 to count() - 1 (and -1 unless
    // AllowNone::Yes), naming the owning control.
    void check(int index, const std::string& owner, AllowNone allow_none = AllowNone::No) const;
    const std::string& at(int index) const { return m_items[static_cast<std::size_t>(index)]; }

    int selected() const { return m_selected; }
    void set_selected(int index) { m_selected = index; }
    int top() const { return m_top; }
    // Clamped so that the last page stays full; false when nothing changed.
    bool set_top(int index, const Geometry&);

    int visible(const Geometry&) const;
    bool has_scroll_bar(const Geometry&) const;
    // The entry under p (relative to the control), or -1.
    int item_at(Point p, const Geometry&) const;
    void scroll_into_view(int index, const Geometry&);
    // A press at p with `button` on the scroll bar scrolls, or takes its
    // thumb; false when p is not on it.
    bool scroll_by_press(Point p, int button, const Geometry&);
    // A move to p with `buttons` held drags a thumb taken; false when it
    // scrolled nothing.
    bool scroll_by_move(Point p, int buttons, const Geometry&);
    // The entry that Up or Down moves the selection to, or -1 for another key
    // or an empty list.
    int stepped(int key_code) const;

    // The sunken area with the entries on view, the selected one highlighted;
    // `origin` is the owning control's place in the window.
    void paint(Painter&, Point origin, const Geometry&, const Font&, Colour back, Colour ink) const;

private:
    Rect inner(const Geometry&) const;
    Rect bar(const Geometry&) const;

    std::vector<std::string> m_items;
    // The collation key of each entry, in the same order.
    std::vector<std::string> m_keys;
    int m_selected { -1 };
    int m_top { 0 };
    ThumbDrag m_thumb_drag;
};

// Where a new entry goes in a list kept in alphabetical order (by
// collation_key, after the entries that compare equal).
std::size_t sorted_insert_position(const std::vector<std::string>& items, const std::string& item);

// Gathers the entries of a walk and adds them to a sorted list box or combo
// box in one go when it is dropped, also when the walk ends in an exception,
// so that the box holds what the walk reached as if each had been added alone.
template<typename Box>
class SortedFill {
public:
    explicit SortedFill(Box& box)
        : m_box(box)
    {
    }
    ~SortedFill() { m_box.add_items(std::move(m_items)); }
    SortedFill(const SortedFill&) = delete;
    SortedFill& operator=(const SortedFill&) = delete;

    void add(std::string item) { m_items.push_back(std::move(item)); }

private:
    Box& m_box;
    std::vector<std::string> m_items;
};

}
