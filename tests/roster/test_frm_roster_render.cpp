// What the roster window shows with a team of 14, drawn as the screen draws
// it: the dark green ground, the title strip, the lit AVG header, the grid's
// white area with a scroll bar for the fourteenth entry. Set PK_RENDER_DIR to
// keep the picture (roster_window.png) for a look.

#include "tests/roster/RosterFixture.h"

#include "tests/support/Render.h"

#include <QImage>
#include <QRect>

namespace pk::roster_test {
namespace {

using pktest::has_colour;
using pktest::rgb;

class RosterRenderTest : public RosterFixture { };

TEST_F(RosterRenderTest, TeamOfFourteen)
{
    open_main_window({ .brevolt = hawks(14) });
    load(1, "Alpha League", "Hawks");

    const QImage image = pktest::render(frmRoster(), "roster_window.png");

    // 6060 x 3615 twips.
    ASSERT_EQ(image.width(), 404);
    ASSERT_EQ(image.height(), 241);
    const QRgb green = rgb(ui::colour::DarkGreen);
    const QRgb white = rgb(ui::colour::White);
    const QRgb yellow = rgb(ui::colour::LightYellow);
    // The ground between the Roster button and the headers, and the white
    // title strip.
    EXPECT_EQ(image.pixel(125, 35), green);
    EXPECT_EQ(image.pixel(380, 5), rgb(ui::colour::SystemWindow));
    // The AVG header's light-yellow letters, the SLG header's white ones.
    EXPECT_TRUE(has_colour(image, QRect(139, 28, 29, 13), yellow));
    EXPECT_FALSE(has_colour(image, QRect(165, 28, 33, 13), yellow));
    EXPECT_TRUE(has_colour(image, QRect(165, 28, 33, 13), white));
    // The AVG total lit as its header.
    EXPECT_TRUE(has_colour(image, QRect(137, 228, 29, 12), yellow));
    EXPECT_FALSE(has_colour(image, QRect(163, 228, 33, 12), yellow));
    // The light-grey update row, the grid's white ground below its rows'
    // text, and the dark green text of its first entry.
    EXPECT_EQ(image.pixel(100, 50), rgb(ui::colour::LightGrey));
    EXPECT_TRUE(has_colour(image, QRect(1, 59, 100, 12), green));
    EXPECT_EQ(image.pixel(90, 100), white);
}

}
}
