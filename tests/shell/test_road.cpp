// The road of one request, from the splash to a filled roster, by the user's
// presses and releases alone: the league badge, Load, a league, a team.

#include "tests/shell/ShellFixture.h"

#include "platform/ui/Grid.h"
#include "roster/FrmRoster.h"
#include "shell/FrmBrevolt.h"
#include "shell/FrmMode.h"
#include "shell/FrmSelect.h"
#include "shell/FrmSide.h"
#include "shell/FrmTeamRoster.h"

#include <string>
#include <vector>

namespace pk::shell_test {
namespace {

class RoadTest : public ShellFixture {
protected:
    void press_and_release(ui::Control& target)
    {
        driver.press(target);
        driver.release(target);
    }
};

TEST_F(RoadTest, FromTheSplashToAFilledRoster)
{
    write_database(small_tables());
    frmCover().show();
    driver.advance(750);
    ASSERT_TRUE(frmMode().is_visible());

    // 1. The league badge: the other three fade out and the tool panel
    //    replaces the mode panel.
    press_and_release(frmMode().picMode1);
    EXPECT_EQ(gMode, 1);
    driver.advance(10 * 35);
    ASSERT_TRUE(frmSelect().is_visible());
    EXPECT_FALSE(frmMode().is_visible());

    // 2. Load fills the chooser with the leagues on the press, and the release
    //    opens it.
    press_and_release(frmSelect().picTool1);
    FrmSide& side = frmSide();
    ASSERT_TRUE(side.is_visible());
    EXPECT_EQ(side.cmbSelect.items(), (Names { "Tellumvale League", "Zephyr League" }));

    // 3. A league, then the chooser's Load: the team chooser takes its place.
    pick(side.cmbSelect, "Tellumvale League");
    EXPECT_EQ(side.cmbSelect.text(), "Tellumvale League");
    press_and_release(side.btnStar);
    EXPECT_EQ(gLeagueName, "Tellumvale League");
    FrmTeamRoster& teams = frmTeamRoster();
    ASSERT_TRUE(teams.is_visible());
    EXPECT_FALSE(side.is_visible());
    EXPECT_EQ(teams.left(), 105);
    EXPECT_EQ(teams.top(), 1725);
    EXPECT_EQ(teams.cmbSelect.items(), (Names { "Hawks", "Owls" }));

    // 4. A team, then its Load: the roster window with the team's players,
    //    best average first, placeholder rows left out.
    pick(teams.cmbSelect, "Hawks");
    press_and_release(teams.btnStar);
    EXPECT_EQ(gTeamName, "Hawks");
    EXPECT_EQ(gSortColumn, "AVG");
    EXPECT_EQ(gSortOrder, "DESC");
    FrmRoster& roster = frmRoster();
    ASSERT_TRUE(roster.is_visible());
    EXPECT_EQ(roster.left(), 3065);
    EXPECT_EQ(roster.top(), 45);
    EXPECT_EQ(roster.grdRoster.cell(0, 1), "Al Abbott");
    EXPECT_EQ(roster.grdRoster.cell(1, 1), "Bo Baker");
    EXPECT_EQ(gRow, 3) << "two players shown";
    EXPECT_EQ(driver.beeps(), 0);
}

}
}
