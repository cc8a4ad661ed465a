// Presses on a long chooser list. A double click on the question's Yes or No:
// the first click answers and hides the question, the second press lands on
// the refilled list beneath and is a plain press there, so nothing more is
// asked or deleted. Enter held on a league, or Space held on Load: the team
// chooser takes the chooser's place and no roster opens.

#include "tests/shell/ChooserFixture.h"

#include <cstdio>
#include <string>

namespace pk::shell_test {
namespace {

class ChooserPressTest : public ChooserFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        start_program(many_leagues());
    }

    static std::string league(int n)
    {
        char name[16];
        std::snprintf(name, sizeof name, "League %02d", n);
        return name;
    }

    // Twenty-four leagues of one player each: the list runs on beneath the
    // question's buttons.
    static sample::Tables many_leagues()
    {
        sample::Tables tables;
        for (int n = 1; n <= 24; ++n)
            tables.brevolt.push_back({ league(n), "Team", "Player " + std::to_string(n) });
        return tables;
    }

    // Remove, a league picked, Remove: the question is up.
    void ask_about(const std::string& name)
    {
        open_chooser(1, 3);
        FrmSide& side = frmSide();
        pick(side.cmbSelect, name);
        ASSERT_EQ(side.cmbSelect.text(), name);
        driver.click(side.btnStar);
        ASSERT_TRUE(side.picSure.is_visible());
    }
};

TEST_F(ChooserPressTest, DoubleClickingYesDeletesOnlyTheLeagueAskedAbout)
{
    ask_about(league(5));
    FrmSide& side = frmSide();
    driver.dbl_click(side.btnYes);
    EXPECT_FALSE(side.picSure.is_visible());
    EXPECT_EQ(rows("BREVOLT"), without(many_leagues().brevolt, league(5).c_str(), 0));

    // A second double click there is one on the list: it asks about the
    // league it picked, which the box shows, and deletes nothing yet.
    driver.dbl_click(side.btnYes);
    EXPECT_TRUE(side.picSure.is_visible());
    EXPECT_NE(side.cmbSelect.text(), league(5));
    EXPECT_EQ(rows("BREVOLT"), without(many_leagues().brevolt, league(5).c_str(), 0));
    EXPECT_EQ(driver.beeps(), 0);
}

TEST_F(ChooserPressTest, DoubleClickingNoAsksNothingMore)
{
    ask_about(league(5));
    FrmSide& side = frmSide();
    driver.dbl_click(side.btnNo);
    EXPECT_FALSE(side.picSure.is_visible());
    EXPECT_EQ(enabled_states(), (Enabled { true, true, true }));
    EXPECT_EQ(rows("BREVOLT"), many_leagues().brevolt);
}

// Enter held in the Load chooser: repeated KeyDown and KeyPress, one KeyUp
// when let go. The league loads once into the team chooser, which stays
// usable; no roster opens.
TEST_F(ChooserPressTest, HoldingEnterOnALeagueLoadsItOnce)
{
    open_chooser(1, 1);
    FrmSide& side = frmSide();
    pick(side.cmbSelect, league(3));
    driver.hold_key(ui::key::Return, 12);
    FrmTeamRoster& teams = frmTeamRoster();
    EXPECT_FALSE(side.is_visible());
    EXPECT_TRUE(teams.is_visible());
    EXPECT_TRUE(teams.is_enabled());
    EXPECT_EQ(teams.cmbSelect.items(), (Names { "Team" }));
    EXPECT_FALSE(frmRoster().is_visible());
    EXPECT_EQ(driver.beeps(), 0);
}

// Space held on the chooser's Load: one click, when it is let go. The team
// chooser that takes its place gets the focus back on its Cancel, where the
// user left it, and must not take the held key as a click of its own.
TEST_F(ChooserPressTest, HoldingSpaceOnLoadLoadsTheLeagueOnce)
{
    open_chooser(1, 1);
    FrmSide& side = frmSide();
    FrmTeamRoster& teams = frmTeamRoster();
    pick(side.cmbSelect, league(3));
    driver.click(side.btnStar);
    ASSERT_TRUE(teams.is_visible());
    driver.click(teams.btnCancel);
    app.run_posted();
    ASSERT_FALSE(teams.is_visible());

    driver.click(frmSelect().picTool1);
    app.run_posted();
    pick(side.cmbSelect, league(4));
    side.btnStar.set_focus();
    app.run_posted();
    driver.hold_key(ui::key::Space, 12);
    app.run_posted();
    EXPECT_FALSE(side.is_visible());
    EXPECT_TRUE(teams.is_visible());
    EXPECT_TRUE(teams.is_enabled());
    EXPECT_EQ(teams.cmbSelect.items(), (Names { "Team" }));
    EXPECT_FALSE(frmSelect().is_enabled());
    EXPECT_FALSE(frmRoster().is_visible());
    EXPECT_EQ(driver.beeps(), 0);
}

}
}
