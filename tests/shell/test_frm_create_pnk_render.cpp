// The create-league panel as the screen draws it, while editing and with its
// "League Complete" box. Set PK_RENDER_DIR to keep the pictures
// (create_league.png, create_league_complete.png) for a look.

#include "data/modData.h"
#include "platform/ui/Types.h"
#include "shell/FrmCreatePnk.h"
#include "shell/Forms.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/Render.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

// Draws the create-league panel into images at two moments and probes their pixels. The test opens
// the panel in mode 1, types a league and two teams, renders, then clicks the star button and
// renders again, so the second picture builds on the state left by the first.
class CreateLeagueRenderTest : public pktest::ProgramFixture { };

TEST_F(CreateLeagueRenderTest, EditingAndComplete)
{
    open_main_window({ .brevolt = { { "Alpha League", "Hawks", "Al Abbott" } } });
    gMode = 1;
    FrmCreatePnk& panel = frmCreatePnk();
    panel.show();
    app.run_posted();
    driver.type("Gamma League");
    driver.click(panel.txtTeamname);
    for (const char* team : { "Owls", "Bats" }) {
        driver.type(team);
        driver.key(ui::key::Return);
    }
    QImage image = pktest::render(panel, "create_league.png");
    // 2850 x 3420 twips.
    ASSERT_EQ(image.width(), 190);
    // At 15 twips to the pixel, 2850 / 15 = 190 and 3420 / 15 = 228.
    ASSERT_EQ(image.height(), 228);
    const QRgb green = pktest::rgb(ui::colour::DarkGreen);
    const QRgb yellow = pktest::rgb(ui::colour::LightYellow);
    EXPECT_EQ(pktest::pixel_at_twips(image, 60, 1000), green);
    EXPECT_EQ(pktest::pixel_at_twips(image, 2800, 60), pktest::rgb(ui::colour::SystemWindow));
    EXPECT_GT(pktest::pixels_of(image, panel.lblOne, pktest::rgb(ui::colour::White)), 0);
    // No yellow yet, so the yellow counted after the click must come from the box that the click
    // brings up.
    EXPECT_EQ(pktest::pixels_of(image, panel.picSure, yellow), 0);

    driver.click(panel.btnStar);
    image = pktest::render(panel, "create_league_complete.png");
    EXPECT_GT(pktest::pixels_of(image, panel.picSure, yellow), 100);
}

}
}
