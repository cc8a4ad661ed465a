#pragma once

// A headless run of the program on a small file, with the leaders view opened
// as the chooser's Accolade load opens it.

#include "data/LeadersFill.h"
#include "data/modData.h"
#include "leaders/FrmAccolade.h"
#include "platform/ui/Application.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Host.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"
#include "tests/support/Fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pk::leaders_test {

using Names = std::vector<std::string>;
// AVG SLG OBP AB RUNS HITS DOUBLE TRIPLE HOMERUN RBI SO BB SB
using Numbers = std::array<std::int16_t, 13>;

class LeadersFixture : public pktest::Fixture {
protected:
    void TearDown() override
    {
        pk::forms::unload_all();
        pktest::Fixture::TearDown();
    }

    // Writes the file and shows the main window, whose start-up creates the
    // leaders view (hidden).
    void start(const sample::Tables& tables)
    {
        write_database(tables);
        pk::frmBrevolt().show();
        app.run_posted();
    }

    // The program as a new run has it: no window, every variable at its start.
    void restart(const sample::Tables& tables)
    {
        pk::forms::unload_all();
        pk::reset_program_state();
        start(tables);
    }

    // What the chooser's Accolade load does: order by AVG, best first, fill,
    // and show the view when a player passes.
    void load(const std::string& league)
    {
        gAccoladeSortColumn = "AVG";
        gSortOrder = "Desc";
        gLeagueName = league;
        LISTACCOLADE();
        if (rsAccolade->record_count() > 0)
            frmAccolade().show();
        app.run_posted();
    }

    // The view on screen and active, whatever its grid holds.
    void show_view()
    {
        frmAccolade().show();
        app.run_posted();
    }

    static sample::Row player(const std::string& league, const std::string& team, const std::string& name,
        Numbers numbers = {})
    {
        return { league, team, name, numbers };
    }

    // `count` players of one league over three teams, the best AVG first.
    static std::vector<sample::Row> league_of(int count, const std::string& league = "Harbor League")
    {
        static const char* const teams[] { "Gulls", "Terns", "Piers" };
        std::vector<sample::Row> rows;
        for (int i = 0; i < count; ++i) {
            const auto avg = static_cast<std::int16_t>(900 - 10 * i);
            rows.push_back(player(league, teams[i % 3], "Player " + std::to_string(i + 1),
                { avg, avg, avg, 40, 1, 2, 0, 0, 0, 1, 3, 1, 0 }));
        }
        return rows;
    }

    static ui::Grid& grid() { return frmAccolade().grdAccolade; }

    // Column `col` of the grid rows that hold a player.
    static Names column(int col)
    {
        Names cells;
        for (int row = 0; row < grid().rows() && !grid().cell(row, 0).empty(); ++row)
            cells.push_back(grid().cell(row, col));
        return cells;
    }

    static bool grid_is_blank()
    {
        for (int row = 0; row < grid().rows(); ++row) {
            for (int col = 0; col < 16; ++col) {
                if (!grid().cell(row, col).empty())
                    return false;
            }
        }
        return true;
    }

    ui::NullHost host;
    ui::Application app { host };
    ui::Driver driver { app };
};

}
