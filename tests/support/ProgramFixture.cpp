/*
 * Starts, ends and restarts headless runs of the program, and offers two helpers for looking at
 * grids. A run ends by unloading the windows and then resetting the program state, and a restart
 * does both before it shows the splash again.
 */
#include "tests/support/ProgramFixture.h"

#include "data/modData.h"
#include "platform/ui/Grid.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"
#include "shell/FrmCover.h"

#include <gtest/gtest.h>

namespace pktest {

namespace {

// The splash's timer.
constexpr int kSplashMs = 750;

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
    // The clock is simulated: advancing it by the splash's interval fires the timer without any
    // real waiting.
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

// Also true when `first` lies past the last row, as there is then no cell to look at.
bool is_blank_from(const ui::Grid& grid, int first)
{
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
    // Tries points one pixel (15 twips) apart, row by row, and returns the first that cell_at
    // places in the wanted cell.
    for (int y = 30; y < grid.height(); y += 15) {
        for (int x = 30; x < grid.width(); x += 15) {
            int r = -1;
            int c = -1;
            if (grid.cell_at({ x, y }, r, c) && r == row && c == col)
                return { x, y };
        }
    }
    ADD_FAILURE() << "no point in cell " << row << ", " << col;
    return {};
}

}
