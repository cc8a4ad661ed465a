#pragma once

#include "platform/ui/Forward.h"
#include "platform/ui/Types.h"

#include <optional>
#include <string>
#include <string_view>

namespace ui {

// Drives the forms layer as a user would, for tests. Mouse actions aim at a
// control (by reference or by a path "formName.controlName"), at its centre or
// at a point relative to it, and go through the same hit testing as real input:
// a press aimed at a picture whose tip covers that point lands on the tip.
class Driver {
public:
    explicit Driver(Application&);

    // "frmSide.cmbSelect": a form by name among the top-level windows and their
    // child windows, then a control by name inside it. Throws when not found.
    Control& find(std::string_view path) const;
    template<typename T>
    T& find_as(std::string_view path) const { return dynamic_cast<T&>(find(path)); }

    void press(Control&, int button = LeftButton, int shift = 0, std::optional<Point> at = {});
    void release(Control&, int button = LeftButton, int shift = 0, std::optional<Point> at = {});
    // Press and release at the same place.
    void click(Control&, int button = LeftButton, int shift = 0, std::optional<Point> at = {});
    // Two clicks at one point, the second press reported as the second of a
    // double press, as the host reports a quick second click near the first
    // (whatever control now stands there).
    void dbl_click(Control&, int button = LeftButton, int shift = 0, std::optional<Point> at = {});
    // The second press of a double press alone, aimed at c: the host's flag
    // is set and the forms layer decides whether it is a double click.
    void double_press(Control&, int button = LeftButton, int shift = 0, std::optional<Point> at = {});
    void move(Control&, int buttons = 0, int shift = 0, std::optional<Point> at = {});
    // The wheel turned by `rows` rows over c (later rows for a positive number).
    void wheel(Control&, int rows, std::optional<Point> at = {});

    void press(std::string_view path, int button = LeftButton, int shift = 0);
    void release(std::string_view path, int button = LeftButton, int shift = 0);
    void click(std::string_view path, int button = LeftButton, int shift = 0);
    void dbl_click(std::string_view path, int button = LeftButton, int shift = 0);
    void move(std::string_view path, int buttons = 0, int shift = 0);

    // A key down, its character (if it types one) and the key up, to the focus.
    void key(int key_code, int shift = 0);
    // A key held down through `repeats` auto-repeats, then let go: KeyDown and
    // KeyPress for the first press and for each repeat, one KeyUp at the end,
    // as the host hands a held key on.
    void hold_key(int key_code, int repeats, int shift = 0);
    // Types each character: down, press, up; upper-case letters with Shift.
    void type(std::string_view text);
    void key_down(int key_code, int shift = 0);
    void key_press(int key_ascii);
    void key_up(int key_code, int shift = 0);

    void advance(int milliseconds);
    // Picks an entry of the popup menu that is open (NullHost); throws if none.
    void choose_menu(Menu&);
    void choose_menu(std::string_view entry_name);

    int beeps() const;

private:
    Form& window_of(Control&) const;
    Point aim(Control&, std::optional<Point> at) const;

    Application& m_app;
};

}
