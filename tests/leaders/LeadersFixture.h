#pragma once

// A headless run of the program on a small file, with the leaders view opened
// as the chooser's Accolade load opens it.

#include "data/LeadersFill.h"
#include "data/modData.h"
#include "leaders/FrmAccolade.h"
#include "platform/ui/Grid.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"
#include "tests/support/ProgramFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pk::leaders_test {

using pktest::Names;
using pktest::Numbers;

class LeadersFixture : public pktest::ProgramFixture {
protected:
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

    // True when no cell of the grid's sixteen columns holds anything.
    static bool grid_is_blank() { return pktest::is_blank_from(grid(), 0); }
};

}
