#pragma once

// The player panel on a small file: the main window up, a roster opened
// through the choosers, and the panel opened by its two openers (the roster
// tools' Add, View Player from the roster popup).

#include "data/modData.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Menu.h"
#include "player/FrmAddPlayer.h"
#include "player/ViewPlayer.h"
#include "roster/FrmRoster.h"
#include "roster/FrmTools.h"
#include "roster/RosterFills.h"
#include "shell/Failures.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"
#include "shell/FrmMode.h"
#include "shell/FrmSelect.h"
#include "shell/FrmTeamRoster.h"
#include "tests/support/ProgramFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace pk::player_test {

using pktest::Names;
using sample::Row;

class PlayerFixture : public pktest::ProgramFixture {
protected:
    // Alpha League's Hawks (two players), a player of another team, a Hawk
    // of another league, a coach line and Joe's career.
    static sample::Tables small_tables()
    {
        return {
            .brevolt = {
                { "Alpha League", "Hawks", "Al Abbott", { 333, 500, 400, 12, 2, 4, 1, 0, 1, 3, 2, 3, 1 }, "1 Elm St", "(555) 123-4567", "(555) 765-4321" },
                { "Alpha League", "Hawks", "Bo O'Brien", { 250, 250, 250, 8, 1, 2 } },
                { "Alpha League", "Owls", "Cy Cole" },
                // Shown in Alpha League's Hawks too: the fill asks for the team only.
                { "Beta League", "Hawks", "Di Dunn" },
                { "Beta League", "Rays", "Eve Ray" },
            },
            .coach = {
                { "Alpha League", "Cubs", "Ed Ek", { 100, 100, 100, 10, 0, 1 } },
            },
            .player = {
                { "Alpha League", "Hawks", "Joe Example", { 45, 1234, 1000, 20, 3, 1 }, "", "", "Hawks" },
                { "Beta League", "Rays", "Joe Example" },
                { "O'Hare League", "Cubs", "Joe Example", {}, "Mo", "", "Cubs" },
            },
        };
    }

    // The main window up (on the small file when it is not), the failure
    // report installed as the program installs it, then the roster of `mode`
    // opened through the choosers.
    void load(int mode, const std::string& league, const std::string& team, const std::string& player = {})
    {
        if (!frmBrevolt().is_visible())
            open_main_window(small_tables());
        app.on_handler_error = [](ui::Control* source, const std::exception& e) { report_failure(source, e); };
        open_roster(mode, mode == 1 ? league : mode == 2 ? team : player, mode == 1 ? team : league);
    }

    // The small file's roster of `mode`: Alpha League's Hawks (1), the coach
    // team Cubs in Alpha League (2), Joe Example's career (3).
    void load_mode(int mode)
    {
        if (mode == 3)
            load(3, "", "", "Joe Example");
        else
            load(mode, "Alpha League", mode == 1 ? "Hawks" : "Cubs");
    }

    // The roster tools' Add, as the user reaches it: the roster window's
    // Roster button, then the Add tile.
    void open_for_adding()
    {
        driver.click(frmRoster().picTools, ui::LeftButton, 0, ui::Point { 900, 100 });
        app.run_posted();
        ASSERT_TRUE(frmTools().is_visible());
        // On the tile, left of its caption.
        driver.click(frmTools().picT1, ui::LeftButton, 0, ui::Point { 300, 30 });
        app.run_posted();
        ASSERT_TRUE(panel().is_visible());
    }

    // View Player on the first roster line that shows `name`, as the user
    // runs it: a click on the name, then the popup's entry.
    void view(const std::string& name)
    {
        const Names names = roster_names();
        const auto line = std::find(names.begin(), names.end(), name);
        ASSERT_NE(line, names.end()) << name << " is not on the roster";
        view_line(static_cast<int>(line - names.begin()));
    }

    // View Player on roster line `row` (0-based).
    void view_line(int row)
    {
        ui::Grid& grid = frmRoster().grdRoster;
        driver.click(grid, ui::LeftButton, 0, pktest::cell_point(grid, row, 1));
        ASSERT_NE(host.open_popup(), nullptr) << "no popup over line " << row;
        driver.choose_menu("mnuVplayer");
        app.run_posted();
    }

    // The roster's name column, as the last fill wrote it.
    static Names roster_names()
    {
        Names out;
        for (int row = 0; row < gRow - 1; ++row)
            out.push_back(frmRoster().grdRoster.cell(row, 1));
        return out;
    }

    static FrmAddPlayer& panel() { return frmAddPlayer(); }
};

}
