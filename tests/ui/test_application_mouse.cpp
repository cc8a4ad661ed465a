// Mouse input: hit testing without bubbling, refusal by disabled containers,
// capture from press to release, Click and DblClick, activation by a press.

#include "tests/ui/UiFixture.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shape.h"

namespace uitest {
namespace {

class MouseTest : public UiFixture {
protected:
    MouseTest()
    {
        log_mouse(picTool);
        panel.show();
        app.run_posted();
    }

    ui::Form& panel { make_panel("frmTools") };
    ui::PictureBox& picTool { make_tool() };

private:
    ui::PictureBox& make_tool()
    {
        auto& box = panel.add<ui::PictureBox>("picTool");
        box.set_bounds(300, 300, 660, 510);
        return box;
    }
};

TEST_F(MouseTest, ReleaseReachesTheControlWhosePressDisabledItsPanel)
{
    // As the tool panel's Load: the press disables the panel, the release
    // still arrives and opens the next panel.
    picTool.on_mouse_down = [&](const ui::MouseEvent&) {
        log.push_back("Down");
        panel.set_enabled(false);
    };
    picTool.on_mouse_move = [&](const ui::MouseEvent&) { log.push_back("Move"); };
    driver.press(picTool, ui::RightButton);
    driver.move(picTool, ui::RightButton, 0, ui::Point { 2000, 2000 });
    driver.release(picTool, ui::RightButton);
    EXPECT_EQ(log, (Log { "Down", "Move", "picTool Up2" }));

    // Once released, the disabled panel takes nothing.
    log.clear();
    driver.click(picTool);
    EXPECT_TRUE(log.empty());
}

TEST_F(MouseTest, ALeftPressThatHidesItsControlStillGetsTheReleaseButNoClick)
{
    picTool.on_mouse_down = [&](const ui::MouseEvent&) { picTool.hide(); };
    driver.click(picTool);
    EXPECT_EQ(log, (Log { "picTool Up1" }));
}

TEST_F(MouseTest, PressOnATipOverAPictureDoesNotReachThePicture)
{
    // The tip has no handler of its own: it swallows the press.
    auto& tip = picTool.add<ui::Label>("lblTip");
    tip.set_bounds(0, 0, 400, 200);
    driver.click(picTool, ui::LeftButton, 0, ui::Point { 100, 100 });
    EXPECT_TRUE(log.empty());

    // Beside the tip the picture takes it; a shape never takes the press.
    auto& frame = picTool.add<ui::Shape>("shpFrame");
    frame.set_bounds(0, 250, 660, 260);
    driver.click(picTool, ui::LeftButton, 0, ui::Point { 500, 400 });
    EXPECT_EQ(log, (Log { "picTool Down1", "picTool Up1", "picTool Click" }));
}

TEST_F(MouseTest, InputIsRefusedByADisabledControlOrContainer)
{
    auto& inner = picTool.add<ui::Label>("lblInner");
    inner.set_bounds(0, 0, 660, 510);
    log_mouse(inner);
    struct Case {
        const char* disabled;
        ui::Control* control;
    };
    const Case cases[] = {
        { "the control", &inner },
        { "its picture box", &picTool },
        { "its panel", &panel },
        { "the main window", &main },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disabled);
        log.clear();
        c.control->set_enabled(false);
        driver.click(inner);
        driver.move(inner);
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(app.captured(), nullptr);
        c.control->set_enabled(true);
        driver.click(inner);
        EXPECT_EQ(log, (Log { "lblInner Down1", "lblInner Up1", "lblInner Click" }));
    }
}

TEST_F(MouseTest, ClickIsTheLeftButtonsOnly)
{
    struct Case {
        int button;
        Log events;
    };
    const Case cases[] = {
        { ui::LeftButton, { "picTool Down1", "picTool Up1", "picTool Click" } },
        { ui::RightButton, { "picTool Down2", "picTool Up2" } },
        { ui::MiddleButton, { "picTool Down4", "picTool Up4" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        log.clear();
        driver.click(picTool, c.button);
        EXPECT_EQ(log, c.events);
    }
}

TEST_F(MouseTest, ClickNeedsTheReleaseOverThePressedControl)
{
    auto& other = panel.add<ui::PictureBox>("picOther");
    other.set_bounds(1500, 300, 660, 510);
    log_mouse(other);
    driver.press(picTool);
    // The release over another control still goes to the pressed one.
    driver.release(other);
    EXPECT_EQ(log, (Log { "picTool Down1", "picTool Up1" }));
    EXPECT_EQ(app.captured(), nullptr);
}

TEST_F(MouseTest, CaptureLastsUntilEveryButtonIsUp)
{
    driver.press(picTool, ui::LeftButton);
    driver.press(picTool, ui::RightButton);
    driver.release(picTool, ui::RightButton, 0, ui::Point { 5000, 5000 });
    EXPECT_EQ(app.captured(), &picTool);
    driver.release(picTool, ui::LeftButton);
    EXPECT_EQ(app.captured(), nullptr);
    EXPECT_EQ(log, (Log { "picTool Down1", "picTool Down2", "picTool Up2", "picTool Up1", "picTool Click" }));
}

// A right press whose handler disables the panel (as Enter on the chooser
// opens its question), then a left press while the right still holds the
// mouse: the left press reaches nothing, neither the list's own pick nor a
// handler, and its release raises nothing either. The right button's
// release still reaches the control.
TEST_F(MouseTest, ASecondPressOnAControlDisabledSinceTheFirstDoesNothing)
{
    auto& cmbSelect = panel.add<ui::ComboBox>("cmbSelect");
    cmbSelect.set_bounds(1200, 300, 1500, 1500);
    for (const char* name : { "Alpha", "Beta", "Gamma" })
        cmbSelect.add_item(name);
    cmbSelect.set_text("Alpha");
    for (ui::Control* target : { static_cast<ui::Control*>(&picTool), static_cast<ui::Control*>(&cmbSelect) }) {
        SCOPED_TRACE(target->name());
        panel.set_enabled(true);
        log.clear();
        log_mouse(*target);
        target->on_mouse_down = [&, name = target->name()](const ui::MouseEvent& e) {
            log.push_back(name + " Down" + std::to_string(e.button));
            panel.set_enabled(false);
        };
        ui::Point last_item { 300, 0 };
        while (last_item.y < cmbSelect.height() && cmbSelect.item_at(last_item) != 2)
            last_item.y += 15;
        ASSERT_EQ(cmbSelect.item_at(last_item), 2);
        driver.press(*target, ui::RightButton);
        driver.press(*target, ui::LeftButton, 0, &cmbSelect == target ? std::optional(last_item) : std::nullopt);
        driver.release(*target, ui::LeftButton);
        driver.release(*target, ui::RightButton);
        EXPECT_EQ(log, (Log { target->name() + " Down2", target->name() + " Up2" }));
        EXPECT_EQ(cmbSelect.text(), "Alpha");
        EXPECT_EQ(app.captured(), nullptr);
    }
}

// A second button released over the control while the left is held raises
// no Click; the left button's release then raises the one Click.
TEST_F(MouseTest, ASecondButtonReleasedOverTheControlRaisesNoClick)
{
    for (const int second : { ui::RightButton, ui::MiddleButton }) {
        SCOPED_TRACE(second);
        log.clear();
        driver.press(picTool, ui::LeftButton);
        driver.press(picTool, second);
        driver.release(picTool, second);
        const std::string n = std::to_string(second);
        EXPECT_EQ(log, (Log { "picTool Down1", "picTool Down" + n, "picTool Up" + n }));
        EXPECT_EQ(app.captured(), &picTool);
        driver.release(picTool, ui::LeftButton);
        EXPECT_EQ(log, (Log { "picTool Down1", "picTool Down" + n, "picTool Up" + n, "picTool Up1", "picTool Click" }));
    }
}

TEST_F(MouseTest, DoubleClickRaisesDblClickAfterTheSecondClick)
{
    driver.dbl_click(picTool);
    EXPECT_EQ(log,
        (Log { "picTool Down1", "picTool Up1", "picTool Click", "picTool Down1", "picTool Up1", "picTool Click",
            "picTool DblClick" }));

    // A right double press raises neither.
    log.clear();
    driver.dbl_click(picTool, ui::RightButton);
    EXPECT_EQ(log, (Log { "picTool Down2", "picTool Up2", "picTool Down2", "picTool Up2" }));
}

// The host flags a second press by time and distance only; the forms layer
// makes it a double click only on the control that took the first press.
TEST_F(MouseTest, ADoublePressIsADoubleClickOnlyOnTheControlOfTheFirstPress)
{
    auto& picOther = panel.add<ui::PictureBox>("picOther");
    picOther.set_bounds(1200, 300, 660, 510);
    log_mouse(picOther);
    const Log plain_other { "picOther Down1", "picOther Up1", "picOther Click" };

    // The second press on another control.
    driver.click(picTool);
    log.clear();
    driver.double_press(picOther);
    driver.release(picOther);
    EXPECT_EQ(log, plain_other);

    // A press on another control between the two.
    log.clear();
    driver.click(picOther);
    driver.click(picTool);
    driver.double_press(picOther);
    driver.release(picOther);
    EXPECT_EQ(log, (Log { "picOther Down1", "picOther Up1", "picOther Click", "picTool Down1", "picTool Up1", "picTool Click",
                       "picOther Down1", "picOther Up1", "picOther Click" }));

    // The first press was the right button's.
    log.clear();
    driver.click(picOther, ui::RightButton);
    driver.double_press(picOther);
    driver.release(picOther);
    EXPECT_EQ(log, (Log { "picOther Down2", "picOther Up2", "picOther Down1", "picOther Up1", "picOther Click" }));

    // The same control twice is a double click.
    log.clear();
    driver.click(picOther);
    driver.double_press(picOther);
    driver.release(picOther);
    EXPECT_EQ(log, (Log { "picOther Down1", "picOther Up1", "picOther Click", "picOther Down1", "picOther Up1", "picOther Click",
                       "picOther DblClick" }));
}

// The first click hides its control (as Yes hides the question): the second
// press of the double click lands on what lay beneath and is a plain press
// there; a control disabled by the first click takes no second press.
TEST_F(MouseTest, ADoubleClickWhoseFirstClickHidesOrDisablesItsControl)
{
    auto& picUnder = panel.add<ui::PictureBox>("picUnder");
    picUnder.set_bounds(1200, 300, 660, 510);
    auto& picTop = panel.add<ui::PictureBox>("picTop");
    picTop.set_bounds(1200, 300, 660, 510);
    log_mouse(picUnder);
    log_mouse(picTop);
    picTop.on_click = [&] {
        log.push_back("picTop Click");
        picTop.hide();
    };
    driver.dbl_click(picTop);
    EXPECT_EQ(log, (Log { "picTop Down1", "picTop Up1", "picTop Click", "picUnder Down1", "picUnder Up1", "picUnder Click" }));

    log.clear();
    picTool.on_click = [&] {
        log.push_back("picTool Click");
        picTool.set_enabled(false);
    };
    driver.dbl_click(picTool);
    EXPECT_EQ(log, (Log { "picTool Down1", "picTool Up1", "picTool Click" }));
}

TEST_F(MouseTest, PressIntoAnInactivePanelActivatesItFirst)
{
    ui::Form& other = make_panel("frmOther", 4000, 15);
    auto& picOther = other.add<ui::PictureBox>("picOther");
    picOther.set_bounds(300, 300, 600, 600);
    log_mouse(picOther);
    other.on_activate = [&] { log.push_back("frmOther Activate"); };
    // Nothing on the panel takes the focus, so the panel takes it itself.
    other.on_got_focus = [&] { log.push_back("frmOther GotFocus"); };
    other.show();
    panel.show(); // already visible: only brought to the front
    app.run_posted();
    driver.click(picTool);
    ASSERT_EQ(app.active_panel(), &panel);

    log.clear();
    driver.press(picOther);
    // The activation and its focus come before the press, as the window
    // system delivers them.
    EXPECT_EQ(log, (Log { "frmOther Activate", "frmOther GotFocus", "picOther Down1" }));
    driver.release(picOther);

    // The active panel is not activated again.
    log.clear();
    driver.click(picOther);
    EXPECT_EQ(log, (Log { "picOther Down1", "picOther Up1", "picOther Click" }));
}

TEST_F(MouseTest, PanelsStandInTheMdiAreaInZOrder)
{
    // Two panels over the same point: the one shown last is on top.
    ui::Form& over = make_panel("frmOver", 15, 15, 3000, 3000);
    log_mouse(over);
    over.show();
    app.run_posted();
    driver.click(picTool);
    EXPECT_EQ(log, (Log { "frmOver Down1", "frmOver Up1", "frmOver Click" }));

    log.clear();
    panel.show(); // brings it to the front
    driver.click(picTool);
    EXPECT_EQ(log, (Log { "picTool Down1", "picTool Up1", "picTool Click" }));
}

}
}
