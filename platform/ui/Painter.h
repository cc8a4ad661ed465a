#pragma once

#include "platform/ui/Picture.h"
#include "platform/ui/Types.h"

#include <string_view>

namespace ui {

// What the forms layer needs to draw a window; the host implements it. Every
// coordinate is in twips from the top-left corner of the window's client area
// (the host divides by 15); colours are already resolved.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void fill_rect(const Rect&, Rgb) = 0;
    // A one-pixel outline just inside the rectangle.
    virtual void draw_rect(const Rect&, Rgb) = 0;
    virtual void draw_line(Point from, Point to, Rgb) = 0;
    // Text in the rectangle, aligned horizontally, at the top; with wrap it
    // breaks at blanks to fit the width. Clipped to the rectangle.
    virtual void draw_text(const Rect&, std::string_view text, const Font&, Rgb, Alignment, bool wrap) = 0;
    // A picture at its own size at the rectangle's top-left corner, or
    // stretched to the rectangle; clipped to the rectangle either way.
    virtual void draw_picture(const Rect&, const Picture&, bool stretch) = 0;
    // A Windows 95 3-D edge: raised (light top-left) or sunken.
    virtual void draw_bevel(const Rect&, bool raised) = 0;

    virtual void push_clip(const Rect&) = 0;
    virtual void pop_clip() = 0;
};

}
