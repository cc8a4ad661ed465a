#pragma once

#include "platform/ui/Types.h"

namespace ui {

class Painter;

// A vertical scroll bar over a list of count lines of which visible are on
// view from first on: two arrow buttons, the track and a thumb. Lists and
// the grid share it; it holds no state of its own.
class ScrollBar {
public:
    static constexpr int Width = 17 * TwipsPerPixel;

    enum class Part {
        None,
        LineUp,
        PageUp,
        Thumb,
        PageDown,
        LineDown,
    };

    ScrollBar(Rect bar, int count, int visible, int first);

    Part part_at(Point) const;
    // The first line on view after a press on a part.
    int scrolled(Part) const;
    // The first line on view with the thumb's top dragged to `thumb_top`.
    int first_at_thumb(int thumb_top) const;
    int last_first() const;
    Rect thumb() const;
    void paint(Painter&) const;

private:
    int arrow() const;
    // The height between the arrows, where the thumb travels.
    int track() const;

    Rect m_bar;
    int m_count;
    int m_visible;
    int m_first;
};

// The drag of a scroll bar's thumb with the left button: a press on the
// thumb takes it where the pointer is, and each move while the button is
// held puts the thumb's top that far above the pointer again.
class ThumbDrag {
public:
    // Takes the thumb when a left-button press at p is on it; true if it did.
    // Any other press ends a drag.
    bool press(const ScrollBar& bar, Point p, int button);
    // The first line on view for a move to p with `buttons` held, or -1 when
    // no drag goes on. A move without the left button ends the drag.
    int move(const ScrollBar& bar, Point p, int buttons);

private:
    bool m_dragging { false };
    int m_grab { 0 };
};

}
