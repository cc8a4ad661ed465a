#pragma once

#include <cstdint>
#include <string>

// Units, colours, fonts and the small value types of the forms layer.
// Positions and sizes are in twips (15 twips a pixel); colours are &H00BBGGRR&
// values, with &H8000000N& standing for a system colour.

namespace ui {

inline constexpr int TwipsPerPixel = 15;

using Colour = std::uint32_t;

namespace colour {
inline constexpr Colour Black = 0x00000000;
inline constexpr Colour White = 0x00FFFFFF;
inline constexpr Colour DarkGreen = 0x00004000;
inline constexpr Colour LightYellow = 0x00C0FFFF;
inline constexpr Colour Grey = 0x00C0C0C0;
inline constexpr Colour LightGrey = 0x00E0E0E0;
inline constexpr Colour MidGrey = 0x00808080;

// System colours, resolved by resolve_colour() to the Windows 95 standard scheme.
inline constexpr Colour SystemButtonFace = 0x8000000F;
inline constexpr Colour SystemWindow = 0x80000005;
inline constexpr Colour SystemWindowText = 0x80000008;
inline constexpr Colour SystemButtonText = 0x80000012;
inline constexpr Colour SystemScrollBar = 0x80000000;
inline constexpr Colour SystemActiveCaption = 0x80000002;
inline constexpr Colour SystemCaptionText = 0x80000009;
inline constexpr Colour SystemHighlight = 0x8000000D;
inline constexpr Colour SystemHighlightText = 0x8000000E;
inline constexpr Colour SystemButtonShadow = 0x80000010;
inline constexpr Colour SystemGrayText = 0x80000011;
inline constexpr Colour SystemButtonHighlight = 0x80000014;
}

// An opaque 0xRRGGBB value, what a painter draws with.
struct Rgb {
    std::uint8_t red { 0 };
    std::uint8_t green { 0 };
    std::uint8_t blue { 0 };
    bool operator==(const Rgb&) const = default;
};

// Turns a colour (plain or system) into the red, green and blue it shows.
Rgb resolve_colour(Colour);

struct Point {
    int x { 0 };
    int y { 0 };
    bool operator==(const Point&) const = default;
};

struct Size {
    int width { 0 };
    int height { 0 };
    bool operator==(const Size&) const = default;
};

struct Rect {
    int left { 0 };
    int top { 0 };
    int width { 0 };
    int height { 0 };

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool contains(Point p) const { return p.x >= left && p.x < right() && p.y >= top && p.y < bottom(); }
    bool intersects(const Rect& o) const
    {
        return left < o.right() && o.left < right() && top < o.bottom() && o.top < bottom();
    }
    Rect translated(int dx, int dy) const { return { left + dx, top + dy, width, height }; }
    bool operator==(const Rect&) const = default;
};

struct Font {
    std::string name { "MS Sans Serif" };
    double size { 8.25 }; // points
    bool bold { false };
    bool operator==(const Font&) const = default;
};

// Mouse buttons and shift states as the handlers receive them.
inline constexpr int LeftButton = 1;
inline constexpr int RightButton = 2;
inline constexpr int MiddleButton = 4;

inline constexpr int ShiftMask = 1;
inline constexpr int CtrlMask = 2;
inline constexpr int AltMask = 4;

// Key codes delivered by KeyDown and KeyUp (a KeyPress delivers the character code).
namespace key {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Menu = 18; // Alt
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
inline constexpr int Quote = 222; // the apostrophe key; its character code is 39
}

enum class Alignment {
    Left = 0,
    Right = 1,
    Centre = 2,
};

enum class BorderStyle {
    None = 0,
    Single = 1,
};

// The mouse pointer shown over a control, by its number.
enum class MousePointer {
    Default = 0,
    Arrow = 1,
    Hourglass = 11,
    ArrowHourglass = 13,
};

// Where a picture box docks inside its form; a docked strip spans the whole side.
enum class Dock {
    None = 0,
    Top = 1,
    Bottom = 2,
    Left = 3,
    Right = 4,
};

struct MouseEvent {
    int button { 0 };
    int shift { 0 };
    int x { 0 }; // twips, relative to the control that receives the event
    int y { 0 };
};

struct KeyEvent {
    int key_code { 0 }; // writable by KeyDown: 0 swallows the key
    int shift { 0 };
};

}
