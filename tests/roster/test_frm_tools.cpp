// The roster tools: per-mode captions, the tile that stays lit, Add into the
// player panel, Change back to the chooser, Exit back to the roster.

#include "tests/roster/RosterFixture.h"

#include "platform/ui/ComboBox.h"
#include "player/FrmAddPlayer.h"
#include "roster/FrmTools.h"
#include "shell/FrmSide.h"
#include "shell/FrmTeamRoster.h"

#include <string>
#include <vector>

namespace pk::roster_test {
namespace {

// Drives the roster's tools window with simulated mouse moves and clicks, then checks what it
// leaves behind in the roster, the player panel and the choosers. open_tools() loads a roster in
// one of three modes and clicks through to the tools; lit() and list_of() turn tile colours and
// combo box entries into name lists that the tests compare whole. The forms come from global
// accessors and keep state between the rounds of a test, so some rounds first plant odd values to
// show what a click overwrites and what it leaves alone.
class RosterToolsTest : public RosterFixture {
protected:
    void SetUp() override
    {
        RosterFixture::SetUp();
        // The three tables differ on purpose: Hawks play in Beta League only in .coach, and Zed
        // exists only in .player. The lists expected after Change therefore show which table each
        // mode refills from.
        open_main_window({
            .brevolt = {
                { "Alpha League", "Hawks", "Al", { 300 } },
                { "Alpha League", "Owls", "xxx" },
            },
            .coach = {
                { "Alpha League", "Hawks", "Al" },
                { "Beta League", "Hawks", "Al" },
            },
            .player = {
                { "Alpha League", "Hawks", "Al" },
                { "Beta League", "Owls", "xxx" },
                { "Beta League", "Owls", "Zed" },
            },
        });
    }

    void open_tools(int mode)
    {
        // Mode 3 opens by player alone. For the other two, load() sorts out the order of the
        // names: league then team for mode 1, team then league for mode 2.
        if (mode == 3)
            load(3, "", "", "Al");
        else
            load(mode, "Alpha League", "Hawks");
        driver.click(frmRoster().lblTools);
    }

    static Names list_of(const ui::ComboBox& box)
    {
        Names out;
        for (int i = 0; i < box.list_count(); ++i)
            out.push_back(box.list(i));
        return out;
    }

    // The tiles whose ground is dark green, by name.
    static Names lit()
    {
        FrmTools& t = frmTools();
        Names out;
        // Names come out in this fixed order, not in the order the tiles were lit. picPrint is
        // included so that a test would notice if it ever lit.
        for (ui::PictureBox* tile : { &t.picT1, &t.picT3, &t.picPrint, &t.picExit }) {
            if (tile->back_colour() == ui::colour::DarkGreen)
                out.push_back(tile->name());
        }
        return out;
    }
};

TEST_F(RosterToolsTest, TheWindowAndItsCaptionsByMode)
{
    struct Case {
        int mode;
        const char* add;
        const char* change;
    };
    const Case cases[] {
        { 1, "Add Player", "Change Team" },
        { 2, "Add Player", "Change League" },
        { 3, "Add League", "Change Player" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        open_tools(c.mode);
        FrmTools& t = frmTools();
        EXPECT_TRUE(t.is_visible());
        EXPECT_EQ(t.caption(), "Roster Tools");
        EXPECT_EQ(t.style(), ui::Form::Style::Dialog);
        // Sizes are in twips; at 15 to the pixel, 2505 by 1995 is 167 by 133 pixels.
        EXPECT_EQ(t.client_rect().width, 2505);
        EXPECT_EQ(t.client_rect().height, 1995);
        EXPECT_EQ(t.lblT1.caption(), c.add);
        EXPECT_EQ(t.lblT3.caption(), c.change);
        EXPECT_EQ(t.lblPrint.caption(), "Print Roster");
        EXPECT_EQ(t.lblExit.caption(), "Exit");
        // The roster is disabled while the tools are up and must be usable again once Exit hides
        // them.
        EXPECT_FALSE(frmRoster().is_enabled());
        driver.click(t.lblExit);
        EXPECT_FALSE(t.is_visible());
        EXPECT_TRUE(frmRoster().is_enabled());
    }
}

TEST_F(RosterToolsTest, TheLastTileEnteredStaysLit)
{
    open_tools(1);
    FrmTools& t = frmTools();
    EXPECT_EQ(lit(), Names {});
    driver.move(t.picT1, 0, 0, ui::Point { 300, 30 });
    EXPECT_EQ(lit(), Names { "picT1" });
    EXPECT_EQ(t.lblT1.fore_colour(), ui::colour::White);
    // The Print Roster tile and the Exit caption take no moves.
    driver.move(t.picPrint);
    driver.move(t.lblExit);
    EXPECT_EQ(lit(), Names { "picT1" });
    // Lighting a tile puts out the one before it: its ground loses the dark green and its caption
    // goes from white back to dark green, so at most one name is expected from lit().
    driver.move(t.picExit, 0, 0, ui::Point { 300, 30 });
    EXPECT_EQ(lit(), Names { "picExit" });
    EXPECT_EQ(t.lblT1.fore_colour(), ui::colour::DarkGreen);
    EXPECT_EQ(t.lblExit.fore_colour(), ui::colour::White);
    // Unlike the Exit caption, this caption does take moves and lights the tile it belongs to.
    driver.move(t.lblT3);
    EXPECT_EQ(lit(), Names { "picT3" });

    // Print Roster does nothing; Exit and the Roster button again keep the
    // tile lit.
    driver.click(t.lblPrint);
    driver.click(t.picPrint);
    EXPECT_TRUE(t.is_visible());
    driver.click(t.picExit, ui::LeftButton, 0, ui::Point { 300, 30 });
    EXPECT_FALSE(t.is_visible());
    driver.click(frmRoster().lblTools);
    // picT3 is still lit although picExit was clicked last: the click lights nothing, and hiding
    // and reopening the window resets no colours.
    EXPECT_EQ(lit(), Names { "picT3" });
    EXPECT_EQ(t.lblT3.fore_colour(), ui::colour::White);
}

TEST_F(RosterToolsTest, AddOpensThePlayerPanelInItsAddLayout)
{
    // The tile and its caption must do the same, so both rounds expect identical results.
    for (bool caption : { false, true }) {
        SCOPED_TRACE(caption ? "caption" : "tile");
        open_tools(1);
        FrmAddPlayer& p = frmAddPlayer();
        // Leftovers of an earlier edit are planted here: filled boxes, a locked name and the edit
        // flag set. Without them the checks below would pass even if Add reset nothing.
        for (ui::TextBox* box : { &p.txtName, &p.txtAddress, &p.txtHome, &p.txtWork, &p.txtTeam })
            box->set_text("old");
        p.txtName.set_enabled(false);
        p.lblUAB.set_caption("12");
        gEditExisting = 1;

        if (caption)
            driver.click(frmTools().lblT1);
        else
            driver.click(frmTools().picT1, ui::LeftButton, 0, ui::Point { 300, 30 });

        EXPECT_FALSE(frmTools().is_visible());
        EXPECT_TRUE(p.is_visible());
        EXPECT_EQ(p.left(), 3065);
        EXPECT_EQ(p.top(), 3700);
        for (ui::TextBox* box : { &p.txtName, &p.txtAddress, &p.txtHome, &p.txtWork, &p.txtTeam })
            EXPECT_EQ(box->text(), "") << box->name();
        EXPECT_TRUE(p.txtName.is_enabled());
        EXPECT_EQ(p.lblDone.caption(), "Done");
        EXPECT_TRUE(p.picAnother.is_visible());
        EXPECT_EQ(p.picBack.left(), 3150);
        EXPECT_EQ(gEditExisting, 0);
        EXPECT_EQ(p.lblUAB.caption(), "12"); // the statistics strip stays as it was
        EXPECT_FALSE(frmRoster().is_enabled());
        EXPECT_EQ(frmRoster().grdRoster.fore_colour(), ui::colour::MidGrey);
        driver.click(p.picBack);
        // Runs whatever the click posted before the next round loads the roster again.
        app.run_posted();
    }
}

TEST_F(RosterToolsTest, ChangeGoesBackToTheChooser)
{
    struct Case {
        const char* name;
        int mode;
        bool caption;
        bool side;
        Names list;
    };
    const Names old { "Old" };
    // A click on the tile refills the chooser's list from the file; a click on the caption leaves
    // the list alone, hence "Old". Modes 1 and 2 return to frmTeamRoster, mode 3 to frmSide. Owls
    // is listed for mode 1 although its only entry is the placeholder "xxx", while mode 3 drops
    // that name.
    const Case cases[] {
        { "league building: the league's teams", 1, false, false, { "Hawks", "Owls" } },
        { "coach: the coach team's leagues", 2, false, false, { "Alpha League", "Beta League" } },
        { "player: every player but the placeholder", 3, false, true, { "Al", "Zed" } },
        { "caption, league building: the list as it was", 1, true, false, old },
        { "caption, player: the list as it was", 3, true, true, old },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_tools(c.mode);
        // A list unlike any the file gives, so that a refill shows; no user
        // path leaves a chooser listing a name the file never held.
        for (ui::ComboBox* box : { &frmTeamRoster().cmbSelect, &frmSide().cmbSelect }) {
            box->clear();
            box->add_item("Old");
        }
        frmAddPlayer().txtName.set_enabled(false);
        if (c.caption)
            driver.click(frmTools().lblT3);
        else
            driver.click(frmTools().picT3, ui::LeftButton, 0, ui::Point { 300, 30 });

        EXPECT_FALSE(frmTools().is_visible());
        EXPECT_FALSE(frmRoster().is_visible());
        EXPECT_FALSE(frmRoster().is_enabled());
        // The grid is emptied as well as hidden: 13 rows remain, and each cell must be blank from
        // row 0 on.
        EXPECT_EQ(frmRoster().grdRoster.rows(), 13);
        EXPECT_TRUE(empty_from(0));
        EXPECT_TRUE(frmAddPlayer().txtName.is_enabled());
        // The two choosers are different classes, so one side is cast to ui::Form& to give the
        // conditional a common type; the other side then converts by itself.
        ui::Form& chooser = c.side ? static_cast<ui::Form&>(frmSide()) : frmTeamRoster();
        ui::ComboBox& list = c.side ? frmSide().cmbSelect : frmTeamRoster().cmbSelect;
        EXPECT_TRUE(chooser.is_visible());
        EXPECT_TRUE(chooser.is_enabled());
        EXPECT_TRUE(list.is_enabled());
        // The comparison covers order as well as content, so a refill that appended to "Old" would
        // fail too.
        EXPECT_EQ(list_of(list), c.list);
    }
}

}
}
