/*
 * Runs the program without real windows and works its panels by presses, releases and clock steps,
 * as a user would. A run starts from the splash or straight from the main window, and ends by
 * unloading the windows and then resetting the state they use. The longer walks, back to the mode
 * panel and on to a roster, are built from the short ones and check at each stop that the expected
 * panel is on view. Posted work is run after their clicks, since the next check may depend on it.
 */
#include "tests/support/ProgramFixture.h"

#include "data/modData.h"
#include "leaders/FrmAccolade.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Grid.h"
#include "roster/FrmRoster.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"
#include "shell/FrmCover.h"
#include "shell/FrmMode.h"
#include "shell/FrmSelect.h"
#include "shell/FrmSide.h"
#include "shell/FrmTeamRoster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace pktest {

namespace {

// The splash's timer.
constexpr int kSplashMs = 750;
// The mode panel's fade: nine frames and the tick that hands over to the
// tool panel, 35 ms apart.
constexpr int kFadeMs = 10 * 35;

}

void ProgramFixture::TearDown()
{
    // The windows reach the record sets and the application: they go first.
    pk::forms::unload_all();
    Fixture::TearDown();
}

void ProgramFixture::start_program(const Tables& tables)
{
    write_database(tables);
    start_program();
}

void ProgramFixture::start_program()
{
    pk::frmCover().show();
    driver.advance(kSplashMs);
}

void ProgramFixture::open_main_window(const Tables& tables)
{
    write_database(tables);
    pk::frmBrevolt().show();
    app.run_posted();
}

void ProgramFixture::end_run()
{
    pk::forms::unload_all();
    pk::reset_program_state();
}

void ProgramFixture::restart()
{
    end_run();
    start_program();
}

void ProgramFixture::restart(const Tables& tables)
{
    // The record sets of the run before hold the file: they go before it is
    // written again.
    end_run();
    start_program(tables);
}

void ProgramFixture::choose_mode(int mode, int button)
{
    // Modes count from 1 and badges from 0, so mode 4 is badge 3.
    ui::PictureBox& badge = *pk::frmMode().badge(mode - 1).picture;
    driver.press(badge, button);
    driver.release(badge, button);
    driver.advance(kFadeMs);
}

void ProgramFixture::pick(ui::ComboBox& box, const std::string& name)
{
    // With no point there is no press; the failure is already recorded and the test goes on.
    if (const auto at = entry_point(box, name)) {
        driver.press(box, ui::LeftButton, 0, *at);
        driver.release(box, ui::LeftButton, 0, *at);
    }
}

std::optional<ui::Point> ProgramFixture::entry_point(const ui::ComboBox& box, const std::string& name)
{
    const auto& items = box.items();
    // The match is exact, and of several equal names the first is taken.
    const auto it = std::find(items.begin(), items.end(), name);
    if (it == items.end()) {
        ADD_FAILURE() << name << " is not listed";
        return std::nullopt;
    }
    const int shown = static_cast<int>(it - items.begin()) - box.top_index();
    if (shown < 0 || shown >= box.visible_items()) {
        ADD_FAILURE() << name << " is listed but scrolled out of view";
        return std::nullopt;
    }
    const ui::Rect list = box.list_rect();
    return ui::Point { list.left + list.width / 2, list.top + shown * box.item_height() + box.item_height() / 2 };
}

void ProgramFixture::back_to_mode_panel()
{
    pk::FrmSide& side = pk::frmSide();
    pk::FrmTeamRoster& teams = pk::frmTeamRoster();
    pk::FrmSelect& tools = pk::frmSelect();
    // Views over the panels are left before the panels themselves, as an open roster keeps its
    // chooser locked.
    for (const auto& [view, done] : { std::pair<ui::Form*, ui::Control*> { &pk::frmRoster(), &pk::frmRoster().lblDone },
             { &pk::frmAccolade(), &pk::frmAccolade().lblDone } }) {
        if (!view->is_visible())
            continue;
        ASSERT_TRUE(view->is_enabled()) << view->name() << " on view is locked";
        driver.click(*done);
        app.run_posted();
    }
    // Each way out is taken only while its panel takes input.
    for (const auto& [panel, way_out] : { std::pair<ui::Form*, ui::Control*> { &teams, &teams.btnCancel },
             { &side, &side.btnCancel }, { &tools, &tools.picTool4 } }) {
        // Visibility is read when a panel's turn comes, not beforehand, so a panel brought up by
        // the way out before it is left in the same pass. The order from team chooser to tool
        // panel matters for this.
        if (!panel->is_visible())
            continue;
        ASSERT_TRUE(panel->is_enabled()) << panel->name() << " on view is locked";
        driver.click(*way_out);
        app.run_posted();
    }
    ASSERT_TRUE(pk::frmMode().is_visible()) << "no way back to the mode panel";
}

void ProgramFixture::open_roster(int mode, const std::string& name, const std::string& second)
{
    pk::FrmSide& side = pk::frmSide();
    pk::FrmTeamRoster& teams = pk::frmTeamRoster();
    pk::FrmSelect& tools = pk::frmSelect();
    pk::FrmRoster& roster = pk::frmRoster();
    back_to_mode_panel();
    // A failed ASSERT in back_to_mode_panel returns only from that method, so the walk has to be
    // stopped here as well.
    if (!pk::frmMode().is_visible())
        return;

    choose_mode(mode);
    ASSERT_TRUE(tools.is_visible());
    driver.click(tools.picTool1);
    app.run_posted();
    ASSERT_TRUE(side.is_visible());
    pick(side.cmbSelect, name);
    driver.click(side.btnStar);
    app.run_posted();
    // Mode 3 goes from the chooser straight to the roster, so second is not used there.
    if (mode == 1 || mode == 2) {
        ASSERT_TRUE(teams.is_visible()) << name << " handed on to no team chooser";
        pick(teams.cmbSelect, second);
        driver.click(teams.btnStar);
        app.run_posted();
    }
    ASSERT_TRUE(roster.is_visible()) << "no roster for " << name << " " << second;
}

bool is_blank_from(const ui::Grid& grid, int first)
{
    // With first at or past the last row there is nothing to look at, and the answer is true.
    for (int row = first; row < grid.rows(); ++row) {
        for (int col = 0; col < grid.cols(); ++col) {
            if (!grid.cell(row, col).empty())
                return false;
        }
    }
    return true;
}

ui::Point cell_point(const ui::Grid& grid, int row, int col)
{
    // Tries points 15 twips apart, row by row, and returns the first that cell_at places in the
    // cell. That point lies near the cell's upper left, not in its middle.
    for (int y = 30; y < grid.height(); y += 15) {
        for (int x = 30; x < grid.width(); x += 15) {
            int r = -1;
            int c = -1;
            if (grid.cell_at({ x, y }, r, c) && r == row && c == col)
                return { x, y };
        }
    }
    ADD_FAILURE() << "no point in cell " << row << ", " << col;
    // The caller still gets a point, the origin, and the test runs on with the failure recorded.
    return {};
}

}
