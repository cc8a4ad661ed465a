// Posting the update row: Yes adds the batch to the chosen row's record and
// stores its rates, No drops it; either way the window ends idle.

#include "tests/roster/RosterActionFixture.h"

#include "platform/db/Database.h"
#include "tools/sample/SampleDatabase.h"

#include <array>
#include <string>
#include <vector>

namespace pk::roster_test {
namespace {

using sample::kAB;
using sample::kAVG;
using sample::kBB;
using sample::kDOUBLE;
using sample::kHITS;
using sample::kHOMERUN;
using sample::kOBP;
using sample::kRBI;
using sample::kRUNS;
using sample::kSB;
using sample::kSLG;
using sample::kSO;
using sample::kTRIPLE;

// The ten counters, in the order of kUpdateCounters: AB R 1B 2B 3B HR RBI SO
// BB SB.
using Batch = std::array<int, 10>;

class PostingTest : public RosterActionFixture {
protected:
    static ui::Label& label(std::size_t counter)
    {
        FrmRoster& r = frmRoster();
        ui::Label* labels[] { &r.update.lblUAB, &r.update.lblUR, &r.update.lblUH, &r.update.lblU2B, &r.update.lblU3B, &r.update.lblUHR, &r.update.lblURBI, &r.update.lblUSO, &r.update.lblUBB, &r.update.lblUSB };
        return *labels[counter];
    }

    // Enters the batch on the row of grid row `row`: Update Player, the at
    // bats first, then every other counter by tens and ones.
    void enter(int row, const Batch& batch)
    {
        act(row, "mnuUplayer");
        for (std::size_t i = 0; i < batch.size(); ++i) {
            for (int left = batch[i]; left > 0;) {
                const bool ten = left >= 10;
                driver.click(label(i), ui::LeftButton, ten ? ui::ShiftMask : 0);
                left -= ten ? 10 : 1;
            }
        }
    }

    void confirm(bool yes)
    {
        driver.click(frmRoster().update.btnCancel);
        driver.click(yes ? frmRoster().btnYes : frmRoster().btnNo);
    }

    void post(int row, const Batch& batch)
    {
        enter(row, batch);
        confirm(true);
    }

    static void expect_idle()
    {
        FrmRoster& r = frmRoster();
        EXPECT_FALSE(r.picSure.is_visible());
        EXPECT_EQ(r.picUpdate.back_colour(), ui::colour::LightGrey);
        EXPECT_FALSE(r.picUpdate.is_enabled());
        EXPECT_TRUE(r.grdRoster.is_visible());
        EXPECT_TRUE(r.grdRoster.is_enabled());
        EXPECT_EQ(r.grdRoster.height(), 2520);
        EXPECT_EQ(r.grdRoster.left(), 0);
        EXPECT_EQ(r.grdRoster.top(), 0);
        EXPECT_EQ(r.grdRoster.fore_colour(), ui::colour::DarkGreen);
        EXPECT_EQ(r.lblH.caption(), "H");
        EXPECT_EQ(r.lblH.left(), 3780);
        for (std::size_t i = 0; i < kUpdateCounters.size(); ++i)
            EXPECT_EQ(r.update.count(static_cast<Counter>(i)), 0);
    }
};

TEST_F(PostingTest, YesAddsTheBatchAndStoresTheRates)
{
    struct Case {
        const char* name;
        Numbers before; // AVG SLG OBP AB RUNS HITS DOUBLE TRIPLE HOMERUN RBI SO BB SB
        Batch batch;    // AB R 1B 2B 3B HR RBI SO BB SB
        Numbers after;
        const char* shown_avg; // the roster's AVG cell afterwards
        const char* shown_slg;
    };
    const Case cases[] {
        { "three at bats and a single on a fresh record", {}, { 3, 0, 1 },
            { 333, 333, 333, 3, 0, 1 }, ".333", ".333" },
        { "added to the stored counts", { 300, 300, 300, 10, 0, 3 }, { 6, 0, 2 },
            { 312, 312, 312, 16, 0, 5 }, ".312", ".312" },
        // The row showed .188; the stored rate drops the fraction.
        { "three singles in sixteen", {}, { 16, 0, 3 }, { 187, 187, 187, 16, 0, 3 }, ".187", ".187" },
        // 201 / 100 exactly, where a floating-point quotient falls short.
        { "201 total bases in 100 at bats", {}, { 100, 0, 1, 0, 0, 50 },
            { 510, 2010, 510, 100, 0, 51, 0, 0, 50 }, ".510", "2.010" },
        { "a rate under ten thousandths", {}, { 150, 0, 1 }, { 6, 6, 6, 150, 0, 1 }, ".006", ".006" },
        // No at bats after the addition: the stored rates stay.
        { "walks alone", { 123, 456, 789 }, { 0, 0, 0, 0, 0, 0, 0, 0, 4 },
            { 123, 456, 789, 0, 0, 0, 0, 0, 0, 0, 0, 4 }, ".123", ".456" },
        { "every counter to its own field, HITS to all hits", { 300, 400, 350, 10, 1, 3, 1, 0, 0, 2, 3, 1, 0 },
            { 10, 2, 1, 2, 1, 1, 3, 1, 2, 1 },
            // 8 hits (3 + 5) in 20; OBP 11 / 23; bases: 3 singles, 3
            // doubles, 1 triple, 1 home run = 3 + 6 + 3 + 4 = 16 over 20.
            { 400, 800, 478, 20, 3, 8, 3, 1, 1, 5, 4, 3, 1 }, ".400", ".800" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_main_window({ .brevolt = {
                               { "Alpha League", "Hawks", "Al", c.before },
                               { "Alpha League", "Hawks", "xxx" },
                           } });
        load(1, "Alpha League", "Hawks");
        post(0, c.batch);
        EXPECT_EQ(rows("BREVOLT")[0].numbers, c.after);
        EXPECT_EQ(frmRoster().grdRoster.cell(0, 3), c.shown_avg);
        EXPECT_EQ(frmRoster().grdRoster.cell(0, 4), c.shown_slg);
        EXPECT_EQ(rows("BREVOLT")[1].numbers, Numbers {});
        expect_idle();
        end_run();
    }
}

TEST_F(PostingTest, HitsBeyondTheAtBatsStoreRatesAboveOne)
{
    open_main_window({ .brevolt = { { "Alpha League", "Hawks", "Al" } } });
    load(1, "Alpha League", "Hawks");
    enter(0, { 3, 0, 3 });
    driver.click(frmRoster().update.lblUAB, ui::RightButton);
    EXPECT_EQ(frmRoster().update.lblUAVG.caption(), "1.500");
    confirm(true);
    EXPECT_EQ(rows("BREVOLT")[0].number(kAVG), 1500);
    EXPECT_EQ(rows("BREVOLT")[0].number(kAB), 2);
    EXPECT_EQ(frmRoster().grdRoster.cell(0, 3), "1.500");
}

// Names repeat across leagues, teams and lines: the batch goes into the
// record of the line that was picked, and into no other. The lines are
// ordered by AVG, best first.
TEST_F(PostingTest, EachLinePostsIntoItsOwnRecord)
{
    const auto line = [](const char* league, const char* team, const char* player, std::int16_t avg) {
        return sample::Row { league, team, player, { avg, avg, avg } };
    };
    struct Case {
        const char* name;
        int mode;
        const char* table;
        std::vector<sample::Row> rows;
        int picked;  // the roster line posted on
        int changed; // the row of the table that must get the batch
    };
    // League building lists the Hawks of both leagues under one title.
    const std::vector<sample::Row> league_building {
        line("Beta League", "Hawks", "O'Neil", 100),
        line("Alpha League", "Hawks", "O'Neil", 200),
        line("Alpha League", "Owls", "O'Neil", 250),
        line("Alpha League", "Hawks", "Bo", 300),
    };
    // The coach team Hawks in Alpha League; another coach team of the same
    // league has an O'Neil too, first in table order; and a duplicate line.
    const std::vector<sample::Row> coach {
        line("Alpha League", "Owls", "O'Neil", 0),
        line("Alpha League", "Hawks", "O'Neil", 200),
        line("Alpha League", "Hawks", "O'Neil", 100),
        line("Alpha League", "Hawks", "Bo", 300),
    };
    // Two lines of one player in one league, with two teams.
    const std::vector<sample::Row> career {
        line("Alpha League", "Hawks", "O'Neil", 100),
        line("Alpha League", "Owls", "O'Neil", 200),
        line("Beta League", "Rays", "O'Neil", 300),
    };
    const Case cases[] {
        { "a same-named team of another league", 1, "BREVOLT", league_building, 2, 0 },
        { "the team of the league on view", 1, "BREVOLT", league_building, 1, 1 },
        { "coach team, first of two duplicates", 2, "COACH", coach, 1, 1 },
        { "coach team, second of two duplicates", 2, "COACH", coach, 2, 2 },
        { "career, the league's second team", 3, "PLAYER", career, 1, 1 },
        { "career, the league's first team", 3, "PLAYER", career, 2, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sample::Tables tables;
        (c.mode == 1 ? tables.brevolt : c.mode == 2 ? tables.coach : tables.player) = c.rows;
        open_main_window(tables);
        load(c.mode, "Alpha League", "Hawks", "O'Neil");
        post(c.picked, { 2, 0, 1 });

        const std::vector<sample::Row> now = rows(c.table);
        for (int i = 0; i < static_cast<int>(now.size()); ++i)
            EXPECT_EQ(now[static_cast<std::size_t>(i)].number(kAB), i == c.changed ? 2 : 0) << "row " << i;
        EXPECT_EQ(driver.beeps(), 0);
        end_run();
    }
}

TEST_F(PostingTest, AfterYesTheRosterIsOrderedByAVGInTheLastDirection)
{
    open_main_window({ .brevolt = {
                           { "Alpha League", "Hawks", "Al", { 300, 300, 300, 10, 0, 3, 0, 0, 5 } },
                           { "Alpha League", "Hawks", "Bo", { 200, 200, 200, 10, 0, 2, 0, 0, 1 } },
                       } });
    load(1, "Alpha League", "Hawks");
    driver.click(frmRoster().lblHR, ui::RightButton);
    ASSERT_EQ(column(1), (Names { "Bo", "Al" }));
    const std::string help = frmRoster().lblHelp.caption();

    // Bo: 3 hits in 10 + 2 = .250, still below Al.
    post(0, { 2, 0, 1 });
    EXPECT_EQ(gSortColumn, "AVG");
    EXPECT_EQ(gSortOrder, "ASC");
    EXPECT_EQ(column(1), (Names { "Bo", "Al" }));
    EXPECT_EQ(column(3), (Names { ".250", ".300" }));
    EXPECT_EQ(frmRoster().lblHR.fore_colour(), ui::colour::LightYellow);
    EXPECT_EQ(frmRoster().lblHelp.caption(), help);
    EXPECT_EQ(frmRoster().update.lblUPlayer.caption(), "Player Name");
    EXPECT_EQ(frmRoster().update.lblUAB.caption(), "0");
    EXPECT_EQ(frmRoster().update.lblUAVG.caption(), ".000");
}

TEST_F(PostingTest, NoDropsTheBatch)
{
    open_main_window({ .brevolt = { { "Alpha League", "Hawks", "Al", { 300, 300, 300, 10, 0, 3 } } } });
    load(1, "Alpha League", "Hawks");
    const std::vector<sample::Row> before = rows("BREVOLT");
    enter(0, { 4, 1, 2 });
    confirm(false);

    EXPECT_EQ(rows("BREVOLT"), before);
    expect_idle();
    FrmRoster& r = frmRoster();
    EXPECT_TRUE(r.is_enabled());
    // The row keeps what was entered on its grey ground, until the next
    // Update Player.
    EXPECT_EQ(r.update.lblUPlayer.caption(), "Al");
    EXPECT_EQ(r.update.lblUAB.caption(), "4");
    EXPECT_EQ(r.update.lblUAVG.caption(), ".500");
    act(0, "mnuUplayer");
    EXPECT_EQ(r.update.lblUAB.caption(), "0");
    EXPECT_EQ(r.update.lblUAVG.caption(), ".000");
}

// Yes writes the whole batch or nothing: a record gone meanwhile, a count or
// a rate past the 16-bit range is refused with a beep and a word on the help
// line, and the row ends idle. A total of exactly 32767 is posted.
TEST_F(PostingTest, YesWritesTheWholeBatchOrNothing)
{
    struct Case {
        const char* name;
        Numbers stored;
        Batch batch;
        bool removed_meanwhile;
        const char* refusal; // nullptr: posted
    };
    const Case cases[] {
        { "record removed by another program", {}, { 2, 0, 1 }, true, "That entry is no longer in the file: nothing was posted" },
        { "at bats to 32768", { 0, 0, 0, 32766 }, { 2, 0, 1 }, false, "A total would pass 32767: nothing was posted" },
        { "at bats to exactly 32767", { 0, 0, 0, 32765 }, { 2, 0, 1 }, false, nullptr },
        // 40 stored hits in one at bat: an AVG of 40.000.
        { "a rate past 32.767", { 0, 0, 0, 1, 0, 40 }, { 0, 0, 0, 0, 0, 0, 0, 0, 1 }, false, "A rate would pass 32.767: nothing was posted" },
        { "a rate of exactly 32.767", { 0, 0, 0, 1000, 0, 32767 }, { 0, 0, 0, 0, 0, 0, 0, 0, 1 }, false, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_main_window({ .brevolt = {
                               { "Alpha League", "Hawks", "Al", c.stored },
                               { "Alpha League", "Owls", "Cy" },
                           } });
        load(1, "Alpha League", "Hawks");
        enter(0, c.batch);
        if (c.removed_meanwhile)
            db::Database::open(database_path().string())->execute("DELETE FROM BREVOLT WHERE PLAYERNAME = 'Al';");
        const std::vector<sample::Row> before = rows("BREVOLT");
        const std::string help = frmRoster().lblHelp.caption();
        const int beeps = driver.beeps();
        confirm(true);
        if (c.refusal) {
            EXPECT_EQ(rows("BREVOLT"), before);
            EXPECT_EQ(driver.beeps() - beeps, 1);
            EXPECT_EQ(frmRoster().lblHelp.caption(), c.refusal);
        } else {
            EXPECT_NE(rows("BREVOLT"), before);
            EXPECT_EQ(driver.beeps(), beeps);
            EXPECT_EQ(frmRoster().lblHelp.caption(), help);
        }
        expect_idle();
        EXPECT_EQ(frmRoster().update.lblUPlayer.caption(), "Player Name");
        end_run();
    }
}

}
}
