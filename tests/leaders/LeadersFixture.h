#pragma once

// A headless run of the program on a small file, with the leaders view opened
// by the chooser's Accolade load.

#include "data/Texts.h"
#include "data/modData.h"
#include "leaders/FrmAccolade.h"
#include "leaders/LeadersFill.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Grid.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"
#include "shell/FrmMode.h"
#include "shell/FrmSelect.h"
#include "shell/FrmSide.h"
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
    // The chooser's Accolade load of `league`, reached as the user reaches
    // it: the Accolade badge and the tool panel's Load the first time, the
    // view's Done first while it locks the chooser; then the name in the
    // chooser's box and its Load button.
    void load(const std::string& league)
    {
        FrmSide& side = frmSide();
        if (!side.is_visible()) {
            if (frmMode().is_visible()) {
                driver.click(*frmMode().badge(3).picture);
                driver.advance(10 * 35);
            }
            ASSERT_TRUE(frmSelect().is_visible());
            driver.click(frmSelect().picTool1);
            app.run_posted();
        }
        if (frmAccolade().is_visible())
            driver.click(frmAccolade().lblDone);
        ASSERT_TRUE(side.is_visible());
        ASSERT_TRUE(side.btnStar.is_enabled());
        side.cmbSelect.set_text(league);
        driver.click(side.btnStar);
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
