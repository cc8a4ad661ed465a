#include "platform/ui/Types.h"

#include <array>

namespace ui {

namespace {

// The Windows 95 standard scheme, by system colour index (&H800000NN&).
constexpr std::array<Rgb, 25> kSystemScheme { {
    { 0xC0, 0xC0, 0xC0 }, // 0 scroll bar
    { 0x00, 0x80, 0x80 }, // 1 desktop
    { 0x00, 0x00, 0x80 }, // 2 active title bar
    { 0x80, 0x80, 0x80 }, // 3 inactive title bar
    { 0xC0, 0xC0, 0xC0 }, // 4 menu bar
    { 0xFF, 0xFF, 0xFF }, // 5 window background
    { 0x00, 0x00, 0x00 }, // 6 window frame
    { 0x00, 0x00, 0x00 }, // 7 menu text
    { 0x00, 0x00, 0x00 }, // 8 window text
    { 0xFF, 0xFF, 0xFF }, // 9 active title bar text
    { 0xC0, 0xC0, 0xC0 }, // 10 active border
    { 0xC0, 0xC0, 0xC0 }, // 11 inactive border
    { 0x80, 0x80, 0x80 }, // 12 application workspace
    { 0x00, 0x00, 0x80 }, // 13 highlight
    { 0xFF, 0xFF, 0xFF }, // 14 highlighted text
    { 0xC0, 0xC0, 0xC0 }, // 15 button face
    { 0x80, 0x80, 0x80 }, // 16 button shadow
    { 0x80, 0x80, 0x80 }, // 17 disabled text
    { 0x00, 0x00, 0x00 }, // 18 button text
    { 0xC0, 0xC0, 0xC0 }, // 19 inactive title bar text
    { 0xFF, 0xFF, 0xFF }, // 20 button highlight
    { 0x00, 0x00, 0x00 }, // 21 button dark shadow
    { 0xDF, 0xDF, 0xDF }, // 22 button light
    { 0x00, 0x00, 0x00 }, // 23 tooltip text
    { 0xFF, 0xFF, 0xE1 }, // 24 tooltip background
} };

}

Rgb resolve_colour(Colour c)
{
    if (c & 0x80000000u) {
        const std::uint32_t index = c & 0xFFu;
        return index < kSystemScheme.size() ? kSystemScheme[index] : Rgb {};
    }
    return { static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
        static_cast<std::uint8_t>((c >> 16) & 0xFF) };
}

}
