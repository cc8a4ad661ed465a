// Remove Player: every record of the chosen row goes from the mode's table
// without a question, the last entry of a league team or of a player's
// career excepted, and the roster is refilled.

#include "tests/roster/RosterActionFixture.h"

#include "platform/db/Database.h"
#include "shell/Failures.h"

#include <string>
#include <vector>

namespace pk::roster_test {
namespace {

// Runs Remove Player from the grid's popup against small sample tables, then compares the table,
// the roster, the help line and the beeps with what is expected. A test opens the main window on
// its tables, loads the roster for a mode and acts on a grid row; the mode decides which table is
// used and whether the grid's name column holds players or leagues. Removals that succeed leave
// the help line alone and make no sound, while refused ones beep once, say why and leave the table
// as it was. Tests that loop over cases close each with end_run(), so that the next starts on a
// new file.
class RemovePlayerTest : public RosterActionFixture { };

TEST_F(RemovePlayerTest, RemovesEveryMatchingRecordOfTheModesTable)
{
    // `chosen` is the text to look for in the grid's name column: a player's name in modes 1 and
    // 2, a league's name in mode 3.
    struct Case {
        const char* name;
        int mode;
        const char* table;
        std::vector<sample::Row> rows;
        const char* league;
        const char* team;
        const char* player;
        const char* chosen;
        Names left;      // the table's player names afterwards
        Names shown;     // the roster's name column afterwards
        const char* count;
    };
    // In the first case both O'Neil records of the Alpha League Hawks go. The Beta League Hawks
    // and the Alpha League Owls keep theirs, so the table holds O'Neil, Bo, O'Neil; the roster
    // lists the Hawks of both leagues and shows O'Neil and Bo. In the coach case the entry named
    // xxx stays in the table but is not shown, hence the empty roster and the count of 0.
    const Case cases[] {
        { "league building: duplicates go, another league's row stays", 1, "BREVOLT",
            { { "Alpha League", "Hawks", "O'Neil", { 300 } }, { "Alpha League", "Hawks", "O'Neil", { 300 } },
                { "Beta League", "Hawks", "O'Neil", { 200 } }, { "Alpha League", "Hawks", "Bo", { 100 } },
                { "Alpha League", "Owls", "O'Neil", { 100 } } },
            "Alpha League", "Hawks", "", "O'Neil", { "O'Neil", "Bo", "O'Neil" }, { "O'Neil", "Bo" }, "2 Player's" },
        { "coach: the last player may go", 2, "COACH",
            { { "Alpha League", "Hawks", "Al" }, { "Alpha League", "Hawks", "xxx" }, { "Beta League", "Hawks", "Al" } },
            "Alpha League", "Hawks", "", "Al", { "xxx", "Al" }, {}, "0 Player's" },
        { "coach: only the coach team in this league", 2, "COACH",
            { { "Alpha League", "Hawks", "Al" }, { "Alpha League", "Owls", "Al" }, { "Alpha League", "Hawks", "Bo" } },
            "Alpha League", "Hawks", "", "Al", { "Al", "Bo" }, { "Bo" }, "1 Player's" },
        { "player: every line of the league, whatever its team", 3, "PLAYER",
            { { "Alpha League", "Hawks", "Al", { 300 } }, { "Alpha League", "Owls", "Al", { 200 } },
                { "Beta League", "Owls", "Al", { 100 } }, { "Alpha League", "Owls", "Bo" } },
            "", "", "Al", "Alpha League", { "Al", "Bo" }, { "Beta League" }, "1 League's" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sample::Tables tables;
        (c.mode == 1 ? tables.brevolt : c.mode == 2 ? tables.coach : tables.player) = c.rows;
        open_main_window(tables);
        load(c.mode, c.league, c.team, c.player);
        // The fill orders lines by AVG, not by table order, so the row is looked up by its text.
        // The first match will do, as duplicates are removed together.
        const Names names = column(1);
        std::size_t row = 0;
        while (row < names.size() && names[row] != c.chosen)
            ++row;
        // Stops a case whose name is not on the roster before a row past the last entry is
        // clicked.
        ASSERT_LT(row, names.size());
        // A marker text: finding it again afterwards shows that a successful removal writes
        // nothing on the help line.
        frmRoster().lblHelp.set_caption("kept");
        const int beeps = driver.beeps();

        act(static_cast<int>(row), "mnuRplayer");

        // Column 2 is the player's name, after league and team. `this->` is needed because the
        // local `names` hides the fixture's method.
        EXPECT_EQ(this->names(c.table, 2), c.left);
        EXPECT_EQ(column(1), c.shown);
        EXPECT_EQ(frmRoster().lblTotals.caption(), c.count);
        EXPECT_EQ(frmRoster().lblHelp.caption(), "kept");
        EXPECT_EQ(driver.beeps(), beeps);
        end_run();
    }
}

// The guard counts what would remain, not the lines shown: a removal that
// would leave the roster of a league team or of a career empty is refused,
// however many lines the chosen name has.
TEST_F(RemovePlayerTest, TheLastEntryOfALeagueTeamOrACareerStays)
{
    struct Case {
        const char* name;
        int mode;
        const char* table;
        sample::Tables tables;
        const char* player;
    };
    // The entry named xxx does not count as one that remains, so Al beside it is still the last.
    // Two records of Al count as nothing left, since both would go at once. Bo's record belongs to
    // another career and cannot save Al's.
    const Case cases[] {
        { "league building, one player", 1, "BREVOLT",
            { .brevolt = { { "Alpha League", "Hawks", "Al" }, { "Alpha League", "Hawks", "xxx" } } }, "" },
        { "league building, one player twice", 1, "BREVOLT",
            { .brevolt = { { "Alpha League", "Hawks", "Al" }, { "Alpha League", "Hawks", "Al" } } }, "" },
        { "player, one league line", 3, "PLAYER",
            { .player = { { "Alpha League", "Hawks", "Al" }, { "Beta League", "Hawks", "Bo" } } }, "Al" },
        { "player, two lines of one league", 3, "PLAYER",
            { .player = { { "Alpha League", "Hawks", "Al" }, { "Alpha League", "Owls", "Al" } } }, "Al" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_main_window(c.tables);
        load(c.mode, "Alpha League", "Hawks", c.player);
        // Whole records are compared, so a changed number would show as well as a missing line.
        const std::vector<sample::Row> before = rows(c.table);
        const int beeps = driver.beeps();
        act(0, "mnuRplayer");
        EXPECT_EQ(rows(c.table), before);
        EXPECT_EQ(frmRoster().lblHelp.caption(), "You must keep one entry...");
        EXPECT_EQ(driver.beeps(), beeps + 1);
        end_run();
    }
}

// A line of a same-named team of another league matches nothing of the
// league on view: its record stays, and the help line says so.
TEST_F(RemovePlayerTest, ALineOfAnotherLeagueRemovesNothingAndSaysSo)
{
    // The averages put Al on row 0 and Di on row 1, which the pick below relies on.
    open_main_window({ .brevolt = {
                           { "Alpha League", "Hawks", "Al", { 300 } },
                           { "Beta League", "Hawks", "Di", { 200 } },
                       } });
    load(1, "Alpha League", "Hawks");
    ASSERT_EQ(column(1), (Names { "Al", "Di" }));
    const std::vector<sample::Row> before = rows("BREVOLT");
    // The removal looks for Di in Alpha League, the league on view, and finds no record, though
    // the line itself came from Beta League.
    act(1, "mnuRplayer");
    EXPECT_EQ(rows("BREVOLT"), before);
    EXPECT_EQ(column(1), (Names { "Al", "Di" }));
    EXPECT_EQ(frmRoster().lblHelp.caption(), "Nothing was removed: that entry is of another league");
    EXPECT_EQ(driver.beeps(), 1);
}

// The engine refusing the second of three duplicates part-way leaves all
// three, and the refusal is told.
TEST_F(RemovePlayerTest, ARemovalRefusedPartWayRemovesNothing)
{
    // Bo is there so that an entry would remain; without him the removal would be refused before
    // it reached the database.
    open_main_window({ .brevolt = {
                           { "Alpha League", "Hawks", "Al" },
                           { "Alpha League", "Hawks", "Al" },
                           { "Alpha League", "Hawks", "Al" },
                           { "Alpha League", "Hawks", "Bo" },
                       } });
    {
        const auto file = db::Database::open(database_path().string());
        file->execute("CREATE TABLE seen (n);");
        // Each delete first adds a row to `seen`. At the first Al the count is 1 and the delete
        // goes on; at the second it is 2 and ABORT stops the statement. ABORT undoes that
        // statement alone, so deletes issued one by one would need a transaction around them to
        // bring the first Al back.
        file->execute("CREATE TRIGGER second_stays BEFORE DELETE ON BREVOLT BEGIN INSERT INTO seen VALUES (1); "
                      "SELECT RAISE(ABORT, 'refused') WHERE (SELECT COUNT(*) FROM seen) >= 2; END;");
    }
    // Sends an error thrown in a handler to the help line with a beep; it has to be set before the
    // menu entry is chosen.
    app.on_handler_error = report_failure;
    load(1, "Alpha League", "Hawks");
    const std::vector<sample::Row> before = rows("BREVOLT");
    act(0, "mnuRplayer");
    EXPECT_EQ(rows("BREVOLT"), before);
    EXPECT_EQ(driver.beeps(), 1);
    EXPECT_EQ(frmRoster().lblHelp.caption(), "The database refused: refused");
}

TEST_F(RemovePlayerTest, TheRosterComesBackByAVGInTheLastDirection)
{
    open_main_window({ .brevolt = {
                           { "Alpha League", "Hawks", "Al", { 300, 0, 0, 10, 0, 3, 0, 0, 1 } },
                           { "Alpha League", "Hawks", "Bo", { 200, 0, 0, 10, 0, 2, 0, 0, 3 } },
                           { "Alpha League", "Hawks", "Cy", { 100, 0, 0, 10, 0, 1, 0, 0, 2 } },
                       } });
    load(1, "Alpha League", "Hawks");
    // The right click orders by home runs, fewest first: Al 1, Cy 2, Bo 3. It also turns the
    // direction from the load's descending to ascending.
    driver.click(frmRoster().lblHR, ui::RightButton);
    ASSERT_EQ(column(1), (Names { "Al", "Cy", "Bo" }));
    // Read after the click, so that only the removal could change it.
    const std::string help = frmRoster().lblHelp.caption();

    // Row 1 is Cy in this order. The refill goes back to AVG but keeps the ascending direction, so
    // Bo with .200 comes before Al with .300.
    act(1, "mnuRplayer");
    EXPECT_EQ(column(1), (Names { "Bo", "Al" }));
    EXPECT_EQ(gSortColumn, "AVG");
    EXPECT_EQ(frmRoster().lblHR.fore_colour(), ui::colour::LightYellow);
    EXPECT_EQ(frmRoster().lblHelp.caption(), help);
}

}
}
