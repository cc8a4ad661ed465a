#pragma once

// The fixture of every panel test: a headless run of the program in the
// test's own folder.
//
//   class ModePanelTest : public pktest::ProgramFixture { };
//
//   TEST_F(ModePanelTest, HoverShowsTheTip)
//   {
//       start_program({ .brevolt = { { "Tellumvale League", "Hawks", "Al Abbott" } } });
//       driver.move(pk::frmMode().picMode1);
//       EXPECT_TRUE(pk::frmMode().lblMode1.is_visible());
//   }
//
// The host is a NullHost: a fixed screen, date and text measure, no sound,
// no real windows. The driver presses, types and advances the clock. After
// the test every window is unloaded before the database fixture resets the
// program-wide state and removes the folder.

#include "platform/ui/Application.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Host.h"
#include "tests/support/Fixture.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {
class ComboBox;
class Grid;
}

namespace pktest {

// Texts in the order a panel shows them.
using Names = std::vector<std::string>;
// The numbers of a record, in its order:
//   AVG SLG OBP AB RUNS HITS DOUBLE TRIPLE HOMERUN RBI SO BB SB
using Numbers = decltype(sample::Row::numbers);

class ProgramFixture : public Fixture {
protected:
    void TearDown() override;

    // Writes "BREVOLT.MDB" with these rows, shows the splash and lets its
    // timer fire: the main window is up with its start-up done.
    void start_program(const Tables& tables);
    // The same on the file as it stands, or on no file at all.
    void start_program();
    // Writes "BREVOLT.MDB" and shows the main window without the splash,
    // as the splash's timer shows it; its start-up and whatever that posts
    // have run.
    void open_main_window(const Tables& tables);

    // What the end of the program leaves: no window, every program-wide
    // variable at its start value. The file stays as it is.
    void end_run();
    // A new run from the splash on the file as it stands.
    void restart();
    // A new run from the splash on a fresh file of these rows.
    void restart(const Tables& tables);

    // A press and release on the badge of mode 1 to 4, then the fade's ten
    // ticks: the tool panel stands in the mode panel's place.
    void choose_mode(int mode, int button = ui::LeftButton);
    // A press and release on the list entry `name` of a simple combo box.
    void pick(ui::ComboBox& box, const std::string& name);
    // The middle of the list entry `name` of a simple combo box; a failure of
    // the test and nothing when the list does not show it.
    static std::optional<ui::Point> entry_point(const ui::ComboBox& box, const std::string& name);

    // The mode panel on view again, reached as the user reaches it from a
    // roster or the leaders on view: their Done caption, the chooser's
    // Cancel, the tool panel's Back. A failure of the test when a panel on
    // the way is locked.
    void back_to_mode_panel();

    // The roster of `mode` opened as the user opens it, on the main window
    // as it stands: the mode's badge, the tool panel's Load, `name` picked in
    // the chooser and its Load button, then (league-building and Coach modes)
    // `second` picked in the team chooser and its Load button. `name` is the
    // league (1), the coach team (2) or the player (3); `second` the team (1)
    // or the league (2). A roster or the leaders already on view are left
    // first by back_to_mode_panel. The roster window is then on view with the mode's fill, and the
    // chooser that opened it waits beside it, locked.
    void open_roster(int mode, const std::string& name, const std::string& second = {});

    ui::NullHost host;
    ui::Application app { host };
    ui::Driver driver { app };
};

// Whether every cell of rows `first` to the grid's last is empty.
bool is_blank_from(const ui::Grid& grid, int first);

// A point inside grid cell (row, col), in the grid's own twips; a test
// failure when the cell is not on view.
ui::Point cell_point(const ui::Grid& grid, int row, int col);

}
