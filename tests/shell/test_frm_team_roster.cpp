// The team chooser: the load in the league-building and Coach modes, the
// locked state beside the roster window, and Cancel.

#include "tests/shell/ChooserFixture.h"

#include "roster/RosterFills.h"
#include "shell/Failures.h"

#include <filesystem>
#include <string>
#include <vector>

namespace pk::shell_test {
namespace {

class TeamChooserTest : public ChooserFixture {
protected:
    // The load chooser's load of `name` in `mode`, which hands on to the
    // team chooser.
    void choose_in_load_chooser(int mode, const std::string& name)
    {
        open_chooser(mode, 1);
        pick(frmSide().cmbSelect, name);
        driver.click(frmSide().btnStar);
        ASSERT_TRUE(frmTeamRoster().is_visible());
    }

    // The names in the roster grid's name column, down to the first empty row.
    static Names roster_names()
    {
        Names names;
        const ui::Grid& grid = frmRoster().grdRoster;
        for (int row = 0; row < grid.rows() && !grid.cell(row, 1).empty(); ++row)
            names.push_back(grid.cell(row, 1));
        return names;
    }

    // What the roster window's Done does to the team chooser.
    static void give_team_chooser_back()
    {
        FrmTeamRoster& teams = frmTeamRoster();
        teams.btnStar.set_enabled(true);
        teams.btnCancel.set_enabled(true);
        teams.cmbSelect.set_enabled(true);
        teams.set_enabled(true);
    }
};

TEST_F(TeamChooserTest, LeagueBuildingLoadShowsTheTeamAndLocksThePanel)
{
    choose_in_load_chooser(1, "Harbor League");
    FrmTeamRoster& teams = frmTeamRoster();
    pick(teams.cmbSelect, "Gulls");
    driver.click(teams.btnStar);

    EXPECT_EQ(gTeamName, "Gulls");
    FrmRoster& roster = frmRoster();
    EXPECT_TRUE(roster.is_visible());
    EXPECT_TRUE(roster.is_enabled());
    EXPECT_TRUE(roster.grdRoster.is_visible());
    EXPECT_EQ(roster_names(), (Names { "Gus Grant", "Gil Gray", "Gene Goh" }));
    EXPECT_EQ(teams.mouse_pointer(), ui::MousePointer::Arrow);

    EXPECT_TRUE(teams.is_visible());
    EXPECT_FALSE(teams.is_enabled());
    EXPECT_FALSE(teams.cmbSelect.is_enabled());
    EXPECT_FALSE(teams.btnStar.is_enabled());
    EXPECT_FALSE(teams.btnCancel.is_enabled());
}

// The file gone between the league load and the team load: the fill fails,
// and the roster window is left with its grid on view and the team chooser
// with the arrow, not with a hidden grid under an hourglass.
TEST_F(TeamChooserTest, LoadThatFailsLeavesTheGridShownAndTheArrow)
{
    app.on_handler_error = report_failure;
    choose_in_load_chooser(1, "Harbor League");
    std::filesystem::remove(database_path());
    FrmTeamRoster& teams = frmTeamRoster();
    pick(teams.cmbSelect, "Gulls");
    driver.click(teams.btnStar);

    EXPECT_TRUE(frmRoster().is_visible());
    EXPECT_TRUE(frmRoster().grdRoster.is_visible());
    EXPECT_EQ(teams.mouse_pointer(), ui::MousePointer::Arrow);
}

TEST_F(TeamChooserTest, DoubleClickAndEnterLoadToo)
{
    choose_in_load_chooser(1, "Harbor League");
    FrmTeamRoster& teams = frmTeamRoster();
    double_pick(teams.cmbSelect, "Terns");
    EXPECT_EQ(roster_names(), Names { "Tad Tate" });

    give_team_chooser_back();
    type_into(teams.cmbSelect, "Gulls");
    driver.key(ui::key::Escape);
    EXPECT_EQ(roster_names(), Names { "Tad Tate" }) << "only Enter loads";
    driver.key(ui::key::Return);
    EXPECT_EQ(roster_names(), (Names { "Gus Grant", "Gil Gray", "Gene Goh" }));
}

TEST_F(TeamChooserTest, CoachModeShowsTheCoachTeamWithinTheLeagueChosenHere)
{
    choose_in_load_chooser(2, "Night Owls");
    FrmTeamRoster& teams = frmTeamRoster();
    EXPECT_EQ(teams.lblOne.caption(), "Please select Team...");
    pick(teams.cmbSelect, "Harbor League");
    driver.click(teams.btnStar);

    EXPECT_EQ(gTeamName, "Night Owls");
    EXPECT_EQ(gLeagueName, "Harbor League");
    // Not Hal Hunt (another coach team), Zed Zane (another league) nor "xxx".
    EXPECT_EQ(roster_names(), (Names { "Fay Fry", "Flo Fox" }));
}

TEST_F(TeamChooserTest, AnEmptyTextOpensAnEmptyRoster)
{
    choose_in_load_chooser(1, "Harbor League");
    FrmTeamRoster& teams = frmTeamRoster();
    type_into(teams.cmbSelect, "");
    driver.click(teams.btnStar);

    EXPECT_EQ(driver.beeps(), 0);
    EXPECT_TRUE(frmRoster().is_visible());
    EXPECT_EQ(gTeamName, "");
    EXPECT_EQ(roster_names(), Names {});
}

TEST_F(TeamChooserTest, LoadingTheSameTeamAgainOrdersByAvgBestFirst)
{
    choose_in_load_chooser(1, "Harbor League");
    FrmTeamRoster& teams = frmTeamRoster();
    pick(teams.cmbSelect, "Gulls");
    driver.click(teams.btnStar);

    // The roster ordered by AB, worst first, as a header press orders it.
    gSortColumn = "AB";
    gSortOrder = "ASC";
    LISTLEAGUE();
    ASSERT_EQ(roster_names(), (Names { "Gil Gray", "Gus Grant", "Gene Goh" }));

    give_team_chooser_back();
    driver.click(teams.btnStar);
    EXPECT_EQ(gSortColumn, "AVG");
    EXPECT_EQ(gSortOrder, "DESC");
    EXPECT_EQ(roster_names(), (Names { "Gus Grant", "Gil Gray", "Gene Goh" }));
}

TEST_F(TeamChooserTest, CancelHidesBothPanelsAndGivesTheToolPanelBack)
{
    choose_in_load_chooser(1, "Harbor League");
    FrmTeamRoster& teams = frmTeamRoster();
    pick(teams.cmbSelect, "Gulls");
    driver.click(teams.btnStar);
    give_team_chooser_back();
    driver.click(teams.btnCancel);

    EXPECT_FALSE(teams.is_visible());
    EXPECT_FALSE(frmRoster().is_visible());
    EXPECT_FALSE(frmSide().is_visible());
    EXPECT_TRUE(frmSelect().is_enabled());
    EXPECT_EQ(teams.cmbSelect.items(), (Names { "Gulls", "Piers", "Terns" }));
    EXPECT_EQ(teams.cmbSelect.text(), "Gulls");
}

}
}
