// The leaders view: ordering by a header with the left, right and middle
// buttons, the highlight on the press, the title on every repaint, Done
// giving the chooser back, and the Done button's faces under the pointer.

#include "data/Statistics.h"
#include "tests/leaders/LeadersFixture.h"

#include "platform/ui/Label.h"
#include "resources/Pictures.h"
#include "shell/Failures.h"
#include "shell/FrmSide.h"

#include <filesystem>
#include <optional>

#include <string>

namespace pk::leaders_test {
namespace {

// Drives the leaders view through simulated mouse input and checks its grid, captions, colours and
// the globals that hold the sort. Each test opens the main window on leaders_tables() and then
// calls load(), which brings the view up ordered by average, best first. From there a header press
// lights the header, and its release with the left or right button runs the query that replaces
// rsAccolade and refills the grid. Done hides the view but leaves the list and sort globals as
// they were, and the next load resets the order.
class LeadersViewTest : public LeadersFixture {
protected:
    // "Lead AVG" to "Lead SB": each leads the league in one statistic (100)
    // and has 10 to 22 in all the others, so every header has its own
    // leader.
    static sample::Tables leaders_tables()
    {
        sample::Tables tables;
        for (std::size_t i = 0; i < kStatistics.size(); ++i) {
            Numbers numbers {};
            // For the AVG leader (i = 0) this gives 100 in AVG and 10 elsewhere; for the SB leader
            // (i = 12), 100 in SB and 22 elsewhere. The others' values in a column all differ, so
            // no order depends on how ties fall.
            for (std::size_t j = 0; j < numbers.size(); ++j)
                numbers[j] = static_cast<std::int16_t>(i == j ? 100 : 10 + i);
            tables.brevolt.push_back(
                player("Harbor League", "Gulls", "Lead " + std::string(kStatistics[i].column()), numbers));
        }
        // A player of another league with a higher average than any leader: she would head the AVG
        // list if the league were not filtered, and she is the one row a Zephyr League load must
        // show.
        tables.brevolt.push_back(player("Zephyr League", "Rays", "Di Dunn", { 300 }));
        return tables;
    }

    // The name must belong to a label of the view, since the cast is unchecked and the result is
    // dereferenced.
    static ui::Label& label(const char* name) { return *static_cast<ui::Label*>(frmAccolade().find(name)); }

    // This is a check as well as a lookup: a header that is neither light yellow nor white fails
    // the test. Comparing the result with one name thus also proves that the previously lit header
    // went back to white.
    static Names header_colours_lit()
    {
        Names lit;
        for (ui::Label* header : frmAccolade().headers) {
            if (header->fore_colour() == ui::colour::LightYellow)
                lit.push_back(header->name());
            else
                EXPECT_EQ(header->fore_colour(), ui::colour::White) << header->name();
        }
        return lit;
    }

    ui::Picture done_face() const { return frmAccolade().picDone.picture(); }
};

TEST_F(LeadersViewTest, LeftOrdersBestToWorstAndRightWorstToBest)
{
    struct Header {
        const char* name;
        const char* column;
        const char* sentence;
    };
    // The column is both the expected gAccoladeSortColumn and the tail of the leader's name, and
    // it can differ from the label's name, as with lblR and RUNS. The sentences are compared
    // character for character with the caption the view writes.
    const Header headers[] {
        { "lblAVG", "AVG", "Ordered by Batting Average..." },
        { "lblSLG", "SLG", "Ordered by Slugging Percentage..." },
        { "lblOBP", "OBP", "Ordered by On Base Percentage..." },
        { "lblAB", "AB", "Ordered by At Bats..." },
        { "lblR", "RUNS", "Ordered by Runs..." },
        { "lblH", "HITS", "Ordered by Hits..." },
        { "lbl2B", "DOUBLE", "Ordered by Doubles..." },
        { "lbl3B", "TRIPLE", "Ordered by Triple's..." },
        { "lblHR", "HOMERUN", "Ordered by Home Runs..." },
        { "lblRBI", "RBI", "Ordered by Runs Batted In..." },
        { "lblSO", "SO", "Ordered by Stike Outs..." },
        { "lblBB", "BB", "Ordered by Base on Balls..." },
        { "lblSB", "SB", "Ordered by Stolen Bases..." },
    };
    open_main_window(leaders_tables());
    load("Harbor League");

    for (const Header& header : headers) {
        for (int button : { ui::LeftButton, ui::RightButton }) {
            SCOPED_TRACE(std::string(header.name) + (button == ui::LeftButton ? " left" : " right"));
            driver.click(label(header.name), button);

            const Names names = column(1);
            // Thirteen names mean the whole league is listed and Di Dunn is not. Stopping here on
            // failure also keeps front() and back() from reading an empty list.
            ASSERT_EQ(names.size(), 13u);
            const std::string leader = "Lead " + std::string(header.column);
            if (button == ui::LeftButton) {
                EXPECT_EQ(names.front(), leader);
                EXPECT_EQ(gSortOrder, "DESC");
                EXPECT_EQ(frmAccolade().lblBest.caption(), "[best to worst]");
            } else {
                EXPECT_EQ(names.back(), leader);
                EXPECT_EQ(gSortOrder, "ASC");
                EXPECT_EQ(frmAccolade().lblBest.caption(), "[worst to best]");
            }
            EXPECT_EQ(gAccoladeSortColumn, header.column);
            EXPECT_EQ(frmAccolade().lblHelp.caption(), header.sentence);
            EXPECT_EQ(header_colours_lit(), (Names { header.name }));
            EXPECT_EQ(frmAccolade().mouse_pointer(), ui::MousePointer::Arrow);
            EXPECT_EQ(frmAccolade().lblHeader.caption(), "ACCOLADE - HARBOR LEAGUE");
        }
    }
    // Not one of the 26 clicks, 13 headers with two buttons each, may have reported a failure.
    EXPECT_EQ(driver.beeps(), 0);
}

TEST_F(LeadersViewTest, MiddleButtonHighlightsAndWritesTheSentenceButRunsNoQuery)
{
    open_main_window(leaders_tables());
    load("Harbor League");
    // Ordering worst to best first moves the state away from what a load sets, so a middle click
    // that reset the order or its caption would show.
    driver.click(label("lblSO"), ui::RightButton);
    const Names before = column(1);
    const auto rs_before = rsAccolade;

    for (const char* name : { "lblHR", "lblOBP" }) {
        SCOPED_TRACE(name);
        driver.click(label(name), ui::MiddleButton);

        EXPECT_EQ(header_colours_lit(), (Names { name }));
        // A query puts a new record set in rsAccolade, so an unchanged value shows that none ran.
        EXPECT_EQ(rsAccolade, rs_before);
        EXPECT_EQ(column(1), before);
        EXPECT_EQ(gSortOrder, "ASC");
        EXPECT_EQ(frmAccolade().lblBest.caption(), "[worst to best]");
        EXPECT_EQ(frmAccolade().mouse_pointer(), ui::MousePointer::Arrow);
    }
    // The middle button does change the sort column, so after it the global names the lit header
    // and no longer the column the grid is ordered by.
    EXPECT_EQ(gAccoladeSortColumn, "OBP");
    EXPECT_EQ(frmAccolade().lblHelp.caption(), "Ordered by On Base Percentage...");
}

TEST_F(LeadersViewTest, PressHighlightsAtOnceAndReleaseRunsTheQueryOnce)
{
    open_main_window(leaders_tables());
    load("Harbor League");
    const auto rs_loaded = rsAccolade;

    driver.press(label("lblHR"));
    EXPECT_EQ(header_colours_lit(), (Names { "lblHR" }));
    // The press alone lights the header; the record set and the grid still show the load's order
    // by average until the release.
    EXPECT_EQ(rsAccolade, rs_loaded);
    EXPECT_EQ(column(1).front(), "Lead AVG");

    driver.release(label("lblHR"));
    EXPECT_NE(rsAccolade, rs_loaded);
    EXPECT_EQ(column(1).front(), "Lead HOMERUN");
    EXPECT_EQ(header_colours_lit(), (Names { "lblHR" }));
}

TEST_F(LeadersViewTest, AQueryTheFileRefusesBeepsAndLeavesTheGridAsItWas)
{
    // Handler errors go to the program's own reporter, which is what beeps and writes the message
    // into lblHelp.
    app.on_handler_error = pk::report_failure;
    open_main_window(leaders_tables());
    load("Harbor League");
    const Names before = column(1);
    // The file has to go after the load, which needs it. Later header clicks then fail when they
    // query.
    std::filesystem::remove(database_path());

    // Two headers in turn show that the first failure does not stop the second click from being
    // handled and reported with a beep of its own.
    for (const char* header : { "lblSO", "lblAVG" }) {
        SCOPED_TRACE(header);
        const int beeps = driver.beeps();
        driver.click(label(header), ui::RightButton);

        EXPECT_EQ(driver.beeps(), beeps + 1);
        EXPECT_TRUE(frmAccolade().lblHelp.caption().starts_with("The database refused: "))
            << frmAccolade().lblHelp.caption();
        EXPECT_EQ(column(1), before);
        EXPECT_TRUE(grid().is_visible());
        // The right button would have made this worst to best. It keeps the old text because the
        // grid still holds the old order.
        EXPECT_EQ(frmAccolade().lblBest.caption(), "[best to worst]");
        EXPECT_EQ(frmAccolade().mouse_pointer(), ui::MousePointer::Arrow);
    }
}

TEST_F(LeadersViewTest, EveryRepaintWritesTheTitleFromTheCurrentLeague)
{
    open_main_window(leaders_tables());
    load("Harbor League");

    // Just the global changes, with no load or query, so the new title can come from nothing but
    // the repaint.
    gLeagueName = "Zephyr League";
    frmAccolade().refresh();

    EXPECT_EQ(frmAccolade().lblHeader.caption(), "ACCOLADE - ZEPHYR LEAGUE");
}

TEST_F(LeadersViewTest, DoneHidesTheViewAndGivesTheChooserBack)
{
    open_main_window(leaders_tables());
    FrmSide& side = frmSide();
    load("Harbor League");
    // The chooser's controls are switched off by hand, so finding them enabled after the first
    // Done shows that Done enabled them.
    for (ui::Control* control : { static_cast<ui::Control*>(&side.cmbSelect), static_cast<ui::Control*>(&side.btnStar),
             static_cast<ui::Control*>(&side.btnCancel), static_cast<ui::Control*>(&side) })
        control->set_enabled(false);
    gMinAB = 5;
    driver.click(label("lblSO"), ui::RightButton);
    const Names listed = column(1);

    // The caption, and the face beside it.
    for (ui::Control* where : { static_cast<ui::Control*>(&frmAccolade().lblDone),
             static_cast<ui::Control*>(&frmAccolade().picDone) }) {
        SCOPED_TRACE(where->name());
        frmAccolade().show();
        app.run_posted();
        // The click lands near the right edge instead of the centre, so on picDone it hits the
        // face beside the caption and not the caption itself.
        driver.click(*where, ui::LeftButton, 0, ui::Point { where->width() - 30, 100 });

        EXPECT_FALSE(frmAccolade().is_visible());
        EXPECT_TRUE(side.cmbSelect.is_enabled());
        EXPECT_TRUE(side.btnStar.is_enabled());
        EXPECT_TRUE(side.btnCancel.is_enabled());
        EXPECT_TRUE(side.is_enabled());
        // Hiding the view must not disturb its list, the minimum or the sort: the SO order set
        // before the loop is still there after both passes.
        EXPECT_EQ(column(1), listed);
        EXPECT_EQ(gMinAB, 5);
        EXPECT_EQ(gAccoladeSortColumn, "SO");
        EXPECT_EQ(gSortOrder, "ASC");
    }
}

TEST_F(LeadersViewTest, ALoadAfterDoneShowsTheNewLeagueByAverageWithItsIndicators)
{
    open_main_window(leaders_tables());
    load("Harbor League");
    // This leaves SO, worst to best, behind, so the load below has a column, a direction and a
    // help sentence to reset.
    driver.click(label("lblSO"), ui::RightButton);
    driver.click(frmAccolade().lblDone);

    load("Zephyr League");

    EXPECT_TRUE(frmAccolade().is_visible());
    EXPECT_EQ(column(1), (Names { "Di Dunn" }));
    EXPECT_EQ(frmAccolade().lblHeader.caption(), "ACCOLADE - ZEPHYR LEAGUE");
    EXPECT_EQ(header_colours_lit(), (Names { "lblAVG" }));
    EXPECT_EQ(frmAccolade().lblBest.caption(), "[best to worst]");
    EXPECT_EQ(frmAccolade().lblHelp.caption(), "Select header to order by...");
}

TEST_F(LeadersViewTest, DoneShowsItsHoverFaceUntilThePointerReachesAnAreaThatRestoresIt)
{
    struct Row {
        const char* area;
        bool restores;
        std::optional<ui::Point> at {}; // where the area shows, when not its centre
    };
    // Areas marked false leave the hover face on, although the pointer has left the button. The
    // headers are split as well: lblRBI, lblSO, lblBB and lblSB restore the normal face, while
    // lblAVG and lblHR do not.
    const Row cases[] {
        { "", true }, // the view's own ground
        { "picUpdate", true, ui::Point { 3790, 120 } }, // between lblUR and lblUH
        { "picBacker", true },
        { "grdAccolade", true },
        { "lblBest", true },
        { "lblRBI", true },
        { "lblSO", true },
        { "lblBB", true },
        { "lblSB", true },
        { "lblHelp", false },
        { "lblTools", false },
        { "lblTM", false },
        { "imgOne", false },
        { "Picture1", false },
        { "lblAVG", false },
        { "lblHR", false },
        { "Label1", false },
        { "lblUSO", false },
        { "SSCommand1", false },
    };
    open_main_window(leaders_tables());
    load("Harbor League");
    const ui::Picture normal = pictures::pearl(39);
    const ui::Picture hover = pictures::pearl(40);
    EXPECT_EQ(done_face(), normal);

    for (const Row& row : cases) {
        SCOPED_TRACE(*row.area ? row.area : "ground");
        driver.move(frmAccolade().lblDone);
        EXPECT_EQ(done_face(), hover);
        // Going from the caption to the face around it stays within the button, so the hover face
        // must hold.
        driver.move(frmAccolade().picDone, 0, 0, ui::Point { 1200, 100 });
        EXPECT_EQ(done_face(), hover);

        if (*row.area)
            driver.move(*frmAccolade().find(row.area), 0, 0, row.at);
        else
            driver.move(frmAccolade(), 0, 0, ui::Point { 4730, 300 });
        EXPECT_EQ(done_face(), row.restores ? normal : hover);

        // Areas that do not restore the face leave it in hover, so this move brings it back to
        // normal before the next case.
        driver.move(frmAccolade().picBacker);
        EXPECT_EQ(done_face(), normal);
    }
}

TEST_F(LeadersViewTest, ShowingTheViewAgainShowsTheNormalFace)
{
    open_main_window(leaders_tables());
    load("Harbor League");
    driver.move(frmAccolade().lblDone);
    driver.click(frmAccolade().lblDone);
    // Done hides the view with the hover face still on. Without this precondition the check after
    // the load could pass without anything having been reset.
    ASSERT_EQ(done_face(), pictures::pearl(40));

    load("Harbor League");

    EXPECT_EQ(done_face(), pictures::pearl(39));
    EXPECT_EQ(frmAccolade().mouse_pointer(), ui::MousePointer::Arrow);
}

}
}
