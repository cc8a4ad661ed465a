#pragma once

// The started program on a small file, with the load and remove chooser
// opened for a mode and a tool through the mode panel and the tool panel.

#include "tests/shell/ShellFixture.h"

#include "leaders/FrmAccolade.h"
#include "roster/FrmRoster.h"
#include "shell/FrmSelect.h"
#include "shell/FrmSide.h"
#include "shell/FrmTeamRoster.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pk::shell_test {

// cmbSelect, btnStar and btnCancel of the chooser.
using Enabled = std::array<bool, 3>;

class ChooserFixture : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        start_program(tables());
    }

    // Rates and counts: AVG SLG OBP AB RUNS HITS ... The same names stand in
    // more than one table ("Harbor League" as a league of all three, "Gil
    // Gray" as a BREVOLT and a PLAYER name), so that a deletion shows which
    // table it touched.
    static sample::Tables tables()
    {
        return {
            .brevolt = {
                { "Tellumvale League", "Hawks", "Al Abbott", { 333, 333, 333, 12, 2, 4 } },
                { "Tellumvale League", "Owls", "xxx" },
                { "Coaches League", "Cubs", "Cy Cole" },
                { "Harbor League", "Gulls", "Gil Gray", { 300, 300, 300, 10, 1, 3 } },
                { "Harbor League", "Gulls", "Gus Grant", { 450, 450, 450, 20, 3, 9 } },
                { "Harbor League", "Gulls", "Gene Goh", { 100, 100, 100, 30, 0, 3 } },
                { "Harbor League", "Terns", "Tad Tate", { 500, 500, 500, 4, 1, 2 } },
                { "Harbor League", "Piers", "xxx" },
                { "Mo's League", "O'Neil Oaks", "Ann Ames" },
                { "Zephyr League", "Rays", "Di Dunn" },
            },
            .coach = {
                { "Tellumvale League", "Tellumvale Software", "Ed Ek" },
                { "Harbor League", "Night Owls", "Flo Fox", { 250, 250, 250, 8, 0, 2 } },
                { "Harbor League", "Night Owls", "Fay Fry", { 500, 500, 500, 6, 0, 3 } },
                { "Harbor League", "Night Owls", "xxx" },
                { "Harbor League", "Tellumvale Software", "Hal Hunt" },
                { "Zephyr League", "Night Owls", "Zed Zane" },
                { "Zephyr League", "xxx", "xxx" },
            },
            .player = {
                { "Tellumvale League", "Hawks", "Joe Example" },
                { "Harbor League", "Gulls", "Gil Gray", { 300, 300, 300, 10, 1, 3 } },
                { "Zephyr League", "Rays", "Gil Gray", { 400, 400, 400, 10, 1, 4 } },
                { "Zephyr League", "Rays", "xxx" },
                { "Harbor League", "Terns", "Mo O'Neil" },
            },
        };
    }

    // What the tool panel lists: Load leaves "Coaches League" out of the
    // leagues and "xxx" out of the others; Remove lists every league.
    static Names league_list() { return { "Harbor League", "Mo's League", "Tellumvale League", "Zephyr League" }; }
    static Names coach_list() { return { "Night Owls", "Tellumvale Software" }; }
    static Names player_list() { return { "Gil Gray", "Joe Example", "Mo O'Neil" }; }
    static Names remove_list(int mode)
    {
        switch (mode) {
        case 1:
            return { "Coaches League", "Harbor League", "Mo's League", "Tellumvale League", "Zephyr League" };
        case 2:
            return coach_list();
        default:
            return player_list();
        }
    }

    // The chooser as the tool panel opens it: the mode chosen on its badge,
    // then Load (tool 1) or Remove (tool 3) pressed and released on the tool
    // panel, which writes the chooser's captions and list and locks itself.
    void open_chooser(int mode, int tool)
    {
        choose_mode(mode);
        FrmSelect& tools = frmSelect();
        ASSERT_TRUE(tools.is_visible());
        ASSERT_TRUE(tools.is_enabled());
        driver.click(tool == 1 ? tools.picTool1 : tools.picTool3);
        app.run_posted();
        ASSERT_TRUE(frmSide().is_visible());
    }

    // The same, for a test that relies on the chooser listing `names`.
    void open_chooser(int mode, int tool, const Names& names)
    {
        open_chooser(mode, tool);
        EXPECT_EQ(frmSide().cmbSelect.items(), names);
    }

    // The user clicks into the box's text and types `text` there.
    void type_into(ui::ComboBox& box, const std::string& text)
    {
        box.set_text("");
        const ui::Rect field = box.text_rect();
        driver.click(box, ui::LeftButton, 0, ui::Point { field.left + field.width / 2, field.top + field.height / 2 });
        driver.type(text);
    }

    // A double-click on the list entry `name`.
    void double_pick(ui::ComboBox& box, const std::string& name)
    {
        if (const auto at = entry_point(box, name))
            driver.dbl_click(box, ui::LeftButton, 0, *at);
    }

    // What the roster window's Done and the leaders view's Done do to the
    // chooser: its list, its two buttons and the panel usable again.
    void give_chooser_back()
    {
        FrmSide& side = frmSide();
        side.btnStar.set_enabled(true);
        side.btnCancel.set_enabled(true);
        side.cmbSelect.set_enabled(true);
        side.set_enabled(true);
    }

    Enabled enabled_states()
    {
        FrmSide& side = frmSide();
        return { side.cmbSelect.is_enabled(), side.btnStar.is_enabled(), side.btnCancel.is_enabled() };
    }

    static void set_team_rates(const std::string& text)
    {
        frmRoster().lblTAVG.set_caption(text);
        frmRoster().lblTOBP.set_caption(text);
        frmRoster().lblTSLG.set_caption(text);
    }
    static Names team_rates()
    {
        return { frmRoster().lblTAVG.caption(), frmRoster().lblTOBP.caption(), frmRoster().lblTSLG.caption() };
    }

    // `rows` less those whose field `ordinal` (0, 1 or 2) is `name`; all of
    // them when `name` is null.
    static std::vector<sample::Row> without(std::vector<sample::Row> rows, const char* name, int ordinal)
    {
        if (!name)
            return rows;
        std::erase_if(rows, [&](const sample::Row& row) {
            const std::string& field = ordinal == 0 ? row.league : ordinal == 1 ? row.team : row.player;
            return field == name;
        });
        return rows;
    }
};

}
