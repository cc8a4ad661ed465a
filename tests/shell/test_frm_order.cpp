// The toolbar's order icon, its " Order " label and the order panel.

#include "tests/shell/ShellFixture.h"

#include "shell/FrmBrevolt.h"
#include "shell/FrmMode.h"
#include "shell/FrmOrder.h"
#include "shell/FrmSelect.h"

namespace pk::shell_test {
namespace {

// Checks how the toolbar's order icon, its label and the order panel share the window with the
// mode panel. Hovering the icon shows the label and clears the mode tips; clicking either one
// hides both, disables the mode panel and opens the order panel, until btnBack undoes it. The
// tests move between the forms in one running program, so each step starts from the hover state
// left by the last.
class OrderPanelTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        start_program(small_tables());
    }

    // A point on the toolbar's own ground, clear of the two icons.
    void move_over_toolbar_ground() { driver.move(frmBrevolt().picToolbar, 0, 0, ui::Point { 4000, 250 }); }
};

TEST_F(OrderPanelTest, HoverOnTheIconShowsOrderAndClearsTheModeTips)
{
    FrmBrevolt& main = frmBrevolt();
    driver.move(frmMode().picMode2);
    // A tip has to be showing first, or its absence after the next move would mean nothing.
    ASSERT_TRUE(frmMode().lblMode2.is_visible());

    driver.move(main.imgOrder);
    EXPECT_TRUE(main.lblOrder.is_visible());
    EXPECT_EQ(main.lblOrder.caption(), " Order ");
    for (int i = 0; i < FrmMode::kBadgeCount; ++i)
        EXPECT_FALSE(frmMode().badge(i).tip->is_visible()) << i;
}

TEST_F(OrderPanelTest, OrderStaysUntilTheToolbarGroundOrTheLeagueBadge)
{
    FrmBrevolt& main = frmBrevolt();
    driver.move(main.imgOrder);
    ASSERT_TRUE(main.lblOrder.is_visible());

    // Off the icon onto anything else: it stays.
    driver.move(main.Image2);
    driver.move(main.picStatusbar);
    driver.move(frmMode(), 0, 0, ui::Point { 2500, 5750 });
    driver.move(frmMode().picMode3);
    EXPECT_TRUE(main.lblOrder.is_visible());

    move_over_toolbar_ground();
    EXPECT_FALSE(main.lblOrder.is_visible());

    driver.move(main.imgOrder);
    ASSERT_TRUE(main.lblOrder.is_visible());
    // Badge 1 clears the label although badge 3 just left it alone, so the rule is tied to this
    // one badge and not to the mode panel.
    driver.move(frmMode().picMode1);
    EXPECT_FALSE(main.lblOrder.is_visible());
}

TEST_F(OrderPanelTest, OrderPanelDisablesTheModePanelUntilBack)
{
    FrmBrevolt& main = frmBrevolt();
    // The icon and its label open the panel alike.
    for (bool through_label : { false, true }) {
        SCOPED_TRACE(through_label ? "lblOrder" : "imgOrder");
        driver.move(frmMode().picMode1);
        ASSERT_TRUE(frmMode().lblMode1.is_visible());
        driver.move(main.imgOrder);
        // The cast gives both branches of the conditional the common type ui::Control&.
        driver.click(through_label ? static_cast<ui::Control&>(main.lblOrder) : main.imgOrder);

        EXPECT_FALSE(main.imgOrder.is_visible());
        EXPECT_FALSE(main.lblOrder.is_visible());
        EXPECT_FALSE(frmMode().lblMode1.is_visible());
        EXPECT_FALSE(frmMode().is_enabled());
        EXPECT_TRUE(frmOrder().is_visible());
        EXPECT_EQ(frmOrder().left(), 105);
        EXPECT_EQ(frmOrder().top(), 1200);

        // The mode panel ignores the mouse meanwhile.
        driver.click(frmMode().picMode2);
        // Hover, a mode press and Quit are all tried, as each would leave a different trace: a
        // tip, gMode with the timer, or the end of the program.
        driver.move(frmMode().picMode3);
        driver.click(frmMode().picMode5);
        EXPECT_EQ(gMode, 0);
        EXPECT_FALSE(frmMode().tmrPearl.is_enabled());
        EXPECT_FALSE(frmMode().lblMode3.is_visible());
        EXPECT_FALSE(app.has_quit());

        driver.click(frmOrder().btnBack);
        EXPECT_FALSE(frmOrder().is_visible());
        EXPECT_TRUE(frmMode().is_enabled());
        EXPECT_TRUE(main.imgOrder.is_visible());
    }

    // And the mode panel works again: the other badges fade out.
    driver.press(frmMode().picMode2);
    driver.release(frmMode().picMode2);
    EXPECT_EQ(gMode, 2);
    // Three of the four flags are set, one for each badge that was not chosen.
    EXPECT_EQ(gFadeLeague + gFadeCoach + gFadePlayer + gFadeAccolade, 3);
    // Five ticks take badge 1 to frame 5; the next five reach the tenth tick, which opens the tool
    // panel.
    driver.advance(5 * 35);
    EXPECT_EQ(frmMode().picMode1.picture().key, "pearl_05");
    driver.advance(5 * 35);
    EXPECT_TRUE(frmSelect().is_visible());
    EXPECT_FALSE(frmMode().picMode1.is_visible());
    EXPECT_TRUE(frmMode().picMode2.is_visible());
}

TEST_F(OrderPanelTest, OrderPanelLayout)
{
    FrmOrder& order = frmOrder();
    EXPECT_EQ(order.width(), 2850);
    EXPECT_EQ(order.height(), 4620);
    EXPECT_EQ(order.back_colour(), ui::colour::DarkGreen);
    EXPECT_EQ(order.lblTitle.caption(), "ORDER INFO");
    EXPECT_EQ(order.picInfo.bounds(), (ui::Rect { 120, 570, 2595, 3405 }));
    EXPECT_EQ(order.picInfo.back_colour(), ui::colour::White);
    // As left, top, width and height, the info box ends at 570 + 3405 = 3975, above the button at
    // 4110, which ends at 4485 within the 4620 of the panel.
    EXPECT_EQ(order.btnBack.bounds(), (ui::Rect { 960, 4110, 825, 375 }));
    EXPECT_EQ(order.btnBack.caption(), "");
    EXPECT_FALSE(order.btnBack.picture().is_null());
}

}
}
