// What the team chooser shows after a league load, drawn as the screen draws
// it: the dark green ground, the white title strip and the white list. Set
// PK_RENDER_DIR to keep the picture (team_chooser.png) for a look.

#include "tests/shell/ChooserFixture.h"

#include "tests/support/Render.h"

#include <QImage>

namespace pk::shell_test {
namespace {

using pktest::pixel_at_twips;
using pktest::render;
using pktest::rgb;

class TeamChooserRenderTest : public ChooserFixture { };

TEST_F(TeamChooserRenderTest, TeamChooserListsTheLeaguesTeams)
{
    open_chooser(1, 1);
    pick(frmSide().cmbSelect, "Harbor League");
    driver.click(frmSide().btnStar);
    ASSERT_TRUE(frmTeamRoster().is_visible());

    const QImage image = render(frmTeamRoster(), "team_chooser.png");
    ASSERT_EQ(image.width(), 2850 / ui::TwipsPerPixel);
    ASSERT_EQ(image.height(), 4125 / ui::TwipsPerPixel);
    EXPECT_EQ(pixel_at_twips(image, 15, 300), rgb(ui::colour::DarkGreen));
    EXPECT_EQ(pixel_at_twips(image, 15, 60), rgb(ui::colour::White));
    EXPECT_EQ(pixel_at_twips(image, 2000, 2000), rgb(ui::colour::White)); // the list below its three teams
    EXPECT_EQ(pixel_at_twips(image, 1425, 3550), rgb(ui::colour::DarkGreen)); // between the list and the buttons
}

}
}
