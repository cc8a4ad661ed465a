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
    int last_first() const;
    Rect thumb() const;
    void paint(Painter&) const;

private:
    int arrow() const;

    Rect m_bar;
    int m_count;
    int m_visible;
    int m_first;
};

}
