#pragma once

#include "data/modData.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Application.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Host.h"
#include "shell/Forms.h"
#include "shell/FrmCover.h"
#include "shell/FrmMode.h"
#include "tests/support/Fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace pk::shell_test {

// A headless run of the program in a fresh folder: the test writes its
// BREVOLT.MDB, then starts the program from the splash. Every window is gone
// and every program-wide variable back at its start value after the test.
class ShellFixture : public pktest::Fixture {
protected:
    void TearDown() override
    {
        pk::forms::unload_all();
        pktest::Fixture::TearDown();
    }

    // A small file: two leagues besides "Coaches League", the sample entries,
    // and the placeholder "xxx" in each of the three tables.
    static sample::Tables small_tables()
    {
        return {
            .brevolt = {
                { "Tellumvale League", "Hawks", "Al Abbott", { 333, 666, 466, 12, 2, 4, 1, 0, 1, 3, 2, 3, 1 } },
                { "Tellumvale League", "Hawks", "Bo Baker", { 250, 250, 250, 8, 1, 2 } },
                { "Tellumvale League", "Owls", "xxx" },
                { "Coaches League", "Cubs", "Cy Cole" },
                { "Zephyr League", "Rays", "Di Dunn" },
            },
            .coach = {
                { "Tellumvale League", "Tellumvale Software", "Ed Ek" },
                { "Zephyr League", "Night Owls", "Flo Fox" },
                { "Zephyr League", "xxx", "xxx" },
            },
            .player = {
                { "Tellumvale League", "Hawks", "Joe Example" },
                { "Zephyr League", "Rays", "xxx" },
                { "Zephyr League", "Rays", "Mo O'Neil" },
            },
        };
    }

    // The splash, and the main window with its start-up once the splash's
    // timer has fired.
    void start_program()
    {
        pk::frmCover().show();
        driver.advance(750);
    }

    // The same program started again from the splash, as a new run would.
    void restart()
    {
        pk::forms::unload_all();
        pk::reset_program_state();
        start_program();
    }

    // A press and release on the badge of mode 1 to 4, then the fade's ten
    // ticks: the tool panel stands in the mode panel's place.
    void choose_mode(int mode, int button = ui::LeftButton)
    {
        ui::PictureBox& badge = *pk::frmMode().badge(mode - 1).picture;
        driver.press(badge, button);
        driver.release(badge, button);
        driver.advance(10 * 35);
    }

    // A press and release on the list entry `name` of a simple combo box.
    void pick(ui::ComboBox& box, const std::string& name)
    {
        const auto& items = box.items();
        const auto it = std::find(items.begin(), items.end(), name);
        ASSERT_NE(it, items.end()) << name << " is not listed";
        const int index = static_cast<int>(it - items.begin());
        ASSERT_GE(index, box.top_index());
        ASSERT_LT(index, box.top_index() + box.visible_items());
        const ui::Rect list = box.list_rect();
        const ui::Point at { list.left + list.width / 2,
            list.top + (index - box.top_index()) * box.item_height() + box.item_height() / 2 };
        driver.press(box, ui::LeftButton, 0, at);
        driver.release(box, ui::LeftButton, 0, at);
    }

    ui::NullHost host;
    ui::Application app { host };
    ui::Driver driver { app };
};

}
