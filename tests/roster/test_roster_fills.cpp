// The roster fills as the roster window shows them: grid rows and their
// growth, entry numbers, the rows each mode selects and its order, the cells
// of a row, the totals and the team rates with the text of a team SLG of one
// or more, and LISTPLAYER's refusal.

#include "data/Statistics.h"
#include "tests/roster/RosterFixture.h"

#include "platform/db/Database.h"
#include "platform/db/OrderBy.h"
#include "platform/ui/ComboBox.h"
#include "roster/FrmTools.h"
#include "roster/RosterFills.h"
#include "shell/FrmSide.h"
#include "shell/FrmTeamRoster.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace pk::roster_test {
namespace {

// These tests drive the roster window itself: each writes its sample rows to the database, runs a
// fill and then reads back the grid, the labels and the global variables. The fills take no direct
// input about what to select. Mode, league, team, player and order travel through globals such as
// gMode and gSortColumn, so these must be set before a fill runs. A test that opens the main
// window afresh in a loop calls end_run() at the end of each pass. The last fixture damages the
// database file on purpose, to watch a fill stop half-way.
class RosterFillTest : public RosterFixture { };

TEST_F(RosterFillTest, GridGrowsPastThirteenEntriesAndShrinksBackEmptied)
{
    struct Step {
        int entries;
        int grid_rows;
    };
    // One after the other on the same window, so each fill starts from the
    // grid the one before left.
    const Step steps[] { { 13, 13 }, { 14, 14 }, { 2, 13 }, { 20, 20 }, { 0, 13 } };
    // One team of each size, "Hawks 13" to "Hawks 0", each with its
    // placeholder row.
    const auto team = [](const Step& step) { return "Hawks " + std::to_string(step.entries); };
    std::vector<sample::Row> rows;
    for (const Step& step : steps) {
        for (sample::Row row : hawks(step.entries)) {
            row.team = team(step);
            rows.push_back(row);
        }
        rows.push_back({ "Alpha League", team(step), "xxx" });
    }
    open_main_window({ .brevolt = rows });
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.entries) + " entries");
        load(1, "Alpha League", team(step));

        const FrmRoster& roster = frmRoster();
        EXPECT_EQ(roster.grdRoster.rows(), step.grid_rows);
        EXPECT_EQ(gRow, step.entries + 1);
        EXPECT_EQ(column(1).size(), static_cast<std::size_t>(step.entries));
        EXPECT_TRUE(empty_from(step.entries));
        EXPECT_EQ(roster.lblTotals.caption(), std::to_string(step.entries) + " Player's");
        EXPECT_EQ(roster.grdRoster.col_width(1), 1400);
        EXPECT_EQ(roster.grdRoster.col_alignment(15), ui::Alignment::Centre);
    }
}

TEST_F(RosterFillTest, EntryNumbersHaveTwoDigitsFromOne)
{
    open_main_window({ .brevolt = hawks(14) });
    load(1, "Alpha League", "Hawks");
    EXPECT_EQ(column(0), (Names { "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14" }));
    // The current cell is the last one written.
    EXPECT_EQ(frmRoster().grdRoster.row(), 13);
    // The grid counts from zero, so the 14th entry is row 13, and column 15 is the last of the 16
    // columns.
    EXPECT_EQ(frmRoster().grdRoster.col(), 15);
}

TEST_F(RosterFillTest, PlaceholderOnlyTeamShowsAnEmptyRoster)
{
    open_main_window({ .brevolt = { { "Alpha League", "Owls", "xxx", { 500, 500, 500, 10, 1, 5 } }, { "Alpha League", "Hawks", "Al", { 0, 0, 0, 4 } } } });
    load(1, "Alpha League", "Owls");
    // What the fill leaves alone shows only on texts it did not write: the
    // chooser sets the team rates to ".000" before every load, so they are
    // set here between the load and a fill of its own, which no user path
    // does.
    FrmRoster& roster = frmRoster();
    roster.lblTAVG.set_caption(".123");
    roster.lblTOBP.set_caption(".456");
    roster.lblTSLG.set_caption(".789");
    roster.lblTAB.set_caption("77");
    roster.grdRoster.hide();
    roster.set_mouse_pointer(ui::MousePointer::Hourglass);
    fill_roster_of_mode();
    app.run_posted();

    EXPECT_EQ(roster.grdRoster.rows(), 13);
    EXPECT_TRUE(empty_from(0));
    EXPECT_EQ(gRow, 1);
    EXPECT_EQ(roster.lblTotals.caption(), "0 Player's");
    EXPECT_EQ(roster.lblHeader.caption(), "ALPHA LEAGUE - OWLS");
    // No rates are worked out and no count is added: nothing an earlier
    // fill wrote is left standing.
    EXPECT_EQ(roster.lblTAVG.caption(), ".000");
    EXPECT_EQ(roster.lblTOBP.caption(), ".000");
    EXPECT_EQ(roster.lblTSLG.caption(), ".000");
    EXPECT_EQ(roster.lblTAB.caption(), "0");
    EXPECT_EQ(roster.grdRoster.row(), 12);
    EXPECT_EQ(roster.grdRoster.col(), 15);
    EXPECT_TRUE(roster.grdRoster.is_visible());
    EXPECT_EQ(roster.mouse_pointer(), ui::MousePointer::Arrow);
}

// A roster opened from the roster tools' Change goes through no chooser
// reset: what its fill cannot work out must not show the totals and rates
// of the roster on view before it.
TEST_F(RosterFillTest, AnotherLeaguesRosterShowsNoTotalsOfTheOneBefore)
{
    struct Case {
        const char* what;
        const char* league;
        const char* counts[10];
        const char* avg;
        const char* obp;
    };
    // AB RUNS HITS DOUBLE TRIPLE HOMERUN RBI SO BB SB
    const Case cases[] {
        { "only the placeholder", "Beta League", { "0", "0", "0", "0", "0", "0", "0", "0", "0", "0" }, ".000", ".000" },
        { "at bats and walks, no hits", "Gamma League", { "10", "0", "0", "0", "0", "0", "0", "0", "3", "0" }, ".000", ".230" },
        { "walks only", "Delta League", { "0", "0", "0", "0", "0", "0", "0", "0", "3", "0" }, ".000", ".000" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart({ .coach = {
                      { "Alpha League", "Night Owls", "Flo Fox", { 400, 700, 500, 20, 5, 8, 2, 1, 1, 6, 3, 4, 2 } },
                      { "Beta League", "Night Owls", "xxx" },
                      { "Gamma League", "Night Owls", "Gus Gray", { 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 3 } },
                      { "Delta League", "Night Owls", "Dot Dee", { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3 } },
                  } });
        load(2, "Alpha League", "Night Owls");
        FrmRoster& roster = frmRoster();
        ASSERT_EQ(roster.lblTAB.caption(), "20");
        ASSERT_EQ(roster.lblTAVG.caption(), ".400");

        driver.click(roster.lblTools);
        driver.click(frmTools().picT3, ui::LeftButton, 0, ui::Point { 300, 30 });
        pick(frmTeamRoster().cmbSelect, c.league);
        driver.click(frmTeamRoster().btnStar);
        app.run_posted();

        ASSERT_TRUE(roster.is_visible());
        for (std::size_t i = 0; i < kCountStatistics; ++i)
            EXPECT_EQ(roster.total(kFirstCountStatistic + i).caption(), c.counts[i]) << kStatistics[kFirstCountStatistic + i].header;
        EXPECT_EQ(roster.lblTAVG.caption(), c.avg);
        EXPECT_EQ(roster.lblTOBP.caption(), c.obp);
        EXPECT_EQ(roster.lblTSLG.caption(), ".000");
    }
}

TEST_F(RosterFillTest, EachModeSelectsItsRowsInTheOrderAsked)
{
    // Rates and counts: AVG SLG OBP AB RUNS HITS ...
    const sample::Tables tables {
        .brevolt = {
            { "Alpha League", "Hawks", "Al Abbott", { 300, 0, 0, 10, 1 } },
            { "Beta League", "Hawks", "Bo Baker", { 450, 0, 0, 20, 3 } },
            { "Alpha League", "Owls", "Cy Cole", { 999, 0, 0, 30, 9 } },
            { "Beta League", "Hawks", "xxx" },
            { "Gamma League", "hawks", "Di Dunn", { 100, 0, 0, 40, 2 } },
            { "Beta League", "O'Neil Oaks", "Ed O'Hara", { 250, 0, 0, 5, 0 } },
        },
        .coach = {
            { "Harbor League", "Night Owls", "Flo Fox", { 250, 0, 0, 8, 4 } },
            { "Zephyr League", "Night Owls", "Fay Fry", { 900, 0, 0, 6, 1 } },
            { "Harbor League", "Night Owls", "Gus Grant", { 500, 0, 0, 6, 2 } },
            { "Harbor League", "Night Owls", "xxx" },
            { "Harbor League", "Tellumvale Software", "Hal Hunt", { 800, 0, 0, 1, 1 } },
        },
        .player = {
            { "Harbor League", "Gulls", "Gil Gray", { 300, 0, 0, 10, 5 } },
            { "Zephyr League", "Rays", "Mo Moss", { 700, 0, 0, 10, 1 } },
            { "Zephyr League", "Rays", "Gil Gray", { 450, 0, 0, 10, 2 } },
            { "Delta League", "Docks", "Gil Gray", { 100, 0, 0, 10, 9 } },
            { "Omega League", "Rays", "xxx", { 999, 0, 0, 10, 1 } },
            { "Zephyr League", "Rays", "Ned Null", { 100, 0, 0, 10, 1 } },
            { "Omega League", "", "Ned Null", { 900, 0, 0, 10, 1 } },
        },
    };
    struct Case {
        const char* what;
        int mode;
        const char* league;
        const char* team;
        const char* player;
        const char* column;
        const char* order;
        Names names;
        Names teams;
        const char* count;
    };
    const Case cases[] {
        // By team name alone, across leagues, letter case counted.
        { "league by AVG", 1, "Alpha League", "Hawks", "", "AVG", "DESC", { "Bo Baker", "Al Abbott" }, { "HAW", "HAW" }, "2 Player's" },
        { "league by AVG, worst first", 1, "Alpha League", "Hawks", "", "AVG", "ASC", { "Al Abbott", "Bo Baker" }, { "HAW", "HAW" }, "2 Player's" },
        { "quoted team", 1, "Beta League", "O'Neil Oaks", "", "AVG", "DESC", { "Ed O'Hara" }, { "O'N" }, "1 Player's" },
        { "coach team in one league", 2, "Harbor League", "Night Owls", "", "AVG", "DESC", { "Gus Grant", "Flo Fox" }, { "NIG", "NIG" }, "2 Player's" },
        { "coach team by runs", 2, "Harbor League", "Night Owls", "", "RUNS", "DESC", { "Flo Fox", "Gus Grant" }, { "NIG", "NIG" }, "2 Player's" },
        // The player's leagues, in the order of the whole table.
        { "player by AVG", 3, "", "", "Gil Gray", "AVG", "DESC", { "Zephyr League", "Harbor League", "Delta League" }, { "RAY", "GUL", "DOC" }, "3 League's" },
        { "player by runs, worst first", 3, "", "", "Gil Gray", "RUNS", "ASC", { "Zephyr League", "Harbor League", "Delta League" }, { "RAY", "GUL", "DOC" }, "3 League's" },
        { "player by runs", 3, "", "", "Gil Gray", "RUNS", "DESC", { "Delta League", "Harbor League", "Zephyr League" }, { "DOC", "GUL", "RAY" }, "3 League's" },
        // A line without a team first: no abbreviation is left from the fill
        // before.
        { "player with a line without a team", 3, "", "", "Ned Null", "AVG", "DESC", { "Omega League", "Zephyr League" }, { "", "RAY" }, "2 League's" },
    };
    open_main_window(tables);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fill itself in every order, worst first included, which a load
        // never asks for: the state a load and a header press leave, set here.
        gMode = static_cast<std::int16_t>(c.mode);
        gLeagueName = c.league;
        gTeamName = c.team;
        gPlayerName = c.player;
        gSortColumn = c.column;
        gSortOrder = c.order;
        fill_roster_of_mode();
        EXPECT_EQ(column(1), c.names);
        EXPECT_EQ(column(2), c.teams);
        EXPECT_EQ(frmRoster().lblTotals.caption(), c.count);
    }
}

TEST_F(RosterFillTest, RowShowsFormattedRatesAndStoredCounts)
{
    // The three rates differ in length to exercise the formatting: 300 becomes .300, 1500 passes
    // one whole and becomes 1.500, and 45 needs a leading zero to become .045.
    open_main_window({ .brevolt = { { "Alpha League", "Hawks", "Al Abbott", { 300, 1500, 45, 10, 2, 3, 1, 0, 1, 4, 5, 6, 7 } } } });
    load(1, "Alpha League", "Hawks");
    const ui::Grid& grid = frmRoster().grdRoster;
    Names cells;
    for (int col = 0; col < 16; ++col)
        cells.push_back(grid.cell(0, col));
    EXPECT_EQ(cells, (Names { "01", "Al Abbott", "HAW", ".300", "1.500", ".045", "10", "2", "3", "1", "0", "1", "4", "5", "6", "7" }));
    EXPECT_EQ(gTeamAbbrev, "HAW");
    // The value left behind is the SLG rate of 1500, not the 45 of OBP, although OBP stands in the
    // later column.
    EXPECT_EQ(gRateTmp, 1500);
}

TEST_F(RosterFillTest, TeamRatesAreCutToWholeThousandths)
{
    struct Case {
        const char* what;
        std::vector<Numbers> players;
        const char* avg;
        const char* slg;
        const char* obp;
    };
    // AVG SLG OBP AB RUNS HITS DOUBLE TRIPLE HOMERUN RBI SO BB SB
    const Case cases[] {
        { "one home run in three hits", { { 300, 600, 300, 10, 0, 3, 0, 0, 1 } }, ".300", ".600", ".300" },
        { "0.0952 cut, not rounded", { { 0, 0, 0, 100, 0, 5, 0, 0, 0, 0, 0, 5 } }, ".050", ".050", ".095" },
        { "SLG of exactly 3", { { 0, 0, 0, 10, 0, 9, 0, 0, 7 } }, ".900", "3", ".900" },
        { "SLG of 1.25", { { 0, 0, 0, 4, 0, 4, 1 } }, "1.000", "1.25", "1.000" },
        { "SLG of 1.2345 cut after five characters", { { 0, 0, 0, 2000, 0, 1500, 969 } }, ".750", "1.234", ".750" },
        { "totals of two rows", { { 0, 0, 0, 5, 0, 2 }, { 0, 0, 0, 5, 0, 1, 0, 0, 1 } }, ".300", ".600", ".300" },
        { "no hits: OBP of the walks", { { 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 3 } }, ".000", ".000", ".230" },
        { "no hits and no walks", { { 0, 0, 0, 10 } }, ".000", ".000", ".000" },
        { "walks without at bats: no rate", { { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3 } }, ".000", ".000", ".000" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<sample::Row> rows;
        for (const Numbers& numbers : c.players)
            rows.push_back({ "Alpha League", "Hawks", "Player " + std::to_string(rows.size()), numbers });
        open_main_window({ .brevolt = rows });
        load(1, "Alpha League", "Hawks");
        // What the labels showed before the fill, as after a refill of a
        // roster whose rates were worked out: a rate the fill cannot work out
        // reads ".000" all the same.
        FrmRoster& roster = frmRoster();
        for (ui::Label* label : { &roster.lblTAVG, &roster.lblTSLG, &roster.lblTOBP })
            label->set_caption("kept");
        fill_roster_of_mode();
        app.run_posted();
        EXPECT_EQ(roster.lblTAVG.caption(), c.avg);
        EXPECT_EQ(roster.lblTSLG.caption(), c.slg);
        EXPECT_EQ(roster.lblTOBP.caption(), c.obp);
        end_run();
    }
}

TEST_F(RosterFillTest, TotalsPassTheSixteenBitRange)
{
    // Each stored count fits in a signed 16-bit number, but the sums do not: 30000 + 30000 = 60000
    // at bats, 32767 + 32767 = 65534 runs, and 32767 + 1 = 32768 stolen bases, just one past the
    // limit. AVG must use the wide sum too: 30000 / 60000 = .500.
    open_main_window({ .brevolt = {
               { "Alpha League", "Hawks", "Al", { 0, 0, 0, 30000, 32767, 20000, 0, 0, 0, 0, 0, 0, 32767 } },
               { "Alpha League", "Hawks", "Bo", { 0, 0, 0, 30000, 32767, 10000, 0, 0, 0, 0, 0, 0, 1 } },
           } });
    load(1, "Alpha League", "Hawks");
    const FrmRoster& roster = frmRoster();
    EXPECT_EQ(roster.lblTAB.caption(), "60000");
    EXPECT_EQ(roster.lblTR.caption(), "65534");
    EXPECT_EQ(roster.lblTH.caption(), "30000");
    EXPECT_EQ(roster.lblTSB.caption(), "32768");
    EXPECT_EQ(roster.lblTAVG.caption(), ".500");
}

// A PLAYER table whose rows, walked in AVG order through an index, lead into
// a page of the file that is broken: the walk fails part-way, after the rows
// the record set read when it opened.
class PlayerRefusalTest : public RosterFixture {
protected:
    static constexpr int kLines = 900;

    void write_broken_file()
    {
        std::vector<sample::Row> rows;
        for (int i = 0; i < kLines; ++i) {
            char league[16];
            std::snprintf(league, sizeof league, "Lg-%04d", i);
            const auto avg = static_cast<std::int16_t>(kLines - i);
            rows.push_back({ league, "Rays", "Gil Gray", { avg, 0, 0, 1, 1 } });
        }
        open_main_window({ .player = rows });
        // An index on AVG as the fill orders by it: the walk reads the rows
        // through it, one by one.
        db::Database::open(database_path().string())
            ->execute("CREATE INDEX PLAYER_AVG ON PLAYER (" + db::shown_number("AVG", pk::kStatisticColumns) + ");");

        std::fstream file(database_path(), std::ios::in | std::ios::out | std::ios::binary);
        const std::string bytes { std::istreambuf_iterator<char>(file), {} };
        const std::size_t page_size = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
        const std::size_t at = bytes.find("Lg-0700");
        ASSERT_NE(at, std::string::npos);
        // The page's kind byte: no b-tree page has kind 0.
        file.clear();
        file.seekp(static_cast<std::streamoff>(at - at % page_size));
        file.put('\0');
    }
};

TEST_F(PlayerRefusalTest, FailedWalkStopsBeepsAndEmptiesTheChoosersBox)
{
    struct Case {
        bool box_enabled;
        bool focused;
    };
    const Case cases[] { { true, true }, { false, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box_enabled ? "box enabled" : "box disabled");
        write_broken_file();
        FrmSide& side = frmSide();
        side.show();
        side.cmbSelect.set_text("Gil Gray");
        side.cmbSelect.set_enabled(c.box_enabled);
        app.run_posted();
        // A refill of the roster on view, as a header release runs it.
        gMode = 3;
        gPlayerName = "Gil Gray";
        gSortColumn = "AVG";
        gSortOrder = "DESC";
        frmRoster().show();
        app.run_posted();
        frmRoster().grdRoster.hide();
        const int beeps = driver.beeps();

        LISTPLAYER();
        app.run_posted();

        EXPECT_EQ(driver.beeps(), beeps + 1);
        EXPECT_EQ(side.cmbSelect.text(), "");
        EXPECT_EQ(side.cmbSelect.has_focus(), c.focused);
        // What was written stays: the rows before the broken page.
        const int shown = gRow - 1;
        EXPECT_GT(shown, 256);
        EXPECT_LT(shown, 700);
        EXPECT_EQ(frmRoster().grdRoster.cell(shown - 1, 0), std::to_string(shown));
        EXPECT_TRUE(empty_from(shown));
        EXPECT_EQ(frmRoster().grdRoster.rows(), shown) << "as many rows as entries written";
        EXPECT_EQ(frmRoster().lblTAB.caption(), std::to_string(shown));
        // The grid stays as it was: hidden.
        EXPECT_FALSE(frmRoster().grdRoster.is_visible());

        end_run();
    }
}

TEST(TeamRates, SluggingTextAtOneOrMore)
{
    struct Case {
        std::int64_t total_bases;
        std::int64_t at_bats;
        const char* text;
    };
    const Case cases[] {
        { 5, 4, "1.25" },
        { 2469, 2000, "1.234" },
        { 30, 10, "3" },
        { 10, 10, "1" },
        { 10, 3, "3.333" },
        { 100, 8, "12.5" },
        { 100, 7, "14.28" },
        { 2000, 1999, "1.000" }, // 1.0005: cut after five characters
        { 2469, 2, "1234." },    // 1234.5: the point is the fifth character
        { 24691, 2, "12345" },
        // Below 1: FormatRate of the whole thousandths.
        { 6, 10, ".600" },
        { 5, 100, ".050" },
        { 0, 10, ".000" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(team_slg_text(c.total_bases, c.at_bats), c.text) << c.total_bases << "/" << c.at_bats;
}

}
}
