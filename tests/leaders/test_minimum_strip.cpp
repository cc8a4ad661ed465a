// The minimum-requirement strip: the step rules of the rates, the slugging
// minimum and the counts by button and shift state, their refusals, the reset
// "C", and that the minimums act only at the next query and last the run.

#include "data/Statistics.h"
#include "tests/leaders/LeadersFixture.h"

#include "platform/ui/Button3D.h"
#include "platform/ui/Label.h"

#include <string>
#include <vector>

namespace pk::leaders_test {
namespace {

// Clicks the labels of the strip with chosen buttons and shift states, and checks the minimum
// behind each label, its caption and the number of beeps. Each label steps one global minimum,
// which the query reads only when it next runs, so a step changes the strip at once and the grid
// later. A refused step beeps and changes nothing, while a button or shift state with no meaning
// for the label is passed over in silence.
constexpr int L = ui::LeftButton;
constexpr int R = ui::RightButton;
constexpr int M = ui::MiddleButton;
constexpr int Shift = ui::ShiftMask;
constexpr int Ctrl = ui::CtrlMask;
constexpr int Alt = ui::AltMask;

class MinimumStripTest : public LeadersFixture {
protected:
    // The figures are set apart so that small minimums split the Harbor players: AB is 10, 20 and
    // 4, and AVG is 300, 450 and 500. Tad Tate leads on AVG but is the first to fall to a minimum
    // on AB.
    static sample::Tables tables()
    {
        return { .brevolt = {
                     player("Harbor League", "Gulls", "Gil Gray", { 300, 400, 350, 10, 1, 3 }),
                     player("Harbor League", "Gulls", "Gus Grant", { 450, 500, 480, 20, 3, 9 }),
                     player("Harbor League", "Terns", "Tad Tate", { 500, 900, 600, 4, 1, 2 }),
                     player("Zephyr League", "Rays", "Di Dunn", { 250, 250, 250, 30, 1, 7 }),
                 } };
    }

    // The name must be that of a label on the strip, since the cast is not checked at run time and
    // the result is used at once.
    static ui::Label& minimum_label(const std::string& name)
    {
        return *static_cast<ui::Label*>(frmAccolade().picUpdate.find(name));
    }

    static Names captions()
    {
        Names out;
        for (ui::Label* label : frmAccolade().strip.minimums)
            out.push_back(label->caption());
        return out;
    }

    // Reads the globals through kStatistics, in its order, so a test can compare the stored
    // numbers apart from the captions.
    static std::vector<int> minimum_values()
    {
        std::vector<int> out;
        for (const Statistic& minimum : kStatistics)
            out.push_back(*minimum.minimum);
        return out;
    }
};

TEST_F(MinimumStripTest, OneClickStepsOrRefusesByTheRuleOfItsKind)
{
    // The pointer lets one row both set the starting value and read the result of the same global.
    // A beeps value of 1 marks a refusal; 0 with from equal to to marks a click that is ignored.
    struct Row {
        const char* label;
        std::int16_t* minimum;
        std::int16_t from;
        int button;
        int shift;
        std::int16_t to;
        const char* caption;
        int beeps;
    };
    // A plain click on a count steps by 1 and one with Shift by 10. The step of 10 goes from 988
    // to 998 but is refused at 989, while single steps still go on to 999. Downwards, 10 goes to 0
    // and 9 is refused.
    const Row cases[] {
        // AVG and OBP: 0 to 900 by 100, the shift state not read.
        { "lblUAVG", &gMinAVG, 0, L, 0, 100, ".100", 0 },
        { "lblUAVG", &gMinAVG, 800, L, 0, 900, ".900", 0 },
        { "lblUAVG", &gMinAVG, 900, L, 0, 900, ".900", 1 },
        { "lblUAVG", &gMinAVG, 100, R, 0, 0, ".000", 0 },
        { "lblUAVG", &gMinAVG, 0, R, 0, 0, ".000", 1 },
        { "lblUAVG", &gMinAVG, 300, L, Shift, 400, ".400", 0 },
        { "lblUAVG", &gMinAVG, 300, L, Ctrl, 400, ".400", 0 },
        { "lblUAVG", &gMinAVG, 300, R, Alt, 200, ".200", 0 },
        { "lblUAVG", &gMinAVG, 300, R, Shift | Ctrl | Alt, 200, ".200", 0 },
        { "lblUAVG", &gMinAVG, 300, M, 0, 300, ".300", 0 },
        { "lblUOBP", &gMinOBP, 500, L, Shift, 600, ".600", 0 },
        { "lblUOBP", &gMinOBP, 900, L, Ctrl, 900, ".900", 1 },
        { "lblUOBP", &gMinOBP, 100, R, 0, 0, ".000", 0 },
        { "lblUOBP", &gMinOBP, 400, M, Shift, 400, ".400", 0 },
        // SLG: 0 to 3800 by 200.
        { "lblUSLG", &gMinSLG, 0, L, 0, 200, ".200", 0 },
        { "lblUSLG", &gMinSLG, 800, L, 0, 1000, "1.000", 0 },
        { "lblUSLG", &gMinSLG, 1000, R, 0, 800, ".800", 0 },
        { "lblUSLG", &gMinSLG, 1000, L, Shift | Ctrl, 1200, "1.200", 0 },
        { "lblUSLG", &gMinSLG, 3600, L, 0, 3800, "3.800", 0 },
        { "lblUSLG", &gMinSLG, 3800, L, Alt, 3800, "3.800", 1 },
        { "lblUSLG", &gMinSLG, 200, R, 0, 0, ".000", 0 },
        { "lblUSLG", &gMinSLG, 0, R, 0, 0, ".000", 1 },
        { "lblUSLG", &gMinSLG, 1000, M, 0, 1000, "1.000", 0 },
        // Counts: by the exact pair of button and shift state.
        { "lblUAB", &gMinAB, 0, L, 0, 1, "1", 0 },
        { "lblUAB", &gMinAB, 988, L, Shift, 998, "998", 0 },
        { "lblUAB", &gMinAB, 989, L, Shift, 989, "989", 1 },
        { "lblUAB", &gMinAB, 998, L, 0, 999, "999", 0 },
        { "lblUAB", &gMinAB, 999, L, 0, 999, "999", 1 },
        { "lblUAB", &gMinAB, 10, R, Shift, 0, "0", 0 },
        { "lblUAB", &gMinAB, 9, R, Shift, 9, "9", 1 },
        { "lblUAB", &gMinAB, 1, R, 0, 0, "0", 0 },
        { "lblUAB", &gMinAB, 0, R, 0, 0, "0", 1 },
        { "lblUAB", &gMinAB, 50, L, Ctrl, 50, "50", 0 },
        { "lblUAB", &gMinAB, 50, L, Alt, 50, "50", 0 },
        { "lblUAB", &gMinAB, 50, L, Shift | Ctrl, 50, "50", 0 },
        { "lblUAB", &gMinAB, 50, R, Shift | Alt, 50, "50", 0 },
        { "lblUAB", &gMinAB, 50, M, 0, 50, "50", 0 },
        { "lblUAB", &gMinAB, 50, M, Shift, 50, "50", 0 },
        { "lblUSO", &gMinSO, 0, L, Shift, 10, "10", 0 },
        { "lblUSB", &gMinSB, 999, L, Shift, 999, "999", 1 },
    };
    for (const Row& row : cases) {
        SCOPED_TRACE(std::string(row.label) + " from " + std::to_string(row.from) + " button "
            + std::to_string(row.button) + " shift " + std::to_string(row.shift));
        // Minimums outlast a view, so each row ends the run before it and starts afresh.
        end_run();
        // The view, made after this, shows each minimum as it stands.
        *row.minimum = row.from;
        open_main_window(tables());
        show_view();
        // The driver's count runs on, so only the difference across the click is compared.
        const int beeps = driver.beeps();

        driver.click(minimum_label(row.label), row.button, row.shift);

        EXPECT_EQ(*row.minimum, row.to);
        EXPECT_EQ(minimum_label(row.label).caption(), row.caption);
        EXPECT_EQ(driver.beeps() - beeps, row.beeps);
    }
}

// Walks each range from end to end: 900 by 100 takes 9 clicks and 3800 by 200 takes 19. One click
// more must be refused.
TEST_F(MinimumStripTest, StepSequencesOfTheRates)
{
    struct Row {
        const char* label;
        int button;
        Names captions; // after each click but the last, which beeps
    };
    // The rows share one view and build on each other. The downward SLG row starts at the 3.800
    // the upward row leaves, so it has to come after it.
    const Row cases[] {
        { "lblUAVG", L, { ".100", ".200", ".300", ".400", ".500", ".600", ".700", ".800", ".900" } },
        { "lblUSLG", L, { ".200", ".400", ".600", ".800", "1.000", "1.200", "1.400", "1.600", "1.800", "2.000",
                            "2.200", "2.400", "2.600", "2.800", "3.000", "3.200", "3.400", "3.600", "3.800" } },
        { "lblUSLG", R, { "3.600", "3.400", "3.200", "3.000", "2.800", "2.600", "2.400", "2.200", "2.000", "1.800",
                            "1.600", "1.400", "1.200", "1.000", ".800", ".600", ".400", ".200", ".000" } },
    };
    open_main_window(tables());
    load("Harbor League");
    for (const Row& row : cases) {
        SCOPED_TRACE(std::string(row.label) + (row.button == L ? " up" : " down"));
        ui::Label& label = minimum_label(row.label);
        for (const std::string& caption : row.captions) {
            driver.click(label, row.button);
            EXPECT_EQ(label.caption(), caption);
        }
        const int beeps = driver.beeps();
        driver.click(label, row.button);
        EXPECT_EQ(driver.beeps(), beeps + 1);
        EXPECT_EQ(label.caption(), row.captions.back());
    }
}

// A label wired to a neighbour's minimum would pass a check of its caption alone, so all 13 stored
// values are compared after every click.
TEST_F(MinimumStripTest, EachLabelStepsItsOwnMinimumOnly)
{
    // Labels and steps must stay in the order of kStatistics, because the same index picks the
    // label, its step and its place in minimum_values.
    const char* const labels[] { "lblUAVG", "lblUSLG", "lblUOBP", "lblUAB", "lblUR", "lblUH", "lblU2B", "lblU3B",
        "lblUHR", "lblURBI", "lblUSO", "lblUBB", "lblUSB" };
    const int steps[] { 100, 200, 100, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 };
    open_main_window(tables());
    load("Harbor League");
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        SCOPED_TRACE(labels[i]);
        // Taken afresh before each click, so the steps of earlier labels are already in it and
        // only entry i may change.
        std::vector<int> expected = minimum_values();
        expected[i] += steps[i];
        driver.click(minimum_label(labels[i]));
        EXPECT_EQ(minimum_values(), expected);
    }
    EXPECT_EQ(captions(), (Names { ".100", ".200", ".100", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1" }));
}

TEST_F(MinimumStripTest, AStepActsOnlyAtTheNextQuery)
{
    open_main_window(tables());
    load("Harbor League");
    const auto rs_loaded = rsAccolade;
    ASSERT_EQ(column(1), (Names { "Tad Tate", "Gus Grant", "Gil Gray" }));

    // Four steps bring AVG to 400 and the Shift click brings AB to 10. Gil Gray fails the first
    // with 300 and Tad Tate the second with 4, which leaves Gus Grant with 450 and 20.
    for (int i = 0; i < 4; ++i)
        driver.click(minimum_label("lblUAVG"));
    driver.click(minimum_label("lblUAB"), L, Shift);

    // The same recordset object shows that no query ran, and the names show that the grid was not
    // filtered by other means.
    EXPECT_EQ(rsAccolade, rs_loaded);
    EXPECT_EQ(column(1), (Names { "Tad Tate", "Gus Grant", "Gil Gray" }));

    // This is the SO column header, not the strip's lblUSO; clicking it sorts and so runs the
    // query, which now applies both minimums.
    driver.click(*frmAccolade().find("lblSO"));
    EXPECT_EQ(column(1), (Names { "Gus Grant" }));
    EXPECT_EQ(frmAccolade().lblTools.caption(), "1 Player's");
}

TEST_F(MinimumStripTest, ClearSetsEveryMinimumBackWithoutAQueryOrASound)
{
    open_main_window(tables());
    load("Harbor League");
    driver.click(minimum_label("lblUAB"), L, Shift);
    // The header click applies the minimum of 10 on AB, which drops Tad Tate. The grid is then
    // visibly filtered, so a query run by the reset would bring him back.
    driver.click(*frmAccolade().find("lblAB"));
    ASSERT_EQ(column(1), (Names { "Gus Grant", "Gil Gray" }));
    // One click on each label makes all 13 minimums differ from 0, so that the reset has something
    // to clear in each; AB goes from 10 to 11.
    for (ui::Label* label : frmAccolade().strip.minimums)
        driver.click(*label);
    const auto rs_before = rsAccolade;
    const int beeps = driver.beeps();

    driver.click(frmAccolade().strip.SSCommand1);

    EXPECT_EQ(captions(), (Names { ".000", ".000", ".000", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0" }));
    EXPECT_EQ(minimum_values(), std::vector<int>(13, 0));
    EXPECT_EQ(driver.beeps(), beeps);
    EXPECT_EQ(rsAccolade, rs_before);
    // The minimums are 0 again, yet the grid keeps the two names of the last query until another
    // one runs.
    EXPECT_EQ(column(1), (Names { "Gus Grant", "Gil Gray" }));
}

// Done closes the view but leaves the globals alone, so the next load filters by them and its
// strip shows them.
TEST_F(MinimumStripTest, MinimumsLastThroughDoneAndTheNextLoad)
{
    open_main_window(tables());
    load("Harbor League");
    // Seven single steps set AB to 7, above Tad Tate's 4 and below the 10, 20 and 30 of the
    // others.
    for (int i = 0; i < 7; ++i)
        driver.click(minimum_label("lblUAB"));
    driver.click(frmAccolade().lblDone);

    load("Zephyr League");
    EXPECT_EQ(column(1), (Names { "Di Dunn" }));
    load("Harbor League");
    // The minimum has held through two loads and a change of league, so Tad Tate is still left
    // out.
    EXPECT_EQ(column(1), (Names { "Gus Grant", "Gil Gray" }));
    EXPECT_EQ(minimum_label("lblUAB").caption(), "7");
    EXPECT_EQ(gMinAB, 7);
}

}
}
