// What the roster window shows while an update waits for its confirmation
// (the light-yellow row with the entered counts, the grid collapsed and the
// "Is this correct?" box in its place), and the roster tools with a lit
// tile. Set PK_RENDER_DIR to keep the pictures (roster_confirm.png,
// roster_tools.png) for a look.

#include "tests/roster/RosterActionFixture.h"

#include "roster/FrmTools.h"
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

TEST_F(RosterActionsRenderTest, RosterToolsWithTheAddTileLit)
{
    open_main_window({ .brevolt = hawks(3) });
    load(1, "Alpha League", "Hawks");
    driver.click(frmRoster().lblTools);
    FrmTools& t = frmTools();
    driver.move(t.picT1, 0, 0, ui::Point { 300, 30 });

    const QImage image = pktest::render(t, "roster_tools.png");
    const ui::Rect client = t.client_rect();
    const auto at = [&](int left, int top) { return pixel_at_twips(image, client.left + left, client.top + top); };
    // The lit Add tile is dark green with white text; the others grey with
    // dark green text.
    EXPECT_EQ(at(2000, 30), rgb(ui::colour::DarkGreen));
    EXPECT_EQ(at(2000, 495 + 30), rgb(ui::colour::Grey));
    EXPECT_EQ(at(2000, 1500 + 30), rgb(ui::colour::Grey));
    const int px = 15;
    EXPECT_TRUE(has_colour(image, QRect((client.left + 720) / px, (client.top + 120) / px, 60, 14), rgb(ui::colour::White)));
    EXPECT_TRUE(has_colour(image, QRect((client.left + 720) / px, (client.top + 495 + 150) / px, 60, 14), rgb(ui::colour::DarkGreen)));
}

}
}
