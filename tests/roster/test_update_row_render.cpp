// What the roster window shows while an update waits for its confirmation:
// the light-yellow row with the entered counts, the grid collapsed and the
// "Is this correct?" box in its place. Set PK_RENDER_DIR to keep the picture
// (roster_confirm.png) for a look.

#include "tests/roster/RosterActionFixture.h"

#include "tests/support/Render.h"

#include <QImage>
#include <QRect>

namespace pk::roster_test {
namespace {

using pktest::has_colour;
using pktest::pixel_at_twips;
using pktest::rgb;

class RosterActionsRenderTest : public RosterActionFixture { };

TEST_F(RosterActionsRenderTest, UpdateRowWithTheConfirmationBox)
{
    open_main_window({ .brevolt = hawks(5) });
    load(1, "Alpha League", "Hawks");
    act(0, "mnuUplayer");
    FrmRoster& r = frmRoster();
    for (int i = 0; i < 4; ++i)
        driver.click(r.update.lblUAB);
    driver.click(r.update.lblUH);
    driver.click(r.update.lblUHR);
    driver.click(r.update.btnCancel);

    const QImage image = pktest::render(r, "roster_confirm.png");
    const QRgb yellow = rgb(ui::colour::LightYellow);
    const QRgb black = rgb(ui::colour::Black);
    // The row's light-yellow ground with black figures on it.
    EXPECT_EQ(pixel_at_twips(image, 1000, 660), yellow);
    EXPECT_TRUE(has_colour(image, QRect(216, 43, 22, 14), black));
    // The box in the grid's place (its box at 15, 885 in the window), its
    // ground light yellow, its question black; the grid's white ground
    // around it with no entry drawn.
    EXPECT_EQ(pixel_at_twips(image, 15 + 2130 + 60, 885 + 810 + 60), yellow);
    EXPECT_TRUE(has_colour(image, QRect((15 + 2130 + 120) / 15, (885 + 810 + 90) / 15, 105, 14), black));
    EXPECT_FALSE(has_colour(image, QRect(1, 60, 100, 40), rgb(ui::colour::DarkGreen)));
}

}
}
