// What the leaders view shows with a league of 25 players, drawn as the screen
// draws it: the dark-green ground, the white title strip, the light-yellow
// minimum strip, the white grid, the highlighted AVG header and the Done face.
// Set PK_RENDER_DIR to keep the picture (leaders_view.png) for a look.

#include "tests/leaders/LeadersFixture.h"

#include "resources/Pictures.h"
#include "resources/ResourcePath.h"
#include "tests/support/Render.h"

#include <QImage>

namespace pk::leaders_test {
namespace {

using pktest::pixels_of;
using pktest::rgb;

class LeadersRenderTest : public LeadersFixture { };

TEST_F(LeadersRenderTest, LeagueOfTwentyFivePlayers)
{
    open_main_window({ .brevolt = league_of(25, "Tellumvale League") });
    load("Tellumvale League");
    ASSERT_TRUE(frmAccolade().is_visible());

    const QImage image = pktest::render(frmAccolade(), "leaders_view.png");

    // 6075 x 5760 twips.
    ASSERT_EQ(image.width(), 405);
    ASSERT_EQ(image.height(), 384);

    const QRgb green = rgb(ui::colour::DarkGreen);
    const QRgb yellow = rgb(ui::colour::LightYellow);
    const QRgb white = rgb(ui::colour::White);
    EXPECT_EQ(image.pixel(4730 / 15, 300 / 15), green) << "the ground between lblBest and Done";
    EXPECT_EQ(image.pixel(5000 / 15, 5), rgb(ui::colour::SystemWindow)) << "the title strip";
    EXPECT_EQ(image.pixel(1900 / 15, 790 / 15), yellow) << "the minimum strip";
    EXPECT_EQ(image.pixel(1480 / 15, 1010 / 15), white) << "grid row 0, right of the name";

    FrmAccolade& view = frmAccolade();
    EXPECT_GT(pixels_of(image, *view.headers[0], yellow), 0) << "AVG highlighted";
    EXPECT_EQ(pixels_of(image, *view.headers[1], yellow), 0);
    EXPECT_GT(pixels_of(image, *view.headers[1], white), 0) << "SLG in white";
    EXPECT_GT(pixels_of(image, view.lblHeader, green), 0) << "the title's text";
    EXPECT_GT(pixels_of(image, view.grdAccolade, rgb(ui::colour::SystemButtonText)), 0) << "the grid's text";

    const QImage face(pictures::resource_path(pictures::pearl(39)));
    ASSERT_FALSE(face.isNull());
    EXPECT_EQ(image.pixel(4770 / 15 + 70, 210 / 15 + 7), face.pixel(70, 7)) << "the Done face beside its caption";
}

}
}
