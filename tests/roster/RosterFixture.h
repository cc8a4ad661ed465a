#pragma once

// The roster window on a small file: the main window up (its start-up read
// the lists), then the roster of a mode opened through the choosers as the
// user opens it.

#include "data/modData.h"
#include "roster/FrmRoster.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"
#include "tests/support/ProgramFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pk::roster_test {

using pktest::Names;
using pktest::Numbers;

class RosterFixture : public pktest::ProgramFixture {
protected:
    // The roster of `mode` opened through the choosers: the league and the
    // team (1), the coach team and the league (2), the player (3).
    void load(int mode, const std::string& league, const std::string& team, const std::string& player = {})
    {
        open_roster(mode, mode == 1 ? league : mode == 2 ? team : player, mode == 1 ? team : league);
    }

    // Column `col` of the grid's rows 0 to gRow - 2, the entries shown.
    static Names column(int col)
    {
        const ui::Grid& grid = frmRoster().grdRoster;
        Names out;
        for (int row = 0; row < gRow - 1; ++row)
            out.push_back(grid.cell(row, col));
        return out;
    }

    // True when every cell of rows `from` to the grid's last is empty.
    static bool empty_from(int from) { return pktest::is_blank_from(frmRoster().grdRoster, from); }

    // A team of `count` players of "Hawks" in "Alpha League", the first best:
    // AVG .900 down in steps of .010, 10 at bats and AVG / 100 hits each.
    static std::vector<sample::Row> hawks(int count)
    {
        std::vector<sample::Row> rows;
        for (int i = 0; i < count; ++i) {
            const auto avg = static_cast<std::int16_t>(900 - 10 * i);
            const auto hits = static_cast<std::int16_t>(avg / 100);
            rows.push_back({ "Alpha League", "Hawks", "Player " + std::to_string(i + 1), { avg, avg, avg, 10, 1, hits, 0, 0, 0, 2, 1, 0, 1 } });
        }
        return rows;
    }
};

}
