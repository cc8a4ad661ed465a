// Another program changes the file while a roster is on view: it removes the
// record a line was read from, gives its key to a new row, renames it (letter
// case only too), moves it to another team, changes its counts, or renumbers
// every key. Yes, View Player, its Change and Remove Player then write
// nothing and say why. And a record holding a count the program's 16-bit
// fields cannot hold is never written back.

#include "tests/player/PlayerFixture.h"

#include <string>
#include <vector>

namespace pk::player_test {
namespace {

enum class Action { Yes, View, Change, Remove };

class ChangedRecordTest : public PlayerFixture {
protected:
    // Beta League's Zed first in the file, so that removing him and
    // vacuuming renumbers every key after his; then two lines of Alpha
    // League's Hawks named Al (the better first on the roster) and Bo.
    static sample::Tables hawks()
    {
        return { .brevolt = {
                     { "Beta League", "Rays", "Zed" },
                     { "Alpha League", "Hawks", "Al", { 400, 400, 400, 10, 0, 4 }, "first" },
                     { "Alpha League", "Hawks", "Al", { 200, 200, 200, 20, 0, 4 }, "second" },
                     { "Alpha League", "Hawks", "Bo", { 100, 100, 100, 10, 0, 1 }, "third" },
                 } };
    }

    void pick_line(int row, const char* entry)
    {
        ui::Grid& grid = frmRoster().grdRoster;
        driver.click(grid, ui::LeftButton, 0, pktest::cell_point(grid, row, 1));
        ASSERT_NE(host.open_popup(), nullptr) << "no popup over line " << row;
        driver.choose_menu(entry);
        app.run_posted();
    }

    // Runs `action` on roster line 0, with `change` made by another program
    // at the last moment before the write: after the batch is entered, after
    // the panel opened and was edited, before View and Remove.
    void run(Action action, const std::vector<std::string>& change)
    {
        switch (action) {
        case Action::Yes:
            pick_line(0, "mnuUplayer");
            driver.click(frmRoster().update.lblUAB);
            driver.click(frmRoster().update.btnCancel);
            change_file(change);
            driver.click(frmRoster().btnYes);
            break;
        case Action::View:
            change_file(change);
            pick_line(0, "mnuVplayer");
            break;
        case Action::Change:
            pick_line(0, "mnuVplayer");
            ASSERT_TRUE(panel().is_visible());
            panel().txtAddress.set_text("typed");
            change_file(change);
            driver.click(panel().picDone);
            break;
        case Action::Remove:
            change_file(change);
            pick_line(0, "mnuRplayer");
            break;
        }
    }
};

TEST_F(ChangedRecordTest, AWriteOnARecordThatIsNoLongerTheLinesRefusesAndSaysWhy)
{
    const std::string gone = "That entry is no longer in the file";
    const std::string changed = "That entry has changed in the file";
    struct Change {
        const char* name;
        std::vector<std::string> statements;
        const std::string& reason;
    };
    const Change changes[] {
        { "removed", { "DELETE FROM BREVOLT WHERE rowid = 2;" }, gone },
        { "its key given to a new row of the same names",
            { "DELETE FROM BREVOLT WHERE rowid = 2;",
                "INSERT INTO BREVOLT (rowid, LEAGUENAME, TEAMNAME, PLAYERNAME, AVG, SLG, OBP, AB, HITS, ADDRESS) "
                "VALUES (2, 'Alpha League', 'Hawks', 'Al', 400, 400, 400, 10, 4, 'new');" },
            changed },
        { "renamed in letter case only", { "UPDATE BREVOLT SET PLAYERNAME = 'AL' WHERE rowid = 2;" }, changed },
        { "moved to another team", { "UPDATE BREVOLT SET TEAMNAME = 'Owls' WHERE rowid = 2;" }, changed },
        { "its counts changed", { "UPDATE BREVOLT SET AB = 11 WHERE rowid = 2;" }, changed },
        // The second Al now holds the key of the first.
        { "every key renumbered", { "DELETE FROM BREVOLT WHERE rowid = 1;", "VACUUM;" }, changed },
    };
    const Action actions[] { Action::Yes, Action::View, Action::Change, Action::Remove };
    const char* const action_names[] { "Yes", "View", "Change", "Remove" };
    for (const Action action : actions) {
        for (const Change& c : changes) {
            SCOPED_TRACE(std::string(action_names[static_cast<int>(action)]) + ", " + c.name);
            restart(hawks());
            load(1, "Alpha League", "Hawks");
            ASSERT_EQ(roster_names(), (Names { "Al", "Al", "Bo" }));
            const int beeps = driver.beeps();
            std::vector<std::string> after;

            run(action, c.statements);
            if (action != Action::View)
                after = raw_rows("BREVOLT");

            EXPECT_EQ(driver.beeps() - beeps, 1);
            switch (action) {
            case Action::Yes:
                EXPECT_EQ(frmRoster().lblHelp.caption(), c.reason + ": nothing was posted");
                EXPECT_FALSE(frmRoster().picSure.is_visible());
                EXPECT_FALSE(frmRoster().picUpdate.is_enabled());
                EXPECT_TRUE(frmRoster().grdRoster.is_enabled());
                break;
            case Action::View:
                EXPECT_EQ(frmRoster().lblHelp.caption(), c.reason);
                EXPECT_FALSE(panel().is_visible());
                EXPECT_TRUE(frmRoster().is_enabled());
                break;
            case Action::Change:
                EXPECT_EQ(panel().lblHelp.caption(), c.reason + ": nothing was changed");
                EXPECT_TRUE(panel().is_visible());
                EXPECT_EQ(panel().txtAddress.text(), "typed");
                break;
            case Action::Remove: {
                std::string words = c.reason;
                words[0] = 't';
                EXPECT_EQ(frmRoster().lblHelp.caption(), "Nothing was removed: " + words);
                break;
            }
            }
            if (action == Action::View)
                continue;
            // Nothing written after the other program's change: the file is
            // as that change left it.
            restart(hawks());
            change_file(c.statements);
            EXPECT_EQ(after, raw_rows("BREVOLT"));
        }
    }
}

// A count or rate stored by another tool beyond what a 16-bit field holds
// reads as 32767, -32768 or 0; a posting or a change would write that back
// over the real value. Both are refused, naming the field.
TEST_F(ChangedRecordTest, ARecordHoldingACountThatCannotBeHeldIsNotWritten)
{
    struct Case {
        const char* column;
        const char* value;
    };
    const Case cases[] {
        { "AB", "40000" },
        { "HITS", "-3" },
        { "SB", "1000000000000" },
        { "RBI", "'twelve'" },
        { "OBP", "2.5" },
        { "AVG", "32768" },
    };
    for (const Action action : { Action::Yes, Action::Change }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(action == Action::Yes ? "Yes, " : "Change, ") + c.column + " " + c.value);
            restart(hawks());
            change_file({ std::string("UPDATE BREVOLT SET ") + c.column + " = " + c.value + " WHERE rowid = 2;" });
            load(1, "Alpha League", "Hawks");
            ASSERT_EQ(roster_names().at(0), "Al");
            const std::vector<std::string> before = raw_rows("BREVOLT");
            const int beeps = driver.beeps();

            run(action, {});

            EXPECT_EQ(raw_rows("BREVOLT"), before);
            EXPECT_EQ(driver.beeps() - beeps, 1);
            const std::string words = std::string(c.column) + " of that entry holds no number from 0 to 32767";
            if (action == Action::Yes) {
                EXPECT_EQ(frmRoster().lblHelp.caption(), words + ": nothing was posted");
            } else {
                EXPECT_EQ(panel().lblHelp.caption(), words + ": nothing was changed");
                EXPECT_TRUE(panel().is_visible());
            }
        }
    }
}

// The largest value a field holds is written like any other.
TEST_F(ChangedRecordTest, ARecordAtTheEndsOfTheRangeIsWritten)
{
    for (const Action action : { Action::Yes, Action::Change }) {
        SCOPED_TRACE(action == Action::Yes ? "Yes" : "Change");
        restart(hawks());
        change_file({ "UPDATE BREVOLT SET SB = 32767, RBI = 0 WHERE rowid = 2;" });
        load(1, "Alpha League", "Hawks");
        const std::vector<std::string> before = raw_rows("BREVOLT");
        run(action, {});
        EXPECT_NE(raw_rows("BREVOLT"), before);
        EXPECT_EQ(rows("BREVOLT")[1].number(sample::kSB), 32767);
        EXPECT_EQ(driver.beeps(), 0);
    }
}

}
}
