// Names another tool stored as something other than text: bytes handed over
// as a blob, or a number in a name column without a declared type. The
// choosers list them as their text; the roster of such a name is the rows
// that hold it, and Remove Player counts them as the roster shows them.

#include "tests/roster/RosterActionFixture.h"

#include <string>
#include <vector>

namespace pk::roster_test {
namespace {

class RosterOddNamesTest : public RosterActionFixture { };

TEST_F(RosterOddNamesTest, ANameStoredAsBytesOrANumberShowsItsRows)
{
    struct Case {
        const char* name;
        int mode;
        const char* declaration; // of the name columns; "" for no type
        const char* change;      // what the other tool did to the file
        const char* league;
        const char* team;
        Names shown;
    };
    const Case cases[] {
        { "league building, the team as bytes", 1, "TEXT", "UPDATE BREVOLT SET TEAMNAME = CAST(TEAMNAME AS BLOB);",
            "Alpha League", "Hawks", { "Al", "Bo" } },
        { "league building, the league as bytes", 1, "TEXT", "UPDATE BREVOLT SET LEAGUENAME = CAST(LEAGUENAME AS BLOB);",
            "Alpha League", "Hawks", { "Al", "Bo" } },
        { "league building, the team as a number", 1, "", "UPDATE BREVOLT SET TEAMNAME = 1999 WHERE TEAMNAME = 'Hawks';",
            "Alpha League", "1999", { "Al", "Bo" } },
        { "coach, the coach team as bytes", 2, "TEXT", "UPDATE COACH SET TEAMNAME = CAST(TEAMNAME AS BLOB);",
            "Alpha League", "Hawks", { "Cy", "Di" } },
        { "coach, the league as bytes", 2, "TEXT", "UPDATE COACH SET LEAGUENAME = CAST(LEAGUENAME AS BLOB);",
            "Alpha League", "Hawks", { "Cy", "Di" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_main_window({ .brevolt = { { "Alpha League", "Hawks", "Al", { 300 } }, { "Alpha League", "Hawks", "Bo", { 200 } },
                               { "Alpha League", "Owls", "Ed", { 100 } } },
            .coach = { { "Alpha League", "Hawks", "Cy", { 300 } }, { "Alpha League", "Hawks", "Di", { 200 } } } });
        redeclare_name_columns(c.declaration);
        change_file({ c.change });
        load(c.mode, c.league, c.team);
        EXPECT_EQ(column(1), c.shown);
        EXPECT_EQ(frmRoster().lblTotals.caption(), std::to_string(c.shown.size()) + " Player's");
        end_run();
    }
}

TEST_F(RosterOddNamesTest, RemovePlayerOnATeamStoredAsBytesRemovesTheLine)
{
    open_main_window({ .brevolt = { { "Alpha League", "Hawks", "Al", { 300 } }, { "Alpha League", "Hawks", "Bo", { 200 } } } });
    change_file({ "UPDATE BREVOLT SET TEAMNAME = CAST(TEAMNAME AS BLOB);" });
    load(1, "Alpha League", "Hawks");
    ASSERT_EQ(column(1), (Names { "Al", "Bo" }));
    const int beeps = driver.beeps();
    act(0, "mnuRplayer");
    EXPECT_EQ(names("BREVOLT", 2), (Names { "Bo" }));
    EXPECT_EQ(column(1), (Names { "Bo" }));
    EXPECT_EQ(driver.beeps(), beeps);
}

}
}
