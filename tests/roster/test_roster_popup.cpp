// The roster window's pointer work beyond ordering: the popup over a name,
// the faces of the Roster and Done buttons, the Roster button and the two
// halves of the Done button.

#include "tests/roster/RosterActionFixture.h"

#include "platform/ui/ComboBox.h"
#include "player/FrmAddPlayer.h"
#include "roster/FrmTools.h"
#include "shell/FrmSide.h"
#include "shell/FrmTeamRoster.h"

#include <string>
#include <vector>

namespace pk::roster_test {
namespace {

class RosterPopupTest : public RosterActionFixture {
protected:
    void SetUp() override
    {
        RosterFixture::SetUp();
        // AVG SLG OBP AB ...
        open_main_window({
            .brevolt = {
                { "Alpha League", "Hawks", "Al", { 300, 300, 300, 10, 1, 3 } },
                { "Alpha League", "Hawks", "Bo & Co", { 500, 500, 500, 10, 1, 5 } },
                { "Alpha League", "Owls", "Cy", { 100, 100, 100, 10, 1, 1 } },
                { "Alpha League", "Crows", "xxx" },
            },
            .coach = {
                { "Alpha League", "Hawks", "Al", { 300, 300, 300, 10, 1, 3 } },
            },
            .player = {
                { "Alpha League", "Hawks", "Al", { 300 } },
                { "Beta League", "Owls", "Al", { 200 } },
                { "Beta League", "Owls", "xxx" },
                { "Beta League", "Owls", "Zed" },
            },
        });
    }

    // The ButtonFace number a picture button shows (37 to 40), 0 for none.
    static int face(const ui::PictureBox& button)
    {
        // Recognises a face by comparing pictures with the image list. The Roster button uses 37
        // plain and 38 lit, the Done button 39 plain and 40 lit.
        for (int n = 37; n <= 40; ++n) {
            if (button.picture() == frmBrevolt().imgListPearl.picture(n))
                return n;
        }
        return 0;
    }

    static std::vector<std::string> list_of(const ui::ComboBox& box)
    {
        std::vector<std::string> out;
        for (int i = 0; i < box.list_count(); ++i)
            out.push_back(box.list(i));
        return out;
    }

    // A chooser as it stands while the roster is open: a list, a text, and
    // the list, its buttons and the chooser itself disabled.
    template<typename Chooser>
    static void set_waiting(Chooser& chooser, const std::vector<std::string>& items, const std::string& text)
    {
        chooser.cmbSelect.clear();
        for (const std::string& item : items)
            chooser.cmbSelect.add_item(item);
        chooser.cmbSelect.set_text(text);
        chooser.show();
        set_locked(chooser, true);
    }

    // The chooser's list, its buttons and the chooser itself disabled, or
    // enabled again.
    template<typename Chooser>
    static void set_locked(Chooser& chooser, bool locked)
    {
        for (ui::Control* c : std::initializer_list<ui::Control*> { &chooser.cmbSelect, &chooser.btnStar, &chooser.btnCancel, &chooser })
            c->set_enabled(!locked);
    }

    // True only if the window and all three controls are enabled. False means that at least one is
    // not, not that all are disabled.
    template<typename Chooser>
    static bool usable(Chooser& chooser)
    {
        return chooser.is_enabled() && chooser.cmbSelect.is_enabled() && chooser.btnStar.is_enabled()
            && chooser.btnCancel.is_enabled();
    }
};

TEST_F(RosterPopupTest, AMouseUpOverANamePopsUpTheMenuWithThatName)
{
    load(1, "Alpha League", "Hawks");
    // The cases below address names by row, so a wrong order must end the test here. Bo & Co leads
    // with 500 against 300.
    ASSERT_EQ(column(1), (Names { "Bo & Co", "Al" }));

    // Rows and columns count from zero, and column 1 is the name. The button makes no difference;
    // the cell alone decides whether the menu opens.
    struct Case {
        int row;
        int col;
        int button;
        const char* chosen; // nullptr: no popup
    };
    const Case cases[] {
        { 0, 1, ui::LeftButton, "Bo & Co" }, // an "&" is kept as it is
        { 1, 1, ui::RightButton, "Al" },
        { 1, 1, ui::MiddleButton, "Al" },
        { 4, 1, ui::LeftButton, nullptr }, // an empty row below the last entry
        { 0, 0, ui::LeftButton, nullptr }, // entry number
        { 0, 2, ui::RightButton, nullptr }, // team
        { 0, 3, ui::LeftButton, nullptr }, // a statistic
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " col " << c.col << " button " << c.button);
        // The caption is reset and any open popup closed before each pick. Otherwise the menu left
        // by the case before could pass for a result of this one.
        frmBrevolt().mnuMirtand.set_caption("before");
        host.close_popup();
        pick(c.row, c.col, c.button);
        if (c.chosen) {
            EXPECT_EQ(open_popup(), &frmBrevolt().mnuRoster);
            EXPECT_EQ(frmBrevolt().mnuMirtand.caption(), c.chosen);
        } else {
            EXPECT_EQ(open_popup(), nullptr);
            EXPECT_EQ(frmBrevolt().mnuMirtand.caption(), "before");
        }
    }
}

// A click on the scroll bar of a long roster scrolls it and picks nothing:
// no popup with the name picked before.
TEST_F(RosterPopupTest, AScrollBarClickPicksNothing)
{
    sample::Tables tables;
    // Averages fall from 900 to 881, so P0 is the top entry, and 20 entries are more than the grid
    // can show at once.
    for (int i = 0; i < 20; ++i)
        tables.brevolt.push_back({ "Alpha League", "Hawks", "P" + std::to_string(i), { static_cast<std::int16_t>(900 - i) } });
    open_main_window(tables);
    load(1, "Alpha League", "Hawks");
    ui::Grid& grid = frmRoster().grdRoster;
    ASSERT_TRUE(grid.has_scroll_bar());
    // A real pick comes first, to leave P0 in the menu. Only then could a click on the scroll bar
    // wrongly bring up a popup with an old name.
    pick(0);
    ASSERT_EQ(open_popup(), &frmBrevolt().mnuRoster);
    driver.choose_menu("mnuExit2");
    host.close_popup();

    const ui::Rect bar = grid.scroll_bar_rect();
    for (const int button : { ui::LeftButton, ui::RightButton }) {
        // The point lies in the middle of the bar's width and just above its lower end, so the
        // click scrolls down.
        driver.click(grid, button, 0, ui::Point { bar.left + bar.width / 2, bar.bottom() - 60 });
        EXPECT_EQ(open_popup(), nullptr);
    }
    // The left and the right click together have moved the list by two rows, so both buttons
    // scroll.
    EXPECT_EQ(grid.top_row(), 2);
    EXPECT_EQ(frmBrevolt().mnuMirtand.caption(), "P0");
}

TEST_F(RosterPopupTest, InPlayerModeTheChosenNameIsTheLeague)
{
    load(3, "", "", "Al");
    ASSERT_EQ(column(1), (Names { "Alpha League", "Beta League" }));
    // Al's leagues are ordered by average, 300 in Alpha and 200 in Beta, so row 1 is the Beta
    // League.
    pick(1, 1, ui::RightButton);
    EXPECT_EQ(frmBrevolt().mnuMirtand.caption(), "Beta League");
}

TEST_F(RosterPopupTest, ViewPlayerOpensThePlayerPanelOnTheChosenName)
{
    load(1, "Alpha League", "Hawks");
    // Row 1 is Al, because Bo & Co sorts ahead of him by average.
    act(1, "mnuVplayer");
    EXPECT_TRUE(frmAddPlayer().is_visible());
    EXPECT_EQ(frmAddPlayer().lblUAB.caption(), "10");
    EXPECT_FALSE(frmRoster().is_enabled());
}

TEST_F(RosterPopupTest, ExitOnlyClosesThePopup)
{
    load(1, "Alpha League", "Hawks");
    pick(0);
    driver.choose_menu("mnuExit2");
    EXPECT_EQ(open_popup(), nullptr);
    EXPECT_EQ(column(1), (Names { "Bo & Co", "Al" }));
    // Four is the full table as SetUp stored it, the Crows placeholder included, so leaving the
    // menu has deleted nothing.
    EXPECT_EQ(rows("BREVOLT").size(), 4U);
    EXPECT_TRUE(frmRoster().grdRoster.is_enabled());
}

TEST_F(RosterPopupTest, TheFacesFollowThePointer)
{
    // The window's own ground: a corner that no control covers.
    const ui::Point ground { 6030, 300 };
    enum Where { Tools, ToolsCaption, Done, DoneCaption, Grid, Help, Title, TitleText, SO, AB, Icon, UPlayer, Ground };
    const auto move_over = [&](Where where) {
        FrmRoster& r = frmRoster();
        switch (where) {
        case Tools: driver.move(r.picTools, 0, 0, ui::Point { 900, 100 }); break;
        case ToolsCaption: driver.move(r.lblTools); break;
        case Done: driver.move(r.picDone, 0, 0, ui::Point { 900, 100 }); break;
        case DoneCaption: driver.move(r.lblDone); break;
        case Grid: driver.move(r.grdRoster); break;
        case Help: driver.move(r.lblHelp); break;
        case Title: driver.move(r.picHeader, 0, 0, ui::Point { 5500, 80 }); break;
        case TitleText: driver.move(r.lblHeader); break;
        case SO: driver.move(r.lblSO); break;
        case AB: driver.move(r.lblAB); break;
        case Icon: driver.move(r.Image1); break;
        case UPlayer: driver.move(r.update.lblUPlayer); break;
        case Ground: driver.move(r, 0, 0, ground); break;
        }
    };
    struct Case {
        const char* name;
        std::vector<Where> path;
        int roster_face;
        int done_face;
    };
    const Case cases[] {
        // An activation takes the Roster button as lit: it lights only after
        // a neutral area has restored it.
        { "roster button right after activation", { Tools }, 37, 39 },
        { "roster button lights", { Grid, Tools }, 38, 39 },
        { "its caption lights it too", { Grid, ToolsCaption }, 38, 39 },
        { "roster button then straight onto the grid", { Tools, Grid }, 37, 39 },
        { "done lights", { Done }, 37, 40 },
        { "done caption lights it too", { DoneCaption }, 37, 40 },
        // After an activation rosterLit is 1: the first neutral move restores
        // both; a later one leaves a lit Done as it is.
        { "done, then the help line right after activation", { Done, Help }, 37, 39 },
        { "done after a restore, then the help line", { Grid, Done, Help }, 37, 40 },
        { "done after a restore, then the grid and the ground", { Grid, Done, Grid, Ground, TitleText }, 37, 40 },
        { "done, then a header below it", { Grid, Done, SO }, 37, 39 },
        { "done, then the title strip", { Grid, Done, Title }, 37, 39 },
        { "other controls leave the faces", { Grid, Done, Tools, AB, Icon, UPlayer }, 38, 40 },
        { "roster button, then the ground", { Grid, Tools, Ground }, 37, 39 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(1, "Alpha League", "Hawks"); // a fresh activation each time
        frmRoster().hide();
        frmRoster().show();
        app.run_posted();
        for (Where where : c.path)
            move_over(where);
        EXPECT_EQ(face(frmRoster().picTools), c.roster_face);
        EXPECT_EQ(face(frmRoster().picDone), c.done_face);
    }
}

TEST_F(RosterPopupTest, TheRosterButtonOpensTheToolsOverADisabledRoster)
{
    for (bool caption : { false, true }) {
        SCOPED_TRACE(caption ? "caption" : "picture");
        load(1, "Alpha League", "Hawks");
        frmTools().move(0, 0);
        if (caption)
            driver.click(frmRoster().lblTools);
        else
            driver.click(frmRoster().picTools, ui::LeftButton, 0, ui::Point { 900, 100 });
        EXPECT_TRUE(frmTools().is_visible());
        EXPECT_EQ(frmTools().left(), 3100);
        EXPECT_EQ(frmTools().top(), 465);
        EXPECT_FALSE(frmRoster().is_enabled());
        driver.click(frmTools().picExit, ui::LeftButton, 0, ui::Point { 300, 30 });
    }
}

TEST_F(RosterPopupTest, DoneHandsBackToTheChooser)
{
    struct Case {
        const char* name;
        int mode;
        bool caption;
        bool side; // the load/remove chooser, else the team chooser
        std::vector<std::string> list;
        std::string text; // emptying the list empties its text
    };
    const std::vector<std::string> old { "Old One", "Old Two" };
    const Case cases[] {
        { "league building, picture: the league's teams afresh", 1, false, false, { "Crows", "Hawks", "Owls" }, "" },
        { "league building, caption: the list as it was", 1, true, false, old, "Old One" },
        { "coach, picture: the list as it was", 2, false, false, old, "Old One" },
        { "coach, caption", 2, true, false, old, "Old One" },
        // Every player but the placeholder, those after it included.
        { "player, picture: the players afresh", 3, false, true, { "Al", "Zed" }, "" },
        { "player, caption: the list as it was", 3, true, true, old, "Old One" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.mode == 3)
            load(3, "", "", "Al");
        else
            load(c.mode, "Alpha League", "Hawks");
        // A list and text unlike any the file gives, so that a refill shows;
        // no user path leaves a chooser listing names the file never held.
        // The other chooser locked too, so that a Done that gave it back
        // would show; the lock is taken off again below.
        if (c.side) {
            set_waiting(frmSide(), old, "Old One");
            set_locked(frmTeamRoster(), true);
        } else {
            set_waiting(frmTeamRoster(), old, "Old One");
            set_locked(frmSide(), true);
        }

        if (c.caption)
            driver.click(frmRoster().lblDone);
        else
            driver.click(frmRoster().picDone, ui::LeftButton, 0, ui::Point { 900, 100 });

        EXPECT_FALSE(frmRoster().is_visible());
        if (c.side) {
            EXPECT_TRUE(usable(frmSide()));
            EXPECT_FALSE(usable(frmTeamRoster()));
            EXPECT_EQ(list_of(frmSide().cmbSelect), c.list);
            EXPECT_EQ(frmSide().cmbSelect.text(), c.text);
        } else {
            EXPECT_TRUE(usable(frmTeamRoster()));
            EXPECT_FALSE(usable(frmSide()));
            EXPECT_EQ(list_of(frmTeamRoster().cmbSelect), c.list);
            EXPECT_EQ(frmTeamRoster().cmbSelect.text(), c.text);
        }
        if (c.side)
            set_locked(frmTeamRoster(), false);
        else
            set_locked(frmSide(), false);
    }
}

}
}
