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

#include <string>
#include <vector>

namespace ui {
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
