/*
 * Translates Qt key, mouse button and modifier values into the integer codes of the forms layer. A
 * key is first tried against the digit, letter and function key ranges, where the code follows by
 * arithmetic, and then looked up in tables, the keypad's before the general one. Buttons and
 * modifiers become bits that are or-ed together. The functions keep no state, and an input without
 * a code gives 0.
 */
#include "platform/qt/Input.h"

#include "platform/ui/Types.h"

#include <array>

namespace host {

namespace {

struct KeyRow {
    int qt_key;
    int forms_key;
};

// Keys that are not letters or digits, each with the code of the key that
// types it on a US keyboard (the shifted signs share their key's code).
constexpr std::array key_table {
    KeyRow { Qt::Key_Backspace, ui::key::Back },
    KeyRow { Qt::Key_Tab, ui::key::Tab },
    KeyRow { Qt::Key_Backtab, ui::key::Tab },
    KeyRow { Qt::Key_Clear, 12 },
    KeyRow { Qt::Key_Return, ui::key::Return },
    KeyRow { Qt::Key_Enter, ui::key::Return },
    KeyRow { Qt::Key_Shift, ui::key::Shift },
    KeyRow { Qt::Key_Control, ui::key::Control },
    KeyRow { Qt::Key_Alt, ui::key::Menu },
    KeyRow { Qt::Key_AltGr, ui::key::Menu },
    KeyRow { Qt::Key_Pause, 19 },
    KeyRow { Qt::Key_CapsLock, 20 },
    KeyRow { Qt::Key_Escape, ui::key::Escape },
    KeyRow { Qt::Key_Space, ui::key::Space },
    KeyRow { Qt::Key_PageUp, 33 },
    KeyRow { Qt::Key_PageDown, 34 },
    KeyRow { Qt::Key_End, ui::key::End },
    KeyRow { Qt::Key_Home, ui::key::Home },
    KeyRow { Qt::Key_Left, ui::key::Left },
    KeyRow { Qt::Key_Up, ui::key::Up },
    KeyRow { Qt::Key_Right, ui::key::Right },
    KeyRow { Qt::Key_Down, ui::key::Down },
    KeyRow { Qt::Key_Print, 44 },
    KeyRow { Qt::Key_Insert, 45 },
    KeyRow { Qt::Key_Delete, ui::key::Delete },
    KeyRow { Qt::Key_NumLock, 144 },
    KeyRow { Qt::Key_ScrollLock, 145 },
    KeyRow { Qt::Key_Exclam, '1' },
    KeyRow { Qt::Key_At, '2' },
    KeyRow { Qt::Key_NumberSign, '3' },
    KeyRow { Qt::Key_Dollar, '4' },
    KeyRow { Qt::Key_Percent, '5' },
    KeyRow { Qt::Key_AsciiCircum, '6' },
    KeyRow { Qt::Key_Ampersand, '7' },
    KeyRow { Qt::Key_Asterisk, '8' },
    KeyRow { Qt::Key_ParenLeft, '9' },
    KeyRow { Qt::Key_ParenRight, '0' },
    KeyRow { Qt::Key_Semicolon, 186 },
    KeyRow { Qt::Key_Colon, 186 },
    KeyRow { Qt::Key_Equal, 187 },
    KeyRow { Qt::Key_Plus, 187 },
    KeyRow { Qt::Key_Comma, 188 },
    KeyRow { Qt::Key_Less, 188 },
    KeyRow { Qt::Key_Minus, 189 },
    KeyRow { Qt::Key_Underscore, 189 },
    KeyRow { Qt::Key_Period, 190 },
    KeyRow { Qt::Key_Greater, 190 },
    KeyRow { Qt::Key_Slash, 191 },
    KeyRow { Qt::Key_Question, 191 },
    KeyRow { Qt::Key_QuoteLeft, 192 },
    KeyRow { Qt::Key_AsciiTilde, 192 },
    KeyRow { Qt::Key_BracketLeft, 219 },
    KeyRow { Qt::Key_BraceLeft, 219 },
    KeyRow { Qt::Key_Backslash, 220 },
    KeyRow { Qt::Key_Bar, 220 },
    KeyRow { Qt::Key_BracketRight, 221 },
    KeyRow { Qt::Key_BraceRight, 221 },
    KeyRow { Qt::Key_Apostrophe, ui::key::Quote },
    KeyRow { Qt::Key_QuoteDbl, ui::key::Quote },
};

// The keypad's signs have codes of their own.
constexpr std::array keypad_table {
    KeyRow { Qt::Key_Asterisk, 106 },
    KeyRow { Qt::Key_Plus, 107 },
    KeyRow { Qt::Key_Minus, 109 },
    KeyRow { Qt::Key_Period, 110 },
    KeyRow { Qt::Key_Comma, 110 },
    KeyRow { Qt::Key_Slash, 111 },
};

// The keypad's digits count up from here: keypad 7 gives 96 + 7 = 103, while the 7 of the main row
// gives 55.
constexpr int KeypadDigitZero = 96;
// F1 to F16 count up from here, so F5 gives 112 + 4 = 116.
constexpr int FunctionKeyOne = 112;

}

int to_forms_key(int qt_key, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)
        return keypad ? KeypadDigitZero + (qt_key - Qt::Key_0) : '0' + (qt_key - Qt::Key_0);
    // Qt has one key value for both cases of a letter, so the result is the capital's code: Key_C
    // gives 65 + 2 = 67.
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z)
        return 'A' + (qt_key - Qt::Key_A);
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F16)
        return FunctionKeyOne + (qt_key - Qt::Key_F1);
    // The keypad's table has to come first, because its signs can stand in the general table too:
    // a plus gives 107 with the keypad modifier and 187 without. A keypad key that has no row
    // here, such as Enter or an arrow, falls through to the general table.
    if (keypad) {
        for (const KeyRow& row : keypad_table) {
            if (row.qt_key == qt_key)
                return row.forms_key;
        }
    }
    for (const KeyRow& row : key_table) {
        if (row.qt_key == qt_key)
            return row.forms_key;
    }
    return 0;
}

int to_forms_button(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return ui::LeftButton;
    case Qt::RightButton:
        return ui::RightButton;
    case Qt::MiddleButton:
        return ui::MiddleButton;
    // Further buttons, such as back and forward, add no bit.
    default:
        return 0;
    }
}

int to_forms_buttons(Qt::MouseButtons buttons)
{
    int result = 0;
    // Going through to_forms_button() keeps these bits equal to the codes of single buttons: left
    // and middle held together give 1 | 4 = 5.
    for (Qt::MouseButton button : { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton }) {
        if (buttons.testFlag(button))
            result |= to_forms_button(button);
    }
    return result;
}

int to_forms_shift(Qt::KeyboardModifiers modifiers)
{
    // Other modifiers, such as Meta and the keypad flag, are dropped; Shift with Alt gives 1 | 4 =
    // 5.
    int result = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        result |= ui::ShiftMask;
    if (modifiers.testFlag(Qt::ControlModifier))
        result |= ui::CtrlMask;
    if (modifiers.testFlag(Qt::AltModifier))
        result |= ui::AltMask;
    return result;
}

}
