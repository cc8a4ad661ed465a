// The test driver: controls by path, and choosing from the open popup menu.

#include "tests/ui/UiFixture.h"

#include "platform/ui/Label.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PictureBox.h"

#include <stdexcept>

namespace uitest {
namespace {

// Checks how the driver turns a path into a window or control, a click into pointer coordinates,
// and a menu name into a command. The constructor builds a hidden menu tree under the main window
// and a label whose mouse release renames mnuMirtand and pops that tree up. A test clicks the
// label to open the popup and then calls choose_menu(), which needs it open.
class DriverTest : public UiFixture {
protected:
    DriverTest()
    {
        mnuRoster.set_caption("&Roster");
        mnuRoster.hide(); // a popup only
        mnuMirtand.set_caption("&Mirtand");
        mnuUplayer.set_caption("&Update Player");
        mnuRed.set_caption("-");
        // The caption is read when the command runs, so the log shows the text set just before the
        // popup opened.
        mnuUplayer.on_click = [this] { log.push_back("Update " + mnuMirtand.caption()); };
        lblTip.set_bounds(150, 150, 2400, 255);
        lblTip.on_mouse_up = [this](const ui::MouseEvent&) {
            mnuMirtand.set_caption("Al Abbott");
            main.popup_menu(mnuRoster);
        };
        frmRoster.show();
        app.run_posted();
    }

    ui::Menu& mnuRoster { main.add<ui::Menu>("mnuRoster") };
    ui::Menu& mnuMirtand { mnuRoster.add<ui::Menu>("mnuMirtand") };
    ui::Menu& mnuUplayer { mnuMirtand.add<ui::Menu>("mnuUplayer") };
    ui::Menu& mnuRed { mnuMirtand.add<ui::Menu>("mnuRed") };
    ui::Form& frmRoster { make_panel("frmRoster", 3065, 45, 6060, 3615) };
    ui::Label& lblTip { frmRoster.add<ui::Label>("lblTip") };
};

TEST_F(DriverTest, FindsWindowsAndControlsByPath)
{
    EXPECT_EQ(&driver.find("frmMain"), &main);
    EXPECT_EQ(&driver.find("frmRoster"), &frmRoster);
    EXPECT_EQ(&driver.find("frmRoster.lblTip"), &lblTip);
    // mnuUplayer sits two menus deep, but the path names only the window and the control.
    EXPECT_EQ(&driver.find_as<ui::Menu>("frmMain.mnuUplayer"), &mnuUplayer);
    // A child window's controls are not the main window's.
    EXPECT_THROW(driver.find("frmMain.lblTip"), std::out_of_range);
    EXPECT_THROW(driver.find("frmNone.lblTip"), std::out_of_range);
    EXPECT_THROW(driver.find("frmRoster.lblNone"), std::out_of_range);
}

TEST_F(DriverTest, ChoosesFromThePopupMenuOpenAtThePointer)
{
    EXPECT_THROW(driver.choose_menu("mnuUplayer"), std::logic_error) << "no menu is open";

    driver.click("frmRoster.lblTip", ui::RightButton);
    // The release handler has returned with the menu still open, and hiding mnuRoster did not keep
    // it from popping up.
    ASSERT_EQ(host.open_popup(), &mnuRoster);
    const ui::Rect tip = lblTip.top_level_rect();
    EXPECT_EQ(app.pointer(), (ui::Point { tip.left + tip.width / 2, tip.top + tip.height / 2 }));
    EXPECT_EQ(app.pointer_window(), &main);
    // A separator is no choice; the command runs its Click and the menu closes.
    driver.choose_menu("mnuRed");
    EXPECT_TRUE(log.empty());
    driver.click("frmRoster.lblTip", ui::RightButton);
    driver.choose_menu("mnuUplayer");
    EXPECT_EQ(log, (Log { "Update Al Abbott" }));
    EXPECT_EQ(host.open_popup(), nullptr);
    // The chosen command closed the popup, so a second choice fails like the one made before it
    // was opened.
    EXPECT_THROW(driver.choose_menu(mnuUplayer), std::logic_error);
}

TEST_F(DriverTest, PressesAimAtTheCentreOrAtAPointOfTheControl)
{
    auto& picBox = frmRoster.add<ui::PictureBox>("picBox");
    picBox.set_bounds(3000, 1000, 1000, 1000);
    std::vector<ui::Point> points;
    picBox.on_mouse_down = [&](const ui::MouseEvent& e) { points.push_back({ e.x, e.y }); };
    driver.click(picBox);
    driver.click(picBox, ui::LeftButton, 0, ui::Point { 10, 990 });
    // Handlers get coordinates relative to the control: the centre of 1000 by 1000 is 500, 500,
    // and a given point arrives unchanged.
    EXPECT_EQ(points, (std::vector<ui::Point> { { 500, 500 }, { 10, 990 } }));
}

}
}
