#pragma once

// The program run from its splash for the shell's panels: the small file most
// of them start on, a mode chosen on its badge, an entry picked from a list.

#include "data/modData.h"
#include "platform/ui/ComboBox.h"
#include "shell/Forms.h"
#include "shell/FrmCover.h"
#include "shell/FrmMode.h"
#include "tests/support/ProgramFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace pk::shell_test {

using pktest::Names;

class ShellFixture : public pktest::ProgramFixture {
protected:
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
        if (const auto at = entry_point(box, name)) {
            driver.press(box, ui::LeftButton, 0, *at);
            driver.release(box, ui::LeftButton, 0, *at);
        }
    }

    // The middle of the list entry `name` of a simple combo box; a failure of
    // the test and nothing when the list does not show it.
    static std::optional<ui::Point> entry_point(const ui::ComboBox& box, const std::string& name)
    {
        const auto& items = box.items();
        const auto it = std::find(items.begin(), items.end(), name);
        if (it == items.end()) {
            ADD_FAILURE() << name << " is not listed";
            return std::nullopt;
        }
        const int shown = static_cast<int>(it - items.begin()) - box.top_index();
        if (shown < 0 || shown >= box.visible_items()) {
            ADD_FAILURE() << name << " is listed but scrolled out of view";
            return std::nullopt;
        }
        const ui::Rect list = box.list_rect();
        return ui::Point { list.left + list.width / 2, list.top + shown * box.item_height() + box.item_height() / 2 };
    }
};

}
