// The roster window: ordering by a press and release on a statistic header
// with each mouse button (highlight, order, help line, grid and pointer), and
// the captions its activation writes in each mode.

#include "tests/roster/RosterFixture.h"

#include "shell/Failures.h"

#include <filesystem>

#include <string>
#include <vector>

namespace pk::roster_test {
namespace {

class RosterWindowTest : public RosterFixture {
protected:
    void SetUp() override
    {
        RosterFixture::SetUp();
        // AVG SLG OBP AB RUNS HITS DOUBLE TRIPLE HOMERUN RBI SO BB SB
        open_main_window({ .brevolt = {
                    { "Alpha League", "Hawks", "Al", { 300, 300, 300, 10, 1, 3, 0, 0, 2, 0, 9, 1 } },
                    { "Alpha League", "Hawks", "Bo", { 500, 500, 500, 10, 1, 5, 0, 0, 1, 0, 1, 3 } },
                    { "Alpha League", "Hawks", "Cy", { 100, 100, 100, 10, 1, 1, 0, 0, 3, 0, 5, 2 } },
                } });
        load(1, "Alpha League", "Hawks");
    }

    // The header and total of each row of kStatistics that is light
    // yellow.
    static std::vector<std::string> lit()
    {
        std::vector<std::string> out;
        FrmRoster& roster = frmRoster();
        for (std::size_t i = 0; i < kStatistics.size(); ++i) {
            if (roster.header(i).fore_colour() == ui::colour::LightYellow)
                out.emplace_back(roster.header(i).name());
            if (roster.total(i).fore_colour() == ui::colour::LightYellow)
                out.emplace_back(roster.total(i).name());
        }
        return out;
    }
};

TEST_F(RosterWindowTest, AtDesignAVGIsLitAndTheHelpLineAsksForAPlayer)
{
    EXPECT_EQ(lit(), (std::vector<std::string> { "lblAVG", "lblTAVG" }));
    EXPECT_EQ(frmRoster().lblHelp.caption(), "Select Player to update");
    EXPECT_EQ(column(1), (Names { "Bo", "Al", "Cy" }));
}

TEST_F(RosterWindowTest, HeaderPressAndReleaseOrdersByItsColumn)
{
    struct Case {
        ui::Label& (*header)();
        int button;
        const char* sort_column;
        const char* sort_order; // after the release; the order before is "XX"
        const char* help;       // "" leaves the help line as it was
        Names names;            // {} leaves the order as it was
        bool grid_shown;
        ui::MousePointer pointer;
        std::vector<std::string> lit;
    };
    const Case cases[] {
        { [] () -> ui::Label& { return frmRoster().lblSO; }, ui::LeftButton, "SO", "DESC",
            "Ordered by Strike Outs, best to worst...", { "Al", "Cy", "Bo" }, true, ui::MousePointer::Arrow, { "lblSO", "lblTSO" } },
        { [] () -> ui::Label& { return frmRoster().lblH; }, ui::RightButton, "HITS", "ASC",
            "Ordered by Hits, worst to best...", { "Cy", "Al", "Bo" }, true, ui::MousePointer::Arrow, { "lblH", "lblTH" } },
        { [] () -> ui::Label& { return frmRoster().lblBB; }, ui::LeftButton, "BB", "DESC",
            "Ordered by Base On Balls, best to worst...", { "Bo", "Cy", "Al" }, true, ui::MousePointer::Arrow, { "lblBB", "lblTBB" } },
        { [] () -> ui::Label& { return frmRoster().lblAVG; }, ui::RightButton, "AVG", "ASC",
            "Ordered by Batting Avergage, worst to best...", { "Cy", "Al", "Bo" }, true, ui::MousePointer::Arrow, { "lblAVG", "lblTAVG" } },
        { [] () -> ui::Label& { return frmRoster().lblSLG; }, ui::LeftButton, "SLG", "DESC",
            "Ordered by Slugging Percentage, best to worst...", { "Bo", "Al", "Cy" }, true, ui::MousePointer::Arrow, { "lblSLG", "lblTSLG" } },
        // The middle button chooses the column and nothing more; only the
        // three rate headers show the grid again.
        { [] () -> ui::Label& { return frmRoster().lblHR; }, ui::MiddleButton, "HOMERUN", "XX",
            "", {}, false, ui::MousePointer::Hourglass, { "lblHR", "lblTHR" } },
        { [] () -> ui::Label& { return frmRoster().lblAVG; }, ui::MiddleButton, "AVG", "XX",
            "", {}, true, ui::MousePointer::Hourglass, { "lblAVG", "lblTAVG" } },
    };
    for (const Case& c : cases) {
        ui::Label& header = c.header();
        SCOPED_TRACE(header.name() + " button " + std::to_string(c.button));
        FrmRoster& roster = frmRoster();
        // An order no load or header writes, so that a press that leaves the
        // order alone shows.
        gSortColumn = "AVG";
        gSortOrder = "XX";
        roster.lblHelp.set_caption("before");
        roster.grdRoster.show();
        const Names before = column(1);

        driver.press(header, c.button);
        EXPECT_EQ(roster.mouse_pointer(), ui::MousePointer::Hourglass);
        EXPECT_FALSE(roster.grdRoster.is_visible());
        EXPECT_EQ(lit(), c.lit);

        driver.release(header, c.button);
        EXPECT_EQ(gSortColumn, c.sort_column);
        EXPECT_EQ(gSortOrder, c.sort_order);
        EXPECT_EQ(roster.lblHelp.caption(), *c.help ? c.help : "before");
        EXPECT_EQ(column(1), c.names.empty() ? before : c.names);
        EXPECT_EQ(roster.grdRoster.is_visible(), c.grid_shown);
        EXPECT_EQ(roster.mouse_pointer(), c.pointer);
        EXPECT_EQ(lit(), c.lit);
    }
}

TEST_F(RosterWindowTest, HighlightAndHelpLineOutlastANewLoad)
{
    driver.click(frmRoster().lblHR);
    EXPECT_EQ(column(1), (Names { "Cy", "Al", "Bo" }));

    load(1, "Alpha League", "Hawks");

    EXPECT_EQ(column(1), (Names { "Bo", "Al", "Cy" }));
    EXPECT_EQ(lit(), (std::vector<std::string> { "lblHR", "lblTHR" }));
    EXPECT_EQ(frmRoster().lblHelp.caption(), "Ordered by Home Runs, best to worst...");
}

// A message about one roster's entries does not stay on the next roster:
// its help line reads as idle, the order the headers chose kept.
TEST_F(RosterWindowTest, AMessageOfOneRosterDoesNotStayOnTheNext)
{
    for (const bool ordered : { false, true }) {
        SCOPED_TRACE(ordered ? "ordered by a header" : "never ordered");
        if (ordered)
            driver.click(frmRoster().lblHR);
        const std::string idle = frmRoster().lblHelp.caption();
        frmRoster().lblHelp.set_caption("Nothing was removed: that entry is of another league");
        load(1, "Alpha League", "Hawks");
        EXPECT_EQ(frmRoster().lblHelp.caption(), idle);
        EXPECT_EQ(idle, ordered ? "Ordered by Home Runs, best to worst..." : "Select Player to update");
    }
}

// The file gone between two orderings: the engine's refusal is reported on
// the help line and the roster stays usable, not hidden behind an hourglass.
TEST_F(RosterWindowTest, FillThatFailsLeavesTheRosterShownAndIdle)
{
    app.on_handler_error = pk::report_failure;
    std::filesystem::remove(database_path());
    const int beeps = driver.beeps();

    driver.click(frmRoster().lblSO);

    EXPECT_EQ(driver.beeps(), beeps + 1);
    EXPECT_EQ(frmRoster().lblHelp.caption().rfind("The database refused: ", 0), 0u) << frmRoster().lblHelp.caption();
    EXPECT_TRUE(frmRoster().grdRoster.is_visible());
    EXPECT_EQ(frmRoster().mouse_pointer(), ui::MousePointer::Arrow);
    EXPECT_EQ(column(1), (Names { "Bo", "Al", "Cy" }));
    EXPECT_FALSE(std::filesystem::exists(database_path()));
}

TEST_F(RosterWindowTest, ActivationWritesTheCaptionsOfTheMode)
{
    struct Case {
        int mode;
        const char* header;
        const char* totals;
        const char* name_column;
    };
    const Case cases[] {
        { 1, "before", "Team Totals", "Player 's Name" },
        { 2, "NIGHT OWLS - HARBOR LEAGUE", "Team Totals", "Player 's Name" },
        { 3, "GIL O'GRAY", "Career Totals", "League's Name" },
        { 4, "before", "before", "before" },
    };
    FrmRoster& roster = frmRoster();
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        roster.hide();
        for (ui::Label* label : { &roster.lblHeader, &roster.lblTTotals, &roster.update.lblUPlayer })
            label->set_caption("before");
        roster.grdRoster.set_fore_colour(ui::colour::MidGrey);
        // The activation alone, in every mode (the Accolade mode included,
        // where no chooser opens the roster): the names set as a load sets
        // them, with no fill after.
        gMode = static_cast<std::int16_t>(c.mode);
        gLeagueName = "Harbor League";
        gTeamName = "Night Owls";
        gPlayerName = "Gil O'Gray";

        roster.show();
        app.run_posted();

        EXPECT_EQ(roster.lblHeader.caption(), c.header);
        EXPECT_EQ(roster.lblTTotals.caption(), c.totals);
        EXPECT_EQ(roster.update.lblUPlayer.caption(), c.name_column);
        EXPECT_EQ(roster.grdRoster.fore_colour(), ui::colour::DarkGreen);
    }
}

}
}
