// Destroyed controls are never targeted, and a failing handler goes to the
// application's hook.

#include "tests/ui/UiFixture.h"

#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

#include <stdexcept>

namespace uitest {
namespace {

// Checks that the application drops its pointers to controls that are destroyed, hidden or
// disabled, and where exceptions from handlers end up. The fixture shows one panel with a text box
// and a picture box; tests bring it into a pressed, hovered or focused state through the driver,
// then change or destroy it and query the application. A last test, on the plain base fixture,
// counts beeps.
class LifetimeTest : public UiFixture {
protected:
    LifetimeTest()
    {
        panel->set_bounds(15, 15, 3000, 3000);
        txtName.set_bounds(100, 100, 2000, 285);
        picBadge.set_bounds(100, 600, 1200, 1200);
        panel->show();
        app.run_posted();
    }

    // Owned here rather than by make_panel(), so a test can destroy it midway. After a reset,
    // txtName and picBadge dangle and must not be used.
    std::unique_ptr<ui::Form> panel { std::make_unique<ui::Form>("frmAddPlayer", ui::Form::Style::Panel, &main) };
    ui::TextBox& txtName { panel->add<ui::TextBox>("txtName") };
    ui::PictureBox& picBadge { panel->add<ui::PictureBox>("picBadge") };
};

TEST_F(LifetimeTest, DestroyingAWindowForgetsEveryPointerIntoIt)
{
    driver.move(picBadge);
    driver.press(picBadge);
    txtName.set_focus();
    ASSERT_EQ(app.captured(), &picBadge);
    ASSERT_EQ(app.hovered(), &picBadge);
    ASSERT_EQ(app.active_panel(), panel.get());
    // The middle of picBadge in the main window's coordinates, (715, 1215): panel offset, picture
    // offset, then half of 1200. The later release needs it because picBadge is gone by then.
    const ui::Point over_badge { 15 + 100 + 600, 15 + 600 + 600 };

    panel.reset();
    EXPECT_EQ(app.captured(), nullptr);
    EXPECT_EQ(app.hovered(), nullptr);
    EXPECT_EQ(app.focused(), nullptr);
    EXPECT_EQ(app.active_panel(), nullptr);
    // The release, the keys and the queued focus event find nothing.
    app.mouse_up(main, over_badge, ui::LeftButton, 0);
    driver.type("a");
    app.run_posted();
    EXPECT_EQ(main.children().size(), 0u);
}

TEST_F(LifetimeTest, APressHandlerMayDestroyItsWindow)
{
    // Destroys picBadge while its own handler is running, so the dispatch must not touch the
    // control afterwards.
    picBadge.on_mouse_down = [&](const ui::MouseEvent&) { panel.reset(); };
    // Aimed at the main window, which outlives the press, because the click still has its release
    // to send.
    driver.click(main, ui::LeftButton, 0, ui::Point { 15 + 100 + 600, 15 + 600 + 600 });
    EXPECT_EQ(panel, nullptr);
    EXPECT_EQ(app.captured(), nullptr);
}

TEST_F(LifetimeTest, HidingOrDisablingTakesTheFocusAndTheHoverButKeepsTheCapture)
{
    struct Case {
        const char* action;
        void (*apply)(ui::Control&);
        void (*undo)(ui::Control&);
    };
    const Case cases[] = {
        { "hide", [](ui::Control& c) { c.hide(); }, [](ui::Control& c) { c.show(); } },
        { "disable", [](ui::Control& c) { c.set_enabled(false); }, [](ui::Control& c) { c.set_enabled(true); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        panel->show();
        app.run_posted();
        txtName.set_focus();
        driver.move(picBadge);
        driver.press(picBadge);
        // Applied to the panel, not to the controls, so the effect has to reach the focused and
        // hovered descendants.
        c.apply(*panel);
        EXPECT_EQ(app.focused(), nullptr);
        EXPECT_EQ(app.hovered(), nullptr);
        EXPECT_EQ(app.active_panel(), nullptr);
        EXPECT_EQ(app.captured(), &picBadge);
        // Ends the capture, so the next case starts without a held button.
        driver.release(picBadge);
        c.undo(*panel);
    }
}

TEST_F(LifetimeTest, AnExceptionFromAHandlerGoesToTheHookWithItsSource)
{
    picBadge.on_click = [] { throw std::runtime_error("disk full"); };
    txtName.on_got_focus = [] { throw std::runtime_error("locked"); };
    auto& tmrFail = panel->add<ui::Timer>("tmrFail");
    tmrFail.set_interval(10);
    tmrFail.on_timer = [&] {
        // Must come before the throw, since nothing after it runs; otherwise the timer would stay
        // enabled.
        tmrFail.set_enabled(false);
        throw std::runtime_error("read-only");
    };

    // Without a hook it goes on to the caller of the input.
    EXPECT_THROW(driver.click(picBadge), std::runtime_error);

    std::vector<std::string> failures;
    app.on_handler_error = [&](ui::Control* source, const std::exception& error) {
        failures.push_back((source ? source->name() : std::string("none")) + ": " + error.what());
    };
    driver.click(picBadge);
    auto& txtOther = panel->add<ui::TextBox>("txtOther");
    txtOther.set_bounds(100, 2000, 2000, 285);
    // txtName already has the focus from the panel's activation, so it must lose it before it can
    // raise GotFocus again.
    txtOther.set_focus();
    app.run_posted();
    txtName.set_focus();
    app.run_posted();
    tmrFail.set_enabled(true);
    driver.advance(10);
    EXPECT_EQ(failures, (std::vector<std::string> { "picBadge: disk full", "txtName: locked", "tmrFail: read-only" }));
    EXPECT_EQ(app.captured(), nullptr);
}

TEST_F(UiFixture, BeepCountsAndAsksTheHost)
{
    // The free function and the member must reach the same host, giving 1 + 1 = 2.
    ui::beep();
    app.beep();
    EXPECT_EQ(driver.beeps(), 2);
}

}
}
