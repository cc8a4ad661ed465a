// The fonts the panels name, as the host draws them on this machine.

#include "platform/qt/Fonts.h"
#include "tests/support/Render.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>

namespace qttest {
namespace {

// Checks that host::to_qfont turns a face name and a point size into a local family and a whole
// pixel size, with boldness carried over.
TEST(Fonts, WindowsFacesMapOntoLocalFacesAt96Dpi)
{
    pktest::ensure_qt();
    struct Case {
        ui::Font font;
        const char* family;
        int pixels;
    };
    // Pixels are points times 96 / 72: 8.25 gives 11, 6.75 gives 9 and 9.75 gives 13.
    const Case cases[] = {
        { { "Arial", 8.25, false }, "Liberation Sans", 11 },
        { { "Arial", 6.75, false }, "Liberation Sans", 9 },
        { { "MS Sans Serif", 9.75, true }, "Liberation Sans", 13 },
        { { "MS Sans Serif", 8.25, false }, "Liberation Sans", 11 },
    };
    for (const Case& c : cases) {
        const QFont font = host::to_qfont(c.font);
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.family)) << c.font.name;
        EXPECT_EQ(font.pixelSize(), c.pixels) << c.font.name << " " << c.font.size;
        EXPECT_EQ(font.bold(), c.font.bold);
    }
}

}
}
