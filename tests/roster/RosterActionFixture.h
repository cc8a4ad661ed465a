#pragma once

// The roster window with its popup: a click on a grid cell picks the name in
// it and pops up the roster menu, whose entries the test then chooses.

#include "tests/roster/RosterFixture.h"

#include "platform/ui/Grid.h"
#include "platform/ui/Menu.h"

namespace pk::roster_test {

class RosterActionFixture : public RosterFixture {
protected:
    static ui::Point cell_point(int row, int col) { return pktest::cell_point(frmRoster().grdRoster, row, col); }

    // A click with `button` on grid cell (row, col): the press makes it
    // current, the release pops up the roster menu over a name.
    void pick(int row, int col = 1, int button = ui::LeftButton)
    {
        driver.click(frmRoster().grdRoster, button, 0, cell_point(row, col));
    }

    // The popup menu now open, or none.
    ui::Menu* open_popup() const { return host.open_popup(); }

    // Picks the name on grid row `row` and chooses `entry` of the popup.
    void act(int row, const char* entry)
    {
        pick(row);
        ASSERT_NE(open_popup(), nullptr) << "no popup over row " << row;
        driver.choose_menu(entry);
    }
};

}
