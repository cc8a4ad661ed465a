// Presses on the roster grid that hit no name: the border, the strip below the
// last whole row on view, the blank strip right of the last column, and the
// scroll bar under either button. Their releases pop up nothing, so Remove
// Player cannot reach the line picked before.

#include "tests/roster/RosterActionFixture.h"

#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>

namespace pk::roster_test {
namespace {

class RosterBlankPressTest : public RosterActionFixture {
protected:
    // "Alpha League" / "Hawks" with `count` players P0, P1, ... best first.
    void open_team(int count)
    {
        sample::Tables tables;
        for (int i = 0; i < count; ++i)
            tables.brevolt.push_back({ "Alpha League", "Hawks", "P" + std::to_string(i), { static_cast<std::int16_t>(900 - i) } });
        open_main_window(tables);
        load(1, "Alpha League", "Hawks");
    }

    // P0 picked and its popup closed with Exit, as a user who looked and
    // changed their mind.
    void pick_first_then_exit()
    {
        pick(0);
        ASSERT_EQ(open_popup(), &frmBrevolt().mnuRoster);
        ASSERT_EQ(frmBrevolt().mnuMirtand.caption(), "P0");
        driver.choose_menu("mnuExit2");
        host.close_popup();
    }

    static ui::Grid& grid() { return frmRoster().grdRoster; }
};

struct BlankPlace {
    const char* where;
    int players;
    ui::Point at; // relative to the grid
};

void PrintTo(const BlankPlace& place, std::ostream* out)
{
    *out << place.where;
}

// The roster grid is 6045 x 2520 with a one-pixel border: 13 whole rows of
// 190 from 15 leave a strip from 2485 to 2505; the sixteen columns end at
// 5815, the 245 twips right of them are blank (or the scroll bar's).
const BlankPlace kBlankPlaces[] = {
    { "strip below the last row, long roster", 20, { 500, 2495 } },
    { "strip below the last row, full roster", 13, { 500, 2495 } },
    { "left border", 20, { 5, 110 } },
    { "bottom border", 20, { 500, 2515 } },
    { "blank strip right of the last column", 13, { 5900, 110 } },
};

class RosterBlankPlaceTest : public RosterBlankPressTest, public ::testing::WithParamInterface<BlankPlace> {
};

TEST_P(RosterBlankPlaceTest, APressThatHitsNoCellPopsUpNothing)
{
    const BlankPlace& place = GetParam();
    open_team(place.players);
    pick_first_then_exit();
    // The picked name scrolled out of view where the roster is long.
    if (grid().has_scroll_bar()) {
        const ui::Rect bar = grid().scroll_bar_rect();
        driver.click(grid(), ui::LeftButton, 0, ui::Point { bar.left + bar.width / 2, bar.bottom() - 60 });
        ASSERT_EQ(grid().top_row(), 1);
    }
    for (const int button : { ui::RightButton, ui::LeftButton }) {
        SCOPED_TRACE(button);
        driver.click(grid(), button, 0, place.at);
        EXPECT_EQ(open_popup(), nullptr);
        EXPECT_EQ(grid().row(), 0);
        EXPECT_EQ(grid().col(), 1);
    }
    EXPECT_EQ(frmBrevolt().mnuMirtand.caption(), "P0");
}

INSTANTIATE_TEST_SUITE_P(Places, RosterBlankPlaceTest, ::testing::ValuesIn(kBlankPlaces),
    [](const ::testing::TestParamInfo<BlankPlace>& info) {
        std::string name;
        for (const char* c = info.param.where; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });

// The right button held on a name, then a left click on the scroll bar's
// down arrow: the name scrolls out of view and the right button's release
// pops up nothing.
TEST_F(RosterBlankPressTest, AScrollBarClickUnderAHeldButtonPicksNothing)
{
    open_team(20);
    const ui::Rect bar = grid().scroll_bar_rect();
    const ui::Point down_arrow { bar.left + bar.width / 2, bar.bottom() - 60 };
    frmBrevolt().mnuMirtand.set_caption("before");
    driver.press(grid(), ui::RightButton, 0, cell_point(0, 1));
    driver.press(grid(), ui::LeftButton, 0, down_arrow);
    driver.release(grid(), ui::LeftButton, 0, down_arrow);
    EXPECT_EQ(grid().top_row(), 1);
    EXPECT_EQ(open_popup(), nullptr);
    driver.release(grid(), ui::RightButton, 0, down_arrow);
    EXPECT_EQ(open_popup(), nullptr);
    EXPECT_EQ(frmBrevolt().mnuMirtand.caption(), "before");

    // The next press on a name picks it again.
    pick(1);
    EXPECT_EQ(open_popup(), &frmBrevolt().mnuRoster);
    EXPECT_EQ(frmBrevolt().mnuMirtand.caption(), "P1");
}

}
}
