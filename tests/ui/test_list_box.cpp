// The list box: sorted entries and a pick by press.

#include "tests/ui/UiFixture.h"

#include "platform/ui/ListBox.h"

#include <stdexcept>

namespace uitest {
namespace {

// Entries go in out of order and in mixed case, and the press lands half an item below 30, inside
// the first row. Index 0 therefore has to be "falcons", the last one added, ahead of "Hawks" and
// "owls".
TEST_F(UiFixture, ListBoxPicksByPressAndText)
{
    ui::Form& panel = make_panel("frmList");
    auto& lstTeams = panel.add<ui::ListBox>("lstTeams");
    lstTeams.set_bounds(0, 0, 1500, 1200);
    panel.show();
    app.run_posted();
    for (const char* team : { "owls", "Hawks", "falcons" })
        lstTeams.add_item(team);
    EXPECT_EQ(lstTeams.text(), "");
    driver.click(lstTeams, ui::LeftButton, 0, ui::Point { 200, 30 + lstTeams.item_height() / 2 });
    EXPECT_EQ(lstTeams.list_index(), 0);
    EXPECT_EQ(lstTeams.text(), "falcons");
    EXPECT_NO_THROW(lstTeams.set_list_index(-1));
    EXPECT_EQ(lstTeams.list_index(), -1);
    // Three entries make 0 to 2 valid, so 3 is the first index past the end.
    EXPECT_THROW(lstTeams.set_list_index(3), std::out_of_range);
}

}
}
