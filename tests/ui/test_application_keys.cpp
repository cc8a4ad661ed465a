// Key input: KeyDown, KeyPress, the default edit and KeyUp in that order,
// swallowing, the text box's edits, Tab order and the driver's typing.

#include "tests/ui/UiFixture.h"

#include "platform/ui/Button3D.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

namespace uitest {
namespace {

class KeyTest : public UiFixture {
protected:
    KeyTest()
    {
        txtName.set_bounds(100, 100, 2000, 285);
        txtAddress.set_bounds(100, 500, 2000, 285);
        panel.show();
        app.run_posted();
        txtName.set_focus();
        app.run_posted();
    }

    void log_keys(ui::TextBox& box)
    {
        box.on_key_down = [this](ui::KeyEvent& e) { log.push_back("KeyDown " + std::to_string(e.key_code)); };
        box.on_key_press = [this](int& k) { log.push_back("KeyPress " + std::to_string(k)); };
        box.on_change = [this, &box] { log.push_back("Change " + box.text()); };
        box.on_key_up = [this](ui::KeyEvent& e) { log.push_back("KeyUp " + std::to_string(e.key_code)); };
    }

    ui::Form& panel { make_panel("frmAddPlayer") };
    ui::TextBox& txtName { panel.add<ui::TextBox>("txtName") };
    ui::TextBox& txtAddress { panel.add<ui::TextBox>("txtAddress") };
};

TEST_F(KeyTest, KeyDownKeyPressDefaultEditKeyUp)
{
    log_keys(txtName);
    driver.type("Jo");
    EXPECT_EQ(log,
        (Log { "KeyDown 74", "KeyPress 74", "Change J", "KeyUp 74", "KeyDown 79", "KeyPress 111", "Change Jo",
            "KeyUp 79" }));

    // The apostrophe key: its own code down and up, character code 39.
    log.clear();
    driver.type("'");
    EXPECT_EQ(log, (Log { "KeyDown 222", "KeyPress 39", "Change Jo'", "KeyUp 222" }));

    // A key that types nothing: no KeyPress.
    log.clear();
    driver.key(ui::key::Shift, ui::ShiftMask);
    EXPECT_EQ(log, (Log { "KeyDown 16", "KeyUp 16" }));
}

TEST_F(KeyTest, KeyAsciiZeroSwallowsTheCharacter)
{
    txtName.set_text("Al");
    txtName.set_sel_start(2);
    txtName.on_key_press = [](int& k) {
        if (k == 'x')
            k = 0;
        else if (k == 'b')
            k = 'B';
    };
    int ups = 0;
    txtName.on_key_up = [&](ui::KeyEvent&) { ++ups; };
    driver.type("xb");
    EXPECT_EQ(txtName.text(), "AlB");
    EXPECT_EQ(ups, 2);
}

TEST_F(KeyTest, KeyCodeZeroSwallowsTheKeyAndItsCharacter)
{
    txtName.set_text("Al");
    txtName.set_sel_start(0);
    txtName.on_key_down = [](ui::KeyEvent& e) { e.key_code = 0; };
    driver.key(ui::key::Delete);
    driver.type("z");
    driver.key(ui::key::Tab);
    EXPECT_EQ(txtName.text(), "Al");
    EXPECT_TRUE(txtName.has_focus());
}

TEST_F(KeyTest, DefaultEditOfTheTextBox)
{
    struct Case {
        const char* name;
        int caret;
        int key_code; // KeyDown action, or 0
        const char* typed; // characters, after the key
        const char* text;
        int caret_after;
    };
    const Case cases[] = {
        { "insert at the caret", 1, 0, "x", "Axbc", 2 },
        { "Backspace", 2, 0, "\b", "Ac", 1 },
        { "Backspace at the start", 0, 0, "\b", "Abc", 0 },
        { "Delete", 1, ui::key::Delete, "", "Ac", 1 },
        { "Delete at the end", 3, ui::key::Delete, "", "Abc", 3 },
        { "Left then type", 1, ui::key::Left, "x", "xAbc", 1 },
        { "Right then type", 1, ui::key::Right, "x", "Abxc", 3 },
        { "Home then type", 2, ui::key::Home, "x", "xAbc", 1 },
        { "End then type", 0, ui::key::End, "x", "Abcx", 4 },
        { "Enter types nothing", 1, 0, "\r", "Abc", 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        txtName.set_text("Abc");
        txtName.set_sel_start(c.caret);
        if (c.key_code)
            driver.key(c.key_code);
        driver.type(c.typed);
        EXPECT_EQ(txtName.text(), c.text);
        EXPECT_EQ(txtName.sel_start(), c.caret_after);
    }
}

TEST_F(KeyTest, TabFollowsTheTabOrderSkippingHiddenAndDisabledControls)
{
    auto& txtHome = panel.add<ui::TextBox>("txtHome");
    auto& txtWork = panel.add<ui::TextBox>("txtWork");
    auto& btnDone = panel.add<ui::Button3D>("btnDone");
    panel.add<ui::Label>("lblHelp"); // never takes the focus
    // Tab index first, the order of creation for equal indexes.
    txtName.set_tab_index(0);
    txtAddress.set_tab_index(1);
    txtHome.set_tab_index(2);
    txtWork.set_tab_index(2);
    btnDone.set_tab_index(1);

    struct Step {
        int shift;
        ui::Control* expected;
    };
    const Step forwards[] = { { 0, &txtAddress }, { 0, &btnDone }, { 0, &txtHome }, { 0, &txtWork }, { 0, &txtName } };
    for (const Step& s : forwards) {
        driver.key(ui::key::Tab, s.shift);
        EXPECT_EQ(app.focused(), s.expected) << s.expected->name();
    }

    txtAddress.hide();
    btnDone.set_enabled(false);
    const Step skipping[] = { { 0, &txtHome }, { ui::ShiftMask, &txtName }, { ui::ShiftMask, &txtWork } };
    for (const Step& s : skipping) {
        driver.key(ui::key::Tab, s.shift);
        EXPECT_EQ(app.focused(), s.expected) << s.expected->name();
    }
}

TEST_F(KeyTest, FocusEventsAreQueuedAfterTheHandler)
{
    log_focus(txtName);
    log_focus(txtAddress);
    txtName.on_key_press = [&](int&) {
        txtAddress.set_focus();
        log.push_back("handler done");
    };
    driver.type("a");
    EXPECT_EQ(log, (Log { "handler done", "txtName LostFocus", "txtAddress GotFocus" }));
    // The character still took its effect in the box it was typed into.
    EXPECT_EQ(txtName.text(), "a");
}

TEST_F(KeyTest, FocusIsRefusedToHiddenOrDisabledControls)
{
    txtAddress.set_enabled(false);
    txtAddress.set_focus();
    EXPECT_TRUE(txtName.has_focus());
    txtAddress.set_enabled(true);
    txtAddress.hide();
    txtAddress.set_focus();
    EXPECT_TRUE(txtName.has_focus());

    // Hiding the focused box takes its focus away: keys then go nowhere.
    txtName.hide();
    EXPECT_EQ(app.focused(), nullptr);
    driver.type("a");
    EXPECT_EQ(txtName.text(), "");
}

TEST_F(KeyTest, TypingAnUnknownCharacterIsAFault)
{
    EXPECT_THROW(driver.type("\x01"), std::invalid_argument);
}

TEST_F(KeyTest, SpaceClicksTheFocusedButton)
{
    auto& btnYes = panel.add<ui::Button3D>("btnYes");
    btnYes.set_bounds(100, 900, 705, 345);
    int clicks = 0;
    btnYes.on_click = [&] { ++clicks; };
    btnYes.set_focus();
    driver.key(ui::key::Space);
    driver.key(ui::key::Return);
    EXPECT_EQ(clicks, 1);
}

// Space presses the focused button and clicks it when let go, once however
// long it was held; a release whose KeyDown the button never took, or one
// after the button lost the focus or was disabled, clicks nothing. Steps: b
// and t give the button or the text box the focus, d is a Space KeyDown with
// its KeyPress, r twelve more of them (auto-repeat), u the Space KeyUp, x
// disables the button.
TEST_F(KeyTest, SpaceClicksTheButtonThatTookItOnTheRelease)
{
    struct Case {
        const char* steps;
        int clicks;
    };
    const Case cases[] = {
        { "bdu", 1 },
        { "bdru", 1 },
        { "bdrudu", 2 },
        { "tdbu", 0 },
        { "bdrtu", 0 },
        { "bdrxu", 0 },
        // The button's own Space went up elsewhere; a later Space pressed in
        // the box and let go on the button is still not its click.
        { "bdtutdbu", 0 },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        auto& btnYes = panel.add<ui::Button3D>("btnYes" + std::to_string(++n));
        btnYes.set_bounds(100, 900, 705, 345);
        int clicks = 0;
        btnYes.on_click = [&] { ++clicks; };
        for (const char* step = c.steps; *step; ++step) {
            switch (*step) {
            case 'b':
                btnYes.set_focus();
                break;
            case 't':
                txtAddress.set_focus();
                break;
            case 'x':
                btnYes.set_enabled(false);
                break;
            case 'd':
            case 'r':
                for (int i = 0; i < (*step == 'd' ? 1 : 12); ++i) {
                    driver.key_down(ui::key::Space);
                    driver.key_press(' ');
                }
                // Held, the button is down and has not clicked yet.
                EXPECT_EQ(btnYes.is_pressed(), btnYes.has_focus() && btnYes.is_enabled());
                break;
            case 'u':
                driver.key_up(ui::key::Space);
                break;
            }
            app.run_posted();
        }
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_FALSE(btnYes.is_pressed());
        btnYes.set_visible(false);
        app.run_posted();
    }
}

}
}
