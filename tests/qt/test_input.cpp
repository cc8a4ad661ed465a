// Real Qt mouse and key events sent to a host window, and what the forms layer
// receives from them.

#include "platform/qt/Input.h"
#include "platform/ui/Application.h"
#include "tests/qt/HostFixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

#include <string>
#include <vector>

namespace qttest {
namespace {

// Sends hand-made Qt mouse, wheel and key events to the host window and compares what the form's
// controls report. Handlers record into a list or a counter, the events follow in the order Qt
// would send them, and the record is checked. Mouse positions go in as client pixels and come out
// as twips from the control's own corner. Keys go to the control that holds the forms' focus, so
// key tests set it and call run_posted first; those that count releases call settle_keys before
// checking, since a KeyUp may still be waiting. The key table is tested without a window.
class InputTest : public SampleWindowTest {
protected:
    // A point of a panel control, in client pixels, dx and dy pixels in.
    static QPoint inside(const ui::Control& control, int dx, int dy)
    {
        // Nothing bounds dx and dy: a caller must keep them within the control's size, or the
        // event lands on whatever lies beside it.
        return client_pixels(control).topLeft() + QPoint(dx, dy);
    }
};

TEST_F(InputTest, ButtonsShiftAndPositionReachTheControlInTwips)
{
    struct Case {
        Qt::MouseButton qt_button;
        Qt::KeyboardModifiers modifiers;
        int button;
        int shift;
    };
    // The shift masks add up, so the last case, with all three modifiers held, expects 7.
    const Case cases[] = {
        { Qt::LeftButton, Qt::NoModifier, ui::LeftButton, 0 },
        { Qt::RightButton, Qt::ShiftModifier, ui::RightButton, ui::ShiftMask },
        { Qt::MiddleButton, Qt::ControlModifier, ui::MiddleButton, ui::CtrlMask },
        { Qt::LeftButton, Qt::AltModifier | Qt::ShiftModifier, ui::LeftButton, ui::AltMask | ui::ShiftMask },
        { Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, ui::RightButton, 7 },
    };
    ASSERT_NE(window, nullptr);
    std::vector<ui::MouseEvent> downs;
    std::vector<ui::MouseEvent> ups;
    int clicks = 0;
    form.lblTip.on_mouse_down = [&](const ui::MouseEvent& e) { downs.push_back(e); };
    form.lblTip.on_mouse_up = [&](const ui::MouseEvent& e) { ups.push_back(e); };
    form.lblTip.on_click = [&] { ++clicks; };

    int left_clicks = 0;
    for (const Case& c : cases) {
        // The button stands in the tens and the shift state, at most 7, in the units, so a failing
        // case can be told from its number.
        SCOPED_TRACE(c.button * 10 + c.shift);
        downs.clear();
        ups.clear();
        send_mouse(*window, QEvent::MouseButtonPress, inside(form.lblTip, 3, 2), c.qt_button, c.modifiers);
        send_mouse(*window, QEvent::MouseButtonRelease, inside(form.lblTip, 5, 4), c.qt_button, c.modifiers);
        // Exactly one event each, and an assertion because element 0 is read below.
        ASSERT_EQ(downs.size(), 1u);
        ASSERT_EQ(ups.size(), 1u);
        EXPECT_EQ(downs[0].button, c.button);
        EXPECT_EQ(downs[0].shift, c.shift);
        // Pixels times 15, measured from the label's corner: the press at (3, 2) gives (45, 30),
        // and the release at (5, 4) gives (75, 60).
        EXPECT_EQ(downs[0].x, 45);
        EXPECT_EQ(downs[0].y, 30);
        EXPECT_EQ(ups[0].button, c.button);
        EXPECT_EQ(ups[0].shift, c.shift);
        EXPECT_EQ(ups[0].x, 75);
        EXPECT_EQ(ups[0].y, 60);
        if (c.button == ui::LeftButton)
            ++left_clicks;
    }
    // A click comes from the left button alone. Two of the five cases use it, so both counters end
    // at 2.
    EXPECT_EQ(clicks, left_clicks);
}

TEST_F(InputTest, MovesCarryTheHeldButtons)
{
    ASSERT_NE(window, nullptr);
    std::vector<ui::MouseEvent> moves;
    form.picBadge.on_mouse_move = [&](const ui::MouseEvent& e) { moves.push_back(e); };

    send_mouse(*window, QEvent::MouseMove, inside(form.picBadge, 10, 20), Qt::NoButton);
    send_mouse(*window, QEvent::MouseButtonPress, inside(form.picBadge, 10, 20), Qt::RightButton);
    send_mouse(*window, QEvent::MouseMove, inside(form.picBadge, 12, 21), Qt::RightButton, Qt::ControlModifier);
    send_mouse(*window, QEvent::MouseButtonRelease, inside(form.picBadge, 12, 21), Qt::RightButton);

    // At least two, since a press or release may bring a move of its own; this is why the checks
    // look at the first and the last and not at fixed places.
    ASSERT_GE(moves.size(), 2u);
    EXPECT_EQ(moves.front().button, 0);
    EXPECT_EQ(moves.front().x, 150);
    EXPECT_EQ(moves.front().y, 300);
    // The button held during the move is reported, not one that has just changed. The position is
    // again in twips: 12 * 15 = 180 and 21 * 15 = 315.
    EXPECT_EQ(moves.back().button, ui::RightButton);
    EXPECT_EQ(moves.back().shift, ui::CtrlMask);
    EXPECT_EQ(moves.back().x, 180);
    EXPECT_EQ(moves.back().y, 315);
}

// A notch of the wheel towards the user shows three later rows of the control
// under the pointer; a fine wheel's part notches add up; away from the user
// goes back.
TEST_F(InputTest, TheWheelScrollsTheGridOrListUnderThePointer)
{
    ASSERT_NE(window, nullptr);
    // Qt gives the wheel's turn in eighths of a degree, 120 to a notch. The pixel delta is left
    // empty, so the angle is the sole measure of movement.
    auto turn = [&](const ui::Control& over, int eighths) {
        const QPointF at = inside(over, 20, 10);
        QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &event);
    };
    struct Step {
        const char* what;
        int eighths;
        int top_row;
    };
    // The expected rows build on each other at three rows a notch: 120 gives 3, 180 gives 4.5 and
    // shows 4, 240 gives 6, and a notch back gives 3. If the half row were dropped after the
    // second step, the third would end at 5.
    const Step steps[] = {
        { "one notch towards the user", -120, 3 },
        { "half a notch", -60, 4 },
        { "the other half", -60, 6 },
        { "one notch away", 120, 3 },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        turn(form.grdRoster, s.eighths);
        EXPECT_EQ(form.grdRoster.top_row(), s.top_row);
    }
    // Scrolling moves the view and leaves the current row where it was.
    EXPECT_EQ(form.grdRoster.row(), 0);

    for (int i = 0; i < 20; ++i)
        form.cmbSelect.add_item("League " + std::to_string(10 + i));
    // Without more entries than fit in the list there would be nothing to scroll, and the check
    // below would prove nothing.
    ASSERT_GT(form.cmbSelect.list_count(), form.cmbSelect.visible_items());
    turn(form.cmbSelect, -120);
    EXPECT_GT(form.cmbSelect.top_index(), 0);
    EXPECT_EQ(form.grdRoster.top_row(), 3) << "only the control under the pointer scrolls";
}

TEST_F(InputTest, DoubleClickRaisesDblClick)
{
    ASSERT_NE(window, nullptr);
    int downs = 0;
    int dbl_clicks = 0;
    form.lblTip.on_mouse_down = [&](const ui::MouseEvent&) { ++downs; };
    form.lblTip.on_dbl_click = [&] { ++dbl_clicks; };
    // Qt's order for a double click: press, release, double click, release.
    const QPoint at = inside(form.lblTip, 4, 4);
    send_mouse(*window, QEvent::MouseButtonPress, at, Qt::LeftButton);
    send_mouse(*window, QEvent::MouseButtonRelease, at, Qt::LeftButton);
    send_mouse(*window, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    send_mouse(*window, QEvent::MouseButtonRelease, at, Qt::LeftButton);
    // The double click event counts as a press too, so MouseDown is raised twice while DblClick is
    // raised once.
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(dbl_clicks, 1);
}

// Qt reports the second press as a double click by time and distance only:
// landing on another control it is a plain press there.
TEST_F(InputTest, DoubleClickEventOnAnotherControlIsAPlainPress)
{
    ASSERT_NE(window, nullptr);
    std::vector<std::string> log;
    // The casts give both elements one type, without which the braced list could not be looped
    // over. The handlers copy the pointer c, as the loop variable is gone by the time they run.
    for (ui::Control* c : { static_cast<ui::Control*>(&form.lblTip), static_cast<ui::Control*>(&form.picBadge) }) {
        c->on_mouse_down = [&log, c](const ui::MouseEvent&) { log.push_back(c->name() + " Down"); };
        c->on_click = [&log, c] { log.push_back(c->name() + " Click"); };
        c->on_dbl_click = [&log, c] { log.push_back(c->name() + " DblClick"); };
    }
    send_mouse(*window, QEvent::MouseButtonPress, inside(form.lblTip, 4, 4), Qt::LeftButton);
    send_mouse(*window, QEvent::MouseButtonRelease, inside(form.lblTip, 4, 4), Qt::LeftButton);
    send_mouse(*window, QEvent::MouseButtonDblClick, inside(form.picBadge, 4, 4), Qt::LeftButton);
    send_mouse(*window, QEvent::MouseButtonRelease, inside(form.picBadge, 4, 4), Qt::LeftButton);
    // The second control reports Down and Click like the first; a DblClick entry from either would
    // make the lists differ.
    EXPECT_EQ(log, (std::vector<std::string> { form.lblTip.name() + " Down", form.lblTip.name() + " Click",
                       form.picBadge.name() + " Down", form.picBadge.name() + " Click" }));
}

TEST(KeyTable, QtKeysGiveTheFormsKeyCodes)
{
    struct Case {
        int qt_key;
        Qt::KeyboardModifiers modifiers;
        int forms_key;
    };
    // Codes name keys, not characters: the exclamation mark gives 49, the code of the 1 key, and
    // Backtab gives Tab. The keypad has codes of its own, so its 5 is 101 and its minus 109,
    // against 189 for the main minus. Function keys run on from 112, which puts F12 at 112 + 11 =
    // 123. A key without a forms code gives 0.
    const Case cases[] = {
        { Qt::Key_A, Qt::NoModifier, 65 },
        { Qt::Key_Z, Qt::ShiftModifier, 90 },
        { Qt::Key_0, Qt::NoModifier, 48 },
        { Qt::Key_9, Qt::NoModifier, 57 },
        { Qt::Key_5, Qt::KeypadModifier, 101 },
        { Qt::Key_Exclam, Qt::ShiftModifier, 49 },
        { Qt::Key_Apostrophe, Qt::NoModifier, ui::key::Quote },
        { Qt::Key_QuoteDbl, Qt::ShiftModifier, ui::key::Quote },
        { Qt::Key_Return, Qt::NoModifier, ui::key::Return },
        { Qt::Key_Enter, Qt::KeypadModifier, ui::key::Return },
        { Qt::Key_Backspace, Qt::NoModifier, ui::key::Back },
        { Qt::Key_Tab, Qt::NoModifier, ui::key::Tab },
        { Qt::Key_Backtab, Qt::ShiftModifier, ui::key::Tab },
        { Qt::Key_Shift, Qt::ShiftModifier, ui::key::Shift },
        { Qt::Key_Control, Qt::ControlModifier, ui::key::Control },
        { Qt::Key_Alt, Qt::AltModifier, ui::key::Menu },
        { Qt::Key_Escape, Qt::NoModifier, ui::key::Escape },
        { Qt::Key_Space, Qt::NoModifier, ui::key::Space },
        { Qt::Key_Home, Qt::NoModifier, ui::key::Home },
        { Qt::Key_End, Qt::NoModifier, ui::key::End },
        { Qt::Key_Left, Qt::NoModifier, ui::key::Left },
        { Qt::Key_Down, Qt::NoModifier, ui::key::Down },
        { Qt::Key_Delete, Qt::NoModifier, ui::key::Delete },
        { Qt::Key_F1, Qt::NoModifier, 112 },
        { Qt::Key_F12, Qt::NoModifier, 123 },
        { Qt::Key_Minus, Qt::NoModifier, 189 },
        { Qt::Key_Minus, Qt::KeypadModifier, 109 },
        { Qt::Key_VolumeUp, Qt::NoModifier, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::to_forms_key(c.qt_key, c.modifiers), c.forms_key) << std::hex << c.qt_key;
}

TEST_F(InputTest, KeysReachTheFocusedBoxInOrder)
{
    ASSERT_NE(window, nullptr);
    std::vector<std::string> seen;
    form.txtName.on_key_down = [&](ui::KeyEvent& e) {
        seen.push_back("down " + std::to_string(e.key_code) + " " + std::to_string(e.shift));
    };
    form.txtName.on_key_press = [&](int& key_ascii) { seen.push_back("press " + std::to_string(key_ascii)); };
    form.txtName.on_key_up = [&](ui::KeyEvent& e) {
        seen.push_back("up " + std::to_string(e.key_code) + " " + std::to_string(e.shift));
    };
    // Emptied first, so that the text at the end comes from the strokes alone.
    form.txtName.set_text("");
    form.txtName.set_focus();
    // Posted work has to run before the first stroke, so that the focus change is complete and the
    // keys find the box.
    m_app.run_posted();
    ASSERT_EQ(m_app.focused(), &form.txtName);

    struct Stroke {
        int qt_key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    // The text is what Qt would attach to each key. Left has none, while Delete carries a
    // character that must not turn into a KeyPress.
    const Stroke strokes[] = {
        { Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A") },
        { Qt::Key_Apostrophe, Qt::NoModifier, QStringLiteral("'") },
        { Qt::Key_7, Qt::NoModifier, QStringLiteral("7") },
        { Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b") },
        { Qt::Key_Left, Qt::NoModifier, QString() },
        { Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f") },
        { Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r") },
    };
    for (const Stroke& s : strokes) {
        send_key(*window, QEvent::KeyPress, s.qt_key, s.modifiers, s.text);
        send_key(*window, QEvent::KeyRelease, s.qt_key, s.modifiers, s.text);
    }
    settle_keys(*window);

    // A stroke gives down, press, up, in that order, and the next one starts after it. Left and
    // Delete show no press. Shift appears as 1 in the down and up of the first stroke and is
    // already part of the character 65.
    const std::vector<std::string> expected {
        "down 65 1", "press 65", "up 65 1", //
        "down 222 0", "press 39", "up 222 0", //
        "down 55 0", "press 55", "up 55 0", //
        "down 8 0", "press 8", "up 8 0", //
        "down 37 0", "up 37 0", //
        "down 46 0", "up 46 0", //
        "down 13 0", "press 13", "up 13 0", //
    };
    EXPECT_EQ(seen, expected);
    // "A'7", Backspace, Left, Delete: the apostrophe went.
    EXPECT_EQ(form.txtName.text(), "A");
}

TEST_F(InputTest, HeldKeyRepeatsWithoutKeyUp)
{
    ASSERT_NE(window, nullptr);
    int downs = 0;
    int ups = 0;
    form.txtName.on_key_down = [&](ui::KeyEvent&) { ++downs; };
    form.txtName.on_key_up = [&](ui::KeyEvent&) { ++ups; };
    form.txtName.set_focus();
    m_app.run_posted();

    // The first round is the real press; the other two are repeats, each a press followed by a
    // release marked as a repeat.
    for (bool repeat : { false, true, true }) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"), repeat);
        QApplication::sendEvent(window, &press);
        if (repeat) {
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"), true);
            QApplication::sendEvent(window, &release);
        }
    }
    send_key(*window, QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    settle_keys(*window);
    // Three presses give three KeyDowns. Of the three releases two are marked as repeats and raise
    // nothing, so one KeyUp remains.
    EXPECT_EQ(downs, 3);
    EXPECT_EQ(ups, 1);
}

// A key stroke as the window system reports it: its time stamp and whether
// it was marked as a repeat.
struct Stroke {
    QEvent::Type type;
    int qt_key;
    // What counts is whether a release and the press after it carry the same value: equal means
    // one repeat, different means two strokes.
    quint64 time;
    bool marked_repeat;
};

// Enter held in a box whose KeyUp hands the focus on to another box, as the
// chooser's Enter hands on to the team chooser. The window system may report
// a repeat's release ahead of its press, neither marked as a repeat, but with
// one time stamp: the pair is a repeated press, and only the real release at
// the end raises KeyUp. Distinct strokes keep their KeyUps in order.
TEST_F(InputTest, AHeldKeyRaisesKeyUpOnlyWhenLetGo)
{
    ASSERT_NE(window, nullptr);
    std::vector<std::string> seen;
    for (ui::Control* box : { static_cast<ui::Control*>(&form.txtName), static_cast<ui::Control*>(&form.cmbSelect) }) {
        box->on_key_down = [&seen, box](ui::KeyEvent& e) { seen.push_back(box->name() + " down " + std::to_string(e.key_code)); };
        box->on_key_up = [&seen, box](ui::KeyEvent& e) { seen.push_back(box->name() + " up " + std::to_string(e.key_code)); };
    }
    ui::Control* const hand_on_to = &form.cmbSelect;
    // A copy of the recording handler, taken before on_key_up is replaced, so that the new handler
    // can record first and then move the focus.
    auto up_handler = form.txtName.on_key_up;
    form.txtName.on_key_up = [&, up_handler](ui::KeyEvent& e) {
        up_handler(e);
        hand_on_to->set_focus();
    };

    const std::string down_t = form.txtName.name() + " down 13";
    const std::string up_t = form.txtName.name() + " up 13";
    struct Case {
        const char* what;
        std::vector<Stroke> strokes;
        std::vector<std::string> seen;
    };
    const auto P = QEvent::KeyPress;
    const auto R = QEvent::KeyRelease;
    const int E = Qt::Key_Return;
    // In the first case the release and press at 1500 share a time and make one repeat, the marked
    // pair at 1540 another, and 1800 is the real release: three downs, one up. A KeyUp raised at
    // 1500 would move the focus and send the later downs to the other box. In the last case 1100
    // and 1300 differ, so the first KeyUp must come before the second press, which then reaches
    // cmbSelect.
    const Case cases[] = {
        { "held, the first repeat's release ahead of its press",
            { { P, E, 1000, false }, { R, E, 1500, false }, { P, E, 1500, false }, { R, E, 1540, true }, { P, E, 1540, true },
                { R, E, 1800, false } },
            { down_t, down_t, down_t, up_t } },
        { "held, every repeat marked",
            { { P, E, 1000, false }, { R, E, 1500, true }, { P, E, 1500, true }, { R, E, 1800, false } },
            { down_t, down_t, up_t } },
        { "pressed twice",
            { { P, E, 1000, false }, { R, E, 1100, false }, { P, E, 1300, false }, { R, E, 1400, false } },
            { down_t, up_t, form.cmbSelect.name() + " down 13", form.cmbSelect.name() + " up 13" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seen.clear();
        // A case ends with the focus handed on to cmbSelect, so each one has to begin by bringing
        // it back.
        form.txtName.set_focus();
        m_app.run_posted();
        for (const Stroke& k : c.strokes) {
            QKeyEvent event(k.type, k.qt_key, Qt::NoModifier, QStringLiteral("\r"), k.marked_repeat);
            // An event built by hand has no time of its own; without this line the strokes would
            // share one value, and separate strokes would look like repeats.
            event.setTimestamp(k.time);
            QApplication::sendEvent(window, &event);
        }
        // No press follows the last release, so a KeyUp held back in case of a repeat has to be
        // let out before the comparison.
        settle_keys(*window);
        EXPECT_EQ(seen, c.seen);
    }
}

TEST_F(InputTest, TabMovesTheFormsFocusNotQtFocus)
{
    ASSERT_NE(window, nullptr);
    form.txtName.set_focus();
    m_app.run_posted();
    send_key(*window, QEvent::KeyPress, Qt::Key_Tab);
    send_key(*window, QEvent::KeyRelease, Qt::Key_Tab);
    // Both checks are needed: the focus has left the box, and it has gone to another control
    // instead of being dropped. Which control gets it is left open.
    EXPECT_NE(m_app.focused(), &form.txtName);
    EXPECT_NE(m_app.focused(), nullptr);
}

}
}
