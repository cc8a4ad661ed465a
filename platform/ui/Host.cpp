#include "platform/ui/Host.h"

#include <cmath>

namespace ui {

Size NullHost::measure_text(std::string_view text, const Font& font) const
{
    // Seven pixels a character (eight in bold), as high as the font: a point
    // is four thirds of a pixel.
    const int per_char = font.bold ? 8 : 7;
    const int height_px = static_cast<int>(std::lround(font.size * 4.0 / 3.0));
    return { static_cast<int>(text.size()) * per_char * TwipsPerPixel, height_px * TwipsPerPixel };
}

}
