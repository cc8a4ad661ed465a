#pragma once

#include <Qt>

// The translation of Qt's input into the forms layer's codes: key codes as
// KeyDown and KeyUp deliver them, mouse buttons 1 left, 2 right, 4 middle and
// shift bits 1 Shift, 2 Ctrl, 4 Alt.
namespace host {

// The forms layer's key code of a Qt key, or 0 for a key it has no code for.
// Letters give 65 to 90 and digits 48 to 57 whatever the case or the Shift
// state; with the keypad modifier the digits give the keypad's codes 96 to
// 105. The signs of a US keyboard give the code of their key (Shift+1 is 49,
// the apostrophe and the quotation mark both 222).
int to_forms_key(int qt_key, Qt::KeyboardModifiers = {});

// One button's code, or 0 for a button the forms layer does not know.
int to_forms_button(Qt::MouseButton);
// Every held button that the forms layer knows, or-ed together.
int to_forms_buttons(Qt::MouseButtons);
int to_forms_shift(Qt::KeyboardModifiers);

}
