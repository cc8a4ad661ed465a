// The update row: Update Player turns it on for the chosen name, the click
// counters step by their rules, the live rates follow the entered counts,
// and ">" asks for confirmation.

#include "tests/roster/RosterActionFixture.h"

#include "roster/FrmTools.h"

#include <string>
#include <vector>

namespace pk::roster_test {
namespace {

constexpr int L = ui::LeftButton;
constexpr int R = ui::RightButton;
constexpr int M = ui::MiddleButton;
constexpr int Shift = ui::ShiftMask;
// Modifiers are bits passed as one value, so they combine with |, as Ctrl | Shift does in the
// counter cases.
constexpr int Ctrl = 2;
constexpr int Alt = 4;

class UpdateRowTest : public RosterActionFixture {
protected:
    void SetUp() override
    {
        RosterActionFixture::SetUp();
        open_main_window({ .brevolt = {
                               { "Alpha League", "Hawks", "Al", { 300, 300, 300, 10, 1, 3 } },
                               { "Alpha League", "Hawks", "Bo", { 200, 200, 200, 10, 1, 2 } },
                           } });
        load(1, "Alpha League", "Hawks");
        act(0, "mnuUplayer");
    }

    static ui::Label& label(Counter counter)
    {
        FrmRoster& r = frmRoster();
        // The Counter's value is the index here, so this order must match the enum's. A counter
        // added to the enum needs its label at the same place, or the clicks and captions of the
        // ones after it go to the wrong label.
        ui::Label* labels[] { &r.update.lblUAB, &r.update.lblUR, &r.update.lblUH, &r.update.lblU2B, &r.update.lblU3B, &r.update.lblUHR, &r.update.lblURBI, &r.update.lblUSO, &r.update.lblUBB, &r.update.lblUSB };
        return *labels[counter];
    }

    void click(Counter counter, int button, int shift = 0) { driver.click(label(counter), button, shift); }

    // Brings a counter up from 0 to `value` by tens, then by ones.
    void reach(Counter counter, int value)
    {
        // 998 takes 99 Shift clicks and 8 plain ones. A refused click goes unnoticed here, so the
        // at bats must be entered before any hits they have to cover.
        for (; value >= 10; value -= 10)
            click(counter, L, Shift);
        for (; value > 0; --value)
            click(counter, L);
    }

    // A fresh row as the user gets one: ">", No, and Update Player again.
    void fresh_row()
    {
        // The order matters: ">" brings up the question that No answers, and No drops the batch.
        // The counters are then back at 0, which reach() relies on.
        driver.click(frmRoster().update.btnCancel);
        driver.click(frmRoster().btnNo);
        act(0, "mnuUplayer");
    }

    // Reads what the user sees; the tests compare it with update.count() separately, since the
    // caption and the count could drift apart.
    static std::string shown(Counter counter) { return label(counter).caption(); }
    static std::vector<std::string> rates()
    {
        // The order is average, on-base, slugging, so rates()[0] is the average.
        const FrmRoster& r = frmRoster();
        return { r.update.lblUAVG.caption(), r.update.lblUOBP.caption(), r.update.lblUSLG.caption() };
    }
};

TEST_F(UpdateRowTest, UpdatePlayerTurnsTheRowOnForTheChosenName)
{
    FrmRoster& r = frmRoster();
    EXPECT_EQ(r.update.lblUPlayer.caption(), column(1)[0]);
    EXPECT_EQ(rates(), (std::vector<std::string> { ".000", ".000", ".000" }));
    for (std::size_t i = 0; i < kUpdateCounters.size(); ++i)
        EXPECT_EQ(shown(static_cast<Counter>(i)), "0");
    // While the row is on, the hits heading reads "1B" and sits 15 twips further left, 3765
    // instead of 3780, because singles are entered here and not total hits.
    EXPECT_EQ(r.lblH.caption(), "1B");
    EXPECT_EQ(r.lblH.left(), 3765);
    EXPECT_EQ(r.grdRoster.fore_colour(), ui::colour::Grey);
    EXPECT_FALSE(r.grdRoster.is_enabled());
    EXPECT_EQ(r.picUpdate.back_colour(), ui::colour::LightYellow);
    EXPECT_TRUE(r.picUpdate.is_enabled());

    // No new pick while the row is on.
    host.close_popup();
    // With the earlier popup closed, a popup found after this pick could only come from the pick
    // itself.
    pick(1);
    EXPECT_EQ(open_popup(), nullptr);
}

TEST_F(UpdateRowTest, PlainCountersStepWithinZeroTo999)
{
    struct Case {
        int from;
        int button;
        int shift;
        int to;
        bool beeps;
    };
    // A step that does not fit is refused whole, with one beep, and never cut down to the limit.
    // Ones go up to 999, but a Shift step must end below it: 988 becomes 998, while 989 stays.
    // Downwards, 10 goes to 0 and 9 stays. The middle button, Ctrl and Alt do nothing and stay
    // silent, and Ctrl with Shift does not count as Shift.
    const Case cases[] {
        { 0, L, 0, 1, false },
        { 998, L, 0, 999, false },
        { 999, L, 0, 999, true },
        { 988, L, Shift, 998, false },
        { 989, L, Shift, 989, true },
        { 10, R, Shift, 0, false },
        { 9, R, Shift, 9, true },
        { 5, R, 0, 4, false },
        { 0, R, 0, 0, true },
        { 5, M, 0, 5, false },
        { 5, M, Shift, 5, false },
        { 5, L, Ctrl, 5, false },
        { 5, R, Alt, 5, false },
        { 5, L, Ctrl | Shift, 5, false },
    };
    // These three step without regard to the hits; the hit counters have their own rules in the
    // next test.
    for (const Counter counter : { cntR, cntAB, cntSB }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << frmRoster().update.counters[counter]->name() << " from " << c.from << " button " << c.button << " shift " << c.shift);
            fresh_row();
            reach(counter, c.from);
            // Taken after reach(), so the difference covers just the click under test.
            const int beeps = driver.beeps();
            click(counter, c.button, c.shift);
            EXPECT_EQ(frmRoster().update.count(counter), c.to);
            EXPECT_EQ(shown(counter), std::to_string(c.to));
            EXPECT_EQ(driver.beeps() - beeps, c.beeps ? 1 : 0);
        }
    }
}

TEST_F(UpdateRowTest, HitCountersStayWithinTheAtBats)
{
    // Step changes the count silently, Beep refuses it, Message refuses it with a beep and the
    // help text, and Nothing leaves count, sound and text alone.
    enum Outcome { Step, Beep, Message, Nothing };
    struct Case {
        const char* name;
        int ab;
        std::vector<std::pair<Counter, int>> hits;
        Counter target;
        int button;
        int shift;
        int to;
        Outcome outcome;
    };
    // The rule depends on the sum of the hits against the at bats. Below them, a left click may go
    // as far as equality: 10 + 10 fits 20, 11 + 10 does not. At equality, a left or middle click
    // brings the message, and Shift+right or Ctrl+right takes one. With no at bats, 0 hits already
    // count as equality, so the first left click is refused.
    const Case cases[] {
        { "no at bats: a left click asks for fewer hits", 0, {}, cnt1B, L, 0, 0, Message },
        { "no at bats: a right click at 0 only beeps", 0, {}, cnt1B, R, 0, 0, Beep },
        { "one below the at bats", 5, { { cnt1B, 4 } }, cnt2B, L, 0, 1, Step },
        { "at the at bats", 5, { { cnt1B, 5 } }, cnt2B, L, 0, 0, Message },
        { "ten more would pass", 20, { { cnt1B, 11 } }, cnt2B, L, Shift, 0, Message },
        { "ten more reach them", 20, { { cnt1B, 10 } }, cnt2B, L, Shift, 10, Step },
        { "Shift+right at the at bats takes one", 5, { { cnt1B, 5 } }, cnt1B, R, Shift, 4, Step },
        { "Shift+right below ten refused", 20, { { cnt1B, 12 }, { cntHR, 3 } }, cntHR, R, Shift, 3, Beep },
        { "Ctrl+right at the at bats takes one", 2, { { cnt1B, 2 } }, cnt1B, R, Ctrl, 1, Step },
        { "Ctrl+right below the at bats", 5, { { cnt1B, 2 } }, cnt1B, R, Ctrl, 2, Nothing },
        { "Ctrl+left", 5, { { cnt1B, 2 } }, cnt1B, L, Ctrl, 2, Nothing },
        { "Shift with the middle button", 5, { { cnt1B, 5 } }, cnt1B, M, Shift, 5, Nothing },
        { "middle at the at bats", 1, { { cnt1B, 1 } }, cnt2B, M, 0, 0, Message },
        { "middle below the at bats", 2, { { cnt1B, 1 } }, cnt2B, M, 0, 0, Nothing },
        { "right below the at bats", 5, { { cnt3B, 2 } }, cnt3B, R, 0, 1, Step },
        { "right at 0 below the at bats", 5, {}, cntHR, R, 0, 0, Beep },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_row();
        // At bats go first, as hits entered against 0 at bats would be refused and the case would
        // start from the wrong counts.
        reach(cntAB, c.ab);
        for (auto [counter, value] : c.hits)
            reach(counter, value);
        // A known text shows whether this click wrote the help line; a message left by an earlier
        // case would otherwise pass for a new one.
        frmRoster().lblHelp.set_caption("before");
        const int before = frmRoster().update.count(c.target);
        const int beeps = driver.beeps();
        click(c.target, c.button, c.shift);
        EXPECT_EQ(frmRoster().update.count(c.target), c.to);
        EXPECT_EQ(shown(c.target), std::to_string(c.to));
        EXPECT_EQ(driver.beeps() - beeps, c.outcome == Beep || c.outcome == Message ? 1 : 0);
        EXPECT_EQ(frmRoster().lblHelp.caption(), c.outcome == Message ? "Hits can not exceed at-bats" : "before");
        // Checks the table itself: a case that is not a Step must expect the count it started
        // with.
        if (c.outcome != Step) {
            EXPECT_EQ(c.to, before);
        }
    }
}

TEST_F(UpdateRowTest, AtBatsLoweredBelowTheHits)
{
    reach(cntAB, 10);
    reach(cnt1B, 10);
    // Lowering the at bats is not held back by the hits. 10 hits in 9 at bats give 10 / 9, shown
    // as 1.111.
    click(cntAB, R);
    EXPECT_EQ(rates()[0], "1.111");
    // A plain click asks for fewer hits; Shift+right still takes ten.
    click(cnt1B, R);
    EXPECT_EQ(frmRoster().lblHelp.caption(), "Hits can not exceed at-bats");
    EXPECT_EQ(frmRoster().update.count(cnt1B), 10);
    // With the hits above the at bats, Shift+right takes the full ten, unlike at equality, where
    // it takes one.
    click(cnt1B, R, Shift);
    EXPECT_EQ(frmRoster().update.count(cnt1B), 0);
}

TEST_F(UpdateRowTest, LiveRatesAreThoseOfTheEnteredCounts)
{
    struct Case {
        int ab, singles, doubles, triples, homers, walks;
        std::vector<std::string> avg_obp_slg;
    };
    // Hits are the sum of the four kinds, and slugging weighs them 1 to 4: a single and a double
    // in 2 at bats are 3 bases, 1.500. Walks count on both sides of on-base: 1 hit and 1 walk in 3
    // at bats give 2 / 4, .500, with the average still .333. Below one, the leading zero is
    // dropped.
    const Case cases[] {
        { 1, 1, 0, 0, 0, 0, { "1.000", "1.000", "1.000" } },
        { 2, 1, 1, 0, 0, 0, { "1.000", "1.000", "1.500" } },
        { 2, 0, 0, 0, 2, 0, { "1.000", "1.000", "4.000" } },
        // 62.5 and 187.5 thousandths: halfway goes to the even neighbour.
        { 16, 1, 0, 0, 0, 0, { ".062", ".062", ".062" } },
        { 16, 3, 0, 0, 0, 0, { ".188", ".188", ".188" } },
        // 507.5 exactly, which a floating-point quotient would put just below.
        { 400, 203, 0, 0, 0, 0, { ".508", ".508", ".508" } },
        { 3, 1, 0, 0, 0, 1, { ".333", ".500", ".333" } },
        { 200, 1, 0, 0, 0, 0, { ".005", ".005", ".005" } },
        { 20, 0, 1, 0, 0, 0, { ".050", ".050", ".100" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ab << " at bats");
        fresh_row();
        // The rates are worked out anew on the clicks, so what is compared is the state after the
        // last one; a count of 0 makes no click.
        reach(cntAB, c.ab);
        reach(cnt1B, c.singles);
        reach(cnt2B, c.doubles);
        reach(cnt3B, c.triples);
        reach(cntHR, c.homers);
        reach(cntBB, c.walks);
        EXPECT_EQ(rates(), c.avg_obp_slg);
    }
}

TEST_F(UpdateRowTest, OnlyAtBatsWalksAndHitsRecomputeTheRates)
{
    reach(cntAB, 3);
    reach(cnt1B, 1);
    ASSERT_EQ(rates()[0], ".333");
    FrmRoster& r = frmRoster();
    for (const Counter counter : { cntR, cntRBI, cntSO, cntSB }) {
        // A marker in the caption reveals a recompute even when the result would be the same .333.
        r.update.lblUAVG.set_caption("kept");
        click(counter, L);
        EXPECT_EQ(r.update.lblUAVG.caption(), "kept") << r.update.counters[counter]->name();
    }
    // Every click counts, a refused one or one that does nothing included.
    for (const auto& [counter, button] : std::vector<std::pair<Counter, int>> { { cntAB, M }, { cntBB, R }, { cnt2B, M } }) {
        // None of these three clicks changes a count, so the recompute must replace the marker
        // with the same .333.
        r.update.lblUAVG.set_caption("kept");
        click(counter, button);
        EXPECT_EQ(r.update.lblUAVG.caption(), ".333") << r.update.counters[counter]->name();
    }
    // With the at bats back at 0 the rates keep what they last showed.
    click(cntAB, R);
    // Two clicks bring the at bats from 3 to 1, where the single hit makes each rate 1.000.
    click(cntAB, R);
    ASSERT_EQ(rates(), (std::vector<std::string> { "1.000", "1.000", "1.000" }));
    click(cntAB, R);
    ASSERT_EQ(r.update.count(cntAB), 0);
    EXPECT_EQ(rates(), (std::vector<std::string> { "1.000", "1.000", "1.000" }));
}

TEST_F(UpdateRowTest, TheConfirmButtonAsksIsThisCorrect)
{
    FrmRoster& r = frmRoster();
    reach(cntAB, 2);
    // A mouse-down alone, here with the right button, collapses the grid.
    driver.press(r.update.btnCancel, R);
    // The press has already collapsed the grid, but a right-button release does not bring up the
    // question: the row stays enabled and the box hidden until the click below.
    driver.release(r.update.btnCancel, R);
    EXPECT_FALSE(r.grdRoster.is_visible());
    EXPECT_EQ(r.grdRoster.height(), 0);
    EXPECT_TRUE(r.picUpdate.is_enabled());
    EXPECT_FALSE(r.picSure.is_visible());

    driver.click(r.update.btnCancel);
    EXPECT_FALSE(r.picUpdate.is_enabled());
    // The row is disabled but keeps its yellow; it turns grey when the batch ends.
    EXPECT_EQ(r.picUpdate.back_colour(), ui::colour::LightYellow);
    EXPECT_TRUE(r.picSure.is_shown());
    EXPECT_EQ(r.lblSure.caption(), "Is this correct?");
    // The counters answer no more.
    click(cntAB, L);
    EXPECT_EQ(r.update.count(cntAB), 2);
}
// Leaving the roster while a batch is entered or asked about (Done, the
// roster tools' Change) drops the batch as No does: nothing is written and
// the next roster starts idle.
TEST_F(UpdateRowTest, LeavingTheRosterEndsTheUpdate)
{
    enum class Way { DonePicture, DoneCaption, ChangeTeam };
    // The cases share one window. Each needs the row on when it starts: SetUp does that for the
    // first, and the Update Player that closes each pass does it for the next.
    const struct {
        const char* name;
        Way way;
        bool asked;
    } cases[] {
        { "Done while entering", Way::DonePicture, false },
        { "Done's caption while asking", Way::DoneCaption, true },
        { "the tools' Change while asking", Way::ChangeTeam, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrmRoster& r = frmRoster();
        const std::vector<sample::Row> before = rows("BREVOLT");
        // Counts above 0 and a rate of .333, so anything left over would show after the reload.
        reach(cntAB, 3);
        reach(cnt1B, 1);
        if (c.asked)
            driver.click(r.update.btnCancel);
        switch (c.way) {
        case Way::DonePicture: driver.click(r.picDone, L, 0, ui::Point { 900, 100 }); break;
        case Way::DoneCaption: driver.click(r.lblDone); break;
        case Way::ChangeTeam:
            driver.click(r.lblTools);
            driver.click(frmTools().picT3, L, 0, ui::Point { 300, 30 });
            break;
        }
        // Must hold before load(), or the checks below would look at a roster that was never left.
        ASSERT_FALSE(r.is_visible());
        load(1, "Alpha League", "Hawks");

        EXPECT_EQ(rows("BREVOLT"), before);
        EXPECT_TRUE(r.is_enabled());
        EXPECT_FALSE(r.picUpdate.is_enabled());
        EXPECT_EQ(r.picUpdate.back_colour(), ui::colour::LightGrey);
        EXPECT_FALSE(r.picSure.is_visible());
        EXPECT_TRUE(r.grdRoster.is_shown());
        EXPECT_TRUE(r.grdRoster.is_enabled());
        // The question had collapsed the grid to 0, so its full height has to come back.
        EXPECT_EQ(r.grdRoster.height(), 2520);
        EXPECT_EQ(r.lblH.caption(), "H");
        EXPECT_EQ(r.lblH.left(), 3780);
        // The count and its caption are reset separately, so both are checked.
        EXPECT_EQ(r.update.count(cntAB), 0);
        // Nothing of the batch shows on the next roster.
        EXPECT_EQ(shown(cntAB), "0");
        EXPECT_EQ(shown(cnt1B), "0");
        EXPECT_EQ(rates(), (std::vector<std::string> { ".000", ".000", ".000" }));
        // The next Update Player starts from nothing.
        act(0, "mnuUplayer");
        EXPECT_EQ(shown(cntAB), "0");
    }
}

}
}
