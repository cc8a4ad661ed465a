// The leaders query and fill: which players it lists under the minimums, what
// a grid row shows, how the grid grows past its 24 rows and shrinks back, the
// empty result, the title, and what it leaves in rsAccolade and gRow.

#include "data/Statistics.h"
#include "tests/leaders/LeadersFixture.h"

#include "platform/db/Error.h"
#include "platform/db/OrderBy.h"

#include <algorithm>
#include <string>
#include <vector>

namespace pk::leaders_test {
namespace {

// Drives the leaders query and the grid fill on small files whose players are picked for each
// case. A test with a file opens the main window on its tables, then calls load, or sets the
// league and order globals itself and calls LISTACCOLADE. The outcome is read back from the grid
// cells, the labels, rsAccolade and gRow. League, order and minimums are globals, so a value set
// in one pass of a loop holds until something sets it again.
class LeadersFillTest : public LeadersFixture { };

// The row count is the larger of 24 and the number of players, so 3 players give 24 rows and 25
// give 25. The sizes run 24, 25, 3, 40, 24 to make the grid grow by one, shrink, grow far and
// shrink again, each time from what the last fill left.
TEST_F(LeadersFillTest, GridHoldsTwentyFourRowsOrOneRowAPlayerAndShrinksBack)
{
    struct Row {
        int players;
        int rows;
        const char* count;
    };
    // One file, one league per size; each fill follows the one before it on
    // the same grid.
    const Row cases[] {
        { 24, 24, "24 Player's" },
        { 25, 25, "25 Player's" },
        { 3, 24, "3 Player's" },
        { 40, 40, "40 Player's" },
        { 24, 24, "24 Player's" },
    };
    sample::Tables tables;
    // The size is part of the league name, so all four leagues share one table and load picks a
    // size by name alone.
    for (int size : { 3, 24, 25, 40 }) {
        const auto rows = league_of(size, "League of " + std::to_string(size));
        tables.brevolt.insert(tables.brevolt.end(), rows.begin(), rows.end());
    }
    open_main_window(tables);

    for (const Row& row : cases) {
        SCOPED_TRACE(row.players);
        load("League of " + std::to_string(row.players));

        EXPECT_EQ(grid().rows(), row.rows);
        EXPECT_EQ(column(1).size(), static_cast<std::size_t>(row.players));
        EXPECT_EQ(grid().cell(row.players - 1, 1), "Player " + std::to_string(row.players));
        // With 3 players this covers rows 3 to 23, where text from the 25-player fill would still
        // stand if a fill did not blank them. With 25 or 40 players there is no spare row and the
        // loop does not run.
        for (int r = row.players; r < grid().rows(); ++r) {
            for (int col = 0; col < 16; ++col)
                EXPECT_EQ(grid().cell(r, col), "") << "row " << r << " column " << col;
        }
        EXPECT_EQ(frmAccolade().lblTools.caption(), row.count);
        EXPECT_EQ(rsAccolade->record_count(), row.players);
        // The fill reads the recordset to its end and leaves gRow one past the last player's entry
        // number, 26 for 25 players.
        EXPECT_TRUE(rsAccolade->is_eof());
        EXPECT_EQ(gRow, row.players + 1);
        EXPECT_TRUE(grid().is_visible());
    }
}

// Rates are held in thousandths and shown with three decimals and no leading zero: 45 becomes
// .045, 5 becomes .005 and 3800 becomes 3.800. The team is cut to three letters in upper case, and
// a shorter name such as Te is shown whole.
TEST_F(LeadersFillTest, RowShowsNumberNameTeamRatesAndCounts)
{
    // The numbers follow the grid's columns 3 to 15, three rates and then ten counts. The counts 1
    // to 9 all differ, so two swapped columns would show.
    open_main_window({ .brevolt = {
                player("Harbor League", "gulls of the bay", "Gil Gray", { 1000, 3800, 5, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9 }),
                player("Harbor League", "Te", "Tad Tate", { 45, 333, 0, 99, 0, 0, 0, 0, 0, 0, 0, 0, 0 }),
            } });
    load("Harbor League");

    const std::vector<std::vector<std::string>> expected {
        { "01", "Gil Gray", "GUL", "1.000", "3.800", ".005", "10", "1", "2", "3", "4", "5", "6", "7", "8", "9" },
        { "02", "Tad Tate", "TE", ".045", ".333", ".000", "99", "0", "0", "0", "0", "0", "0", "0", "0", "0" },
    };
    for (int r = 0; r < 2; ++r) {
        for (int col = 0; col < 16; ++col)
            EXPECT_EQ(grid().cell(r, col), expected[r][col]) << "row " << r << " column " << col;
    }
}

TEST_F(LeadersFillTest, EntryNumbersAreTwoDigitsUpToNine)
{
    // Eleven players carry the numbering across the change from 09 to 10, where the padding zero
    // must stop.
    open_main_window({ .brevolt = league_of(11) });
    load("Harbor League");

    EXPECT_EQ(column(0), (Names { "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11" }));
}

// The comparison is inclusive: with a minimum of 300, the value 300 is listed and 299 is not.
// Running it for each entry of kStatistics shows that every minimum is tied to its own column.
TEST_F(LeadersFillTest, AValueEqualToItsMinimumPassesAndOneBelowFails)
{
    // One league per statistic; in it "Equal" holds the minimum, "Above" one
    // more and "Below" one less in that statistic, 0 in all others.
    constexpr std::int16_t kMinimum = 300;
    sample::Tables tables;
    for (std::size_t i = 0; i < kStatistics.size(); ++i) {
        const std::string league(kStatistics[i].column());
        // The + 0 turns the 16-bit constant into an int, as the - 1 and + 1 do. Without it the
        // three pairs would differ in type and the braced list would not compile.
        for (auto [name, value] : { std::pair { "Below", kMinimum - 1 }, std::pair { "Equal", kMinimum + 0 },
                 std::pair { "Above", kMinimum + 1 } }) {
            Numbers numbers {};
            numbers[i] = static_cast<std::int16_t>(value);
            tables.brevolt.push_back(player(league, "Gulls", name, numbers));
        }
    }
    open_main_window(tables);

    for (const Statistic& minimum : kStatistics) {
        SCOPED_TRACE(std::string(minimum.column()));
        *minimum.minimum = kMinimum;
        load(std::string(minimum.column()));
        Names listed = column(1);
        // Only who is listed matters here, so the names are sorted and the query's order plays no
        // part.
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, (Names { "Above", "Equal" }));
        // Every other league has this statistic at 0 for everyone.
        gLeagueName = minimum.column() == "AVG" ? "SLG" : "AVG";
        // The minimum is still 300, so a league with 0 in this statistic yields no record. Setting
        // it back to 0 afterwards keeps it from emptying the next statistic's league, whose
        // players have 0 in this one.
        LISTACCOLADE();
        EXPECT_EQ(rsAccolade->record_count(), 0);
        *minimum.minimum = 0;
    }
}

// The league must match as a whole, so Harbor Leagues stays out although it begins with the same
// text. The player named xxx is a placeholder and is left out even with no minimum in force.
TEST_F(LeadersFillTest, AllMinimumsZeroListEveryPlayerOfTheLeagueFromAllItsTeams)
{
    open_main_window({ .brevolt = {
                player("Harbor League", "Gulls", "Gil Gray", { 300 }),
                player("Harbor League", "Gulls", "Gus Grant", { 450 }),
                player("Harbor League", "Piers", "xxx"),
                player("Harbor League", "Terns", "Tad Tate", { 500 }),
                player("Zephyr League", "Gulls", "Di Dunn", { 999 }),
                player("Harbor Leagues", "Gulls", "Hy Hart", { 998 }),
            } });
    load("Harbor League");

    EXPECT_EQ(column(1), (Names { "Tad Tate", "Gus Grant", "Gil Gray" }));
    EXPECT_EQ(column(2), (Names { "TER", "GUL", "GUL" }));
    EXPECT_TRUE(frmAccolade().is_visible());
}

TEST_F(LeadersFillTest, NoPassingPlayerGivesTwentyFourBlankRows)
{
    struct Row {
        const char* case_name;
        const char* league;
        std::int16_t min_ab;
    };
    const Row cases[] {
        { "placeholders only", "Empty League", 0 },
        { "no such league", "Nowhere League", 0 },
        { "every player below a minimum", "Harbor League", 41 },
    };
    auto tables = sample::Tables { .brevolt = league_of(30) };
    tables.brevolt.push_back(player("Empty League", "Gulls", "xxx"));
    tables.brevolt.push_back(player("Empty League", "Terns", "xxx"));
    open_main_window(tables);

    for (const Row& row : cases) {
        SCOPED_TRACE(row.case_name);
        // A minimum left over from another case could empty the load below, so each pass starts
        // from 0 and the cases can stand in any order.
        gMinAB = 0;
        load("Harbor League");
        // Starting from 30 filled rows makes the later checks mean something: the empty result has
        // to remove six rows and blank the other 24.
        ASSERT_EQ(grid().rows(), 30);

        // A header click with the view open runs the query again.
        gMinAB = row.min_ab;
        gLeagueName = row.league;
        LISTACCOLADE();

        EXPECT_EQ(grid().rows(), 24);
        EXPECT_TRUE(grid_is_blank());
        EXPECT_EQ(frmAccolade().lblTools.caption(), "0 Player's");
        EXPECT_EQ(rsAccolade->record_count(), 0);
        // With no player the entry number never moves on from its start at 1.
        EXPECT_EQ(gRow, 1);
        EXPECT_TRUE(grid().is_visible());
    }
}

// The title is built from gLeagueName and not from the rows found, so a league with no players in
// the file still gets one.
TEST_F(LeadersFillTest, TitleIsTheUpperCasedLeague)
{
    struct Row {
        const char* league;
        const char* title;
    };
    const Row cases[] {
        { "Tellumvale League", "ACCOLADE - TELLUMVALE LEAGUE" },
        { "Mo's League", "ACCOLADE - MO'S LEAGUE" },
        { "Nowhere League", "ACCOLADE - NOWHERE LEAGUE" },
        // Every letter, not only a to z.
        { "Zo\u00eb League", "ACCOLADE - ZO\u00cb LEAGUE" },
        { "Z\u00fcrich League", "ACCOLADE - Z\u00dcRICH LEAGUE" },
    };
    open_main_window({ .brevolt = {
                player("Tellumvale League", "Hawks", "Al Abbott"),
                player("Mo's League", "O'Neil Oaks", "Ann O'Hara"),
            } });
    // LISTACCOLADE is called here without a load before it, and it throws on an order outside its
    // fixed list, so column and direction must be set first.
    gAccoladeSortColumn = "AVG";
    gSortOrder = "DESC";
    for (const Row& row : cases) {
        SCOPED_TRACE(row.league);
        gLeagueName = row.league;
        LISTACCOLADE();
        EXPECT_EQ(frmAccolade().lblHeader.caption(), row.title);
    }
    // A name with a quote in it is a name like any other.
    load("Mo's League");
    EXPECT_EQ(column(1), (Names { "Ann O'Hara" }));
    EXPECT_EQ(column(2), (Names { "O'N" }));
}

TEST_F(LeadersFillTest, EveryRunOpensTheFileAgain)
{
    open_main_window({ .brevolt = league_of(2) });
    load("Harbor League");
    const auto first_db = gDb;
    const auto first_rs = rsAccolade;

    gLeagueName = "Harbor League";
    LISTACCOLADE();

    // Both the database and the recordset must be new objects, and the new recordset must belong
    // to the new database.
    EXPECT_NE(gDb, first_db);
    EXPECT_NE(rsAccolade, first_rs);
    EXPECT_EQ(rsAccolade->database(), gDb);
}

// The query is built from the globals alone, so no file or window is needed. The league text holds
// a quote and SQL of its own, which must arrive unchanged as a parameter value.
TEST_F(LeadersFillTest, LeagueAndMinimumsAreBoundNotWrittenIntoTheQuery)
{
    gLeagueName = "Mo's League' OR 1=1 --";
    gMinAVG = 300;
    gMinSB = 7;
    gAccoladeSortColumn = "SO";
    gSortOrder = "Desc";

    const FillQuery query = accolade_query();

    EXPECT_EQ(query.sql.find("Mo"), std::string::npos);
    EXPECT_EQ(query.sql.find("300"), std::string::npos);
    // One parameter for the league and one for each of the 13 minimums, in the order of
    // kStatistics: index 1 is AVG and index 13 is SB.
    ASSERT_EQ(query.params.size(), 14u);
    EXPECT_EQ(query.params[0], db::Param { gLeagueName });
    EXPECT_EQ(query.params[1], db::Param { std::int64_t { 300 } });
    EXPECT_EQ(query.params[13], db::Param { std::int64_t { 7 } });
    // A column name cannot be bound as a parameter, so the order is the one part written into the
    // text, by way of the list of known columns. Desc in mixed case comes out as DESC.
    EXPECT_TRUE(query.sql.ends_with(" " + db::order_by_clause("SO", "DESC", pk::kStatisticColumns) + ";")) << query.sql;
}

TEST_F(LeadersFillTest, AnOrderOutsideTheFixedListIsRefusedBeforeTheGridChanges)
{
    open_main_window({ .brevolt = league_of(3) });
    load("Harbor League");

    struct Row {
        const char* column;
        const char* order;
    };
    // PLAYERNAME is a real column of the table but not one to sort by, the second entry carries
    // SQL after a valid name, and the third pairs a valid column with an unknown direction.
    for (const Row& row : { Row { "PLAYERNAME", "DESC" }, Row { "AVG; DROP TABLE BREVOLT", "DESC" },
             Row { "AVG", "DOWN" } }) {
        SCOPED_TRACE(row.column + std::string(" ") + row.order);
        gAccoladeSortColumn = row.column;
        gSortOrder = row.order;
        EXPECT_THROW(LISTACCOLADE(), db::Error);
        // The order is checked before the grid is touched, so the error leaves the earlier three
        // rows in view.
        EXPECT_EQ(column(1), (Names { "Player 1", "Player 2", "Player 3" }));
        EXPECT_TRUE(grid().is_visible());
    }
}

}
}
