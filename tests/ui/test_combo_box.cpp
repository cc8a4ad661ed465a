// The simple combo box: sorting, picking by press and by key, DblClick on an
// entry, the text part's edit and the scroll bar of a long list.

#include "tests/ui/UiFixture.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/ScrollBar.h"

#include <stdexcept>

namespace uitest {
namespace {

class ComboTest : public UiFixture {
protected:
    ComboTest()
    {
        cmbSelect.set_bounds(120, 540, 2595, 2910);
        cmbSelect.on_click = [this] { log.push_back("Click " + std::to_string(cmbSelect.list_index())); };
        cmbSelect.on_dbl_click = [this] { log.push_back("DblClick " + cmbSelect.text()); };
        cmbSelect.on_change = [this] { log.push_back("Change " + cmbSelect.text()); };
        panel.show();
        app.run_posted();
    }

    // A point on entry `index` (on view from the top), relative to the box.
    ui::Point on_item(int index) const
    {
        const ui::Rect list = cmbSelect.list_rect();
        return { list.left + 200, list.top + 30 + index * cmbSelect.item_height() + cmbSelect.item_height() / 2 };
    }

    ui::Form& panel { make_panel("frmSide", 105, 1725, 2850, 4125) };
    ui::ComboBox& cmbSelect { panel.add<ui::ComboBox>("cmbSelect") };
};

TEST_F(ComboTest, KeepsItsListSortedAndItsSelectionOnTheSameEntry)
{
    for (const char* name : { "Tellumvale League", "ashcombe League", "Brindle League", "Ashcombe league" })
        cmbSelect.add_item(name);
    EXPECT_EQ(cmbSelect.items(),
        (std::vector<std::string> { "ashcombe League", "Ashcombe league", "Brindle League", "Tellumvale League" }));

    cmbSelect.set_list_index(2);
    cmbSelect.add_item("Aaron League");
    EXPECT_EQ(cmbSelect.list_index(), 3);
    EXPECT_EQ(cmbSelect.list(3), "Brindle League");
    EXPECT_THROW(cmbSelect.set_list_index(5), std::out_of_range);
    EXPECT_THROW((void)cmbSelect.list(-1), std::out_of_range);
    // -1 takes the selection off every entry.
    EXPECT_NO_THROW(cmbSelect.set_list_index(-1));
    EXPECT_EQ(cmbSelect.list_index(), -1);

    cmbSelect.clear();
    EXPECT_EQ(cmbSelect.list_count(), 0);
    EXPECT_EQ(cmbSelect.list_index(), -1);
    EXPECT_EQ(cmbSelect.text(), "");
}

TEST_F(ComboTest, PressOnAnEntryPicksItAndDoubleClickRaisesDblClick)
{
    for (const char* name : { "Owls", "Hawks", "Falcons" })
        cmbSelect.add_item(name);
    driver.click(cmbSelect, ui::LeftButton, 0, on_item(1));
    EXPECT_EQ(log, (Log { "Change Hawks", "Click 1" }));
    EXPECT_TRUE(cmbSelect.has_focus());

    log.clear();
    driver.dbl_click(cmbSelect, ui::LeftButton, 0, on_item(2));
    EXPECT_EQ(log, (Log { "Change Owls", "Click 2", "Click 2", "DblClick Owls" }));

    // Below the last entry, or in the text part, a double click raises
    // nothing.
    log.clear();
    driver.dbl_click(cmbSelect, ui::LeftButton, 0, on_item(5));
    driver.dbl_click(cmbSelect, ui::LeftButton, 0, ui::Point { 100, 60 });
    EXPECT_TRUE(log.empty());
}

TEST_F(ComboTest, KeysGoToTheTextAndUpDownMoveTheSelection)
{
    for (const char* name : { "Owls", "Hawks", "Falcons" })
        cmbSelect.add_item(name);
    cmbSelect.set_focus();
    driver.type("Ow");
    EXPECT_EQ(cmbSelect.text(), "Ow");
    EXPECT_EQ(cmbSelect.list_index(), -1);

    log.clear();
    driver.key(ui::key::Down);
    EXPECT_EQ(cmbSelect.text(), "Falcons");
    driver.key(ui::key::Down);
    driver.key(ui::key::Down);
    driver.key(ui::key::Down);
    EXPECT_EQ(cmbSelect.list_index(), 2);
    driver.key(ui::key::Up);
    EXPECT_EQ(cmbSelect.text(), "Hawks");
    EXPECT_EQ(log, (Log { "Change Falcons", "Click 0", "Change Hawks", "Click 1", "Change Owls", "Click 2", "Change Hawks", "Click 1" }));
}

TEST_F(ComboTest, ALongListScrollsWithItsBar)
{
    for (int i = 0; i < 40; ++i)
        cmbSelect.add_item("Team " + std::to_string(100 + i));
    ASSERT_LT(cmbSelect.visible_items(), 40);
    const ui::Rect list = cmbSelect.list_rect();
    // The down arrow at the bottom of the bar.
    driver.click(cmbSelect, ui::LeftButton, 0, ui::Point { list.right() - 150, list.bottom() - 100 });
    EXPECT_EQ(cmbSelect.top_index(), 1);
    EXPECT_EQ(cmbSelect.list_index(), -1);
    driver.click(cmbSelect, ui::LeftButton, 0, on_item(0));
    EXPECT_EQ(cmbSelect.text(), "Team 101");

    // The thumb, dragged to the end of the track and back, takes the list
    // with it and picks nothing.
    const int x = list.right() - 150;
    const ui::Point top_arrow { x, list.top + 100 };
    driver.click(cmbSelect, ui::LeftButton, 0, top_arrow);
    ASSERT_EQ(cmbSelect.top_index(), 0);
    // Just below the top arrow, where the thumb of the first page stands.
    const ui::Point thumb { x, list.top + ui::ScrollBar::Width + 2 * ui::TwipsPerPixel };
    driver.press(cmbSelect, ui::LeftButton, 0, thumb);
    driver.move(cmbSelect, ui::LeftButton, 0, ui::Point { x, list.bottom() + 1000 });
    EXPECT_EQ(cmbSelect.top_index(), 40 - cmbSelect.visible_items());
    driver.move(cmbSelect, ui::LeftButton, 0, thumb);
    EXPECT_EQ(cmbSelect.top_index(), 0);
    driver.release(cmbSelect, ui::LeftButton, 0, thumb);
    driver.move(cmbSelect, 0, 0, ui::Point { x, list.bottom() - 400 });
    EXPECT_EQ(cmbSelect.top_index(), 0);
    EXPECT_EQ(cmbSelect.text(), "Team 101");

    // The wheel scrolls the list and picks nothing.
    log.clear();
    driver.wheel(cmbSelect, 3, on_item(1));
    EXPECT_EQ(cmbSelect.top_index(), 3);
    driver.wheel(cmbSelect, 100, on_item(1));
    EXPECT_EQ(cmbSelect.top_index(), 40 - cmbSelect.visible_items());
    driver.wheel(cmbSelect, -100, on_item(1));
    EXPECT_EQ(cmbSelect.top_index(), 0);
    EXPECT_EQ(cmbSelect.text(), "Team 101");
    EXPECT_EQ(log, Log {});
}

}
}
