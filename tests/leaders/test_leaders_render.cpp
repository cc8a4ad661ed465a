// What the leaders view shows with a league of 25 players, drawn as the screen
// draws it: the dark-green ground, the white title strip, the light-yellow
// minimum strip, the white grid, the highlighted AVG header and the Done face.
// Set PK_RENDER_DIR to keep the picture (leaders_view.png) for a look.

#include "tests/leaders/LeadersFixture.h"

#include "platform/qt/Render.h"
#include "resources/Pictures.h"
#include "resources/ResourcePath.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace pk::leaders_test {
namespace {

// The renderer needs a Qt application; one serves the whole test run.
void ensure_qt()
{
    if (QGuiApplication::instance())
        return;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "test_leaders";
    static char* argv[] = { name, nullptr };
    static QGuiApplication qt(argc, argv);
}

QRgb rgb(ui::Colour c)
{
    const ui::Rgb v = ui::resolve_colour(c);
    return qRgb(v.red, v.green, v.blue);
}

// How many pixels of `colour` a control's rectangle (in twips within the view)
// holds in the picture.
int pixels_of(const QImage& image, const ui::Control& control, QRgb colour)
{
    const ui::Rect r = control.window_rect();
    int count = 0;
    for (int y = std::max(r.top / 15, 0); y < std::min(r.bottom() / 15, image.height()); ++y) {
        for (int x = std::max(r.left / 15, 0); x < std::min(r.right() / 15, image.width()); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    }
    return count;
}

class LeadersRenderTest : public LeadersFixture { };

TEST_F(LeadersRenderTest, LeagueOfTwentyFivePlayers)
{
    ensure_qt();
    start({ .brevolt = league_of(25, "Tellumvale League") });
    load("Tellumvale League");
    ASSERT_TRUE(frmAccolade().is_visible());

    const QImage image = host::render_image(frmAccolade());
    if (const char* dir = std::getenv("PK_RENDER_DIR"))
        image.save(QString::fromStdString((std::filesystem::path(dir) / "leaders_view.png").string()));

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
