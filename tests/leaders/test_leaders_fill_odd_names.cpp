// The leaders of a league whose names another tool stored as bytes: the
// chooser lists the league as its text, and its players are the leaders.

#include "tests/leaders/LeadersFixture.h"

#include <string>
#include <vector>

namespace pk::leaders_test {
namespace {

class LeadersOddNamesTest : public LeadersFixture { };

TEST_F(LeadersOddNamesTest, ALeagueStoredAsBytesListsItsPlayers)
{
    write_database({ .brevolt = { player("Harbor League", "Gulls", "Al", { 300, 300, 300, 10, 1, 3 }),
                         player("Harbor League", "Gulls", "Bo", { 200, 200, 200, 10, 1, 2 }),
                         player("Harbor League", "Gulls", "xxx", {}), player("Bay League", "Gulls", "Cy", { 100, 100, 100, 10, 1, 1 }) } });
    change_file({ "UPDATE BREVOLT SET LEAGUENAME = CAST(LEAGUENAME AS BLOB), PLAYERNAME = CAST(PLAYERNAME AS BLOB);" });
    start_program();
    load("Harbor League");
    EXPECT_EQ(column(1), (Names { "Al", "Bo" }));
}

}
}
