/*
 * Turns test steps into the mouse, key and clock calls of Application. The path overloads look a
 * control up with find() and pass it to the overload taking a reference, which asks window_of()
 * for the window and aim() for the point; both answers refer to the same top-level window. Text
 * takes a round trip through the key table: type() turns a character into a key and Shift state,
 * and key() turns these back into the character for KeyPress. Choosing from a popup menu works
 * only on a NullHost. A name that is not found throws before any input is sent.
 */
#include "platform/ui/Driver.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Host.h"
#include "platform/ui/Menu.h"

#include <stdexcept>

namespace ui {

namespace {

// A typed character: the key that types it, with or without Shift, on a
// United States keyboard.
struct KeyOf {
    char character;
    int key_code;
    bool shifted;
};

// Read in both directions: key_of() searches by character, character_of() by key and Shift state.
// Letters and unshifted digits are missing because both functions work them out directly.
constexpr KeyOf kSignKeys[] {
    { ' ', key::Space, false },
    { '\'', key::Quote, false },
    { '"', key::Quote, true },
    { '\r', key::Return, false },
    { '\n', key::Return, false },
    { '\b', key::Back, false },
    { '-', 189, false },
    { '_', 189, true },
    { '=', 187, false },
    { '+', 187, true },
    { ',', 188, false },
    { '<', 188, true },
    { '.', 190, false },
    { '>', 190, true },
    { '/', 191, false },
    { '?', 191, true },
    { ';', 186, false },
    { ':', 186, true },
    { '[', 219, false },
    { '{', 219, true },
    { '\\', 220, false },
    { '|', 220, true },
    { ']', 221, false },
    { '}', 221, true },
    { '`', 192, false },
    { '~', 192, true },
    { ')', '0', true },
    { '!', '1', true },
    { '@', '2', true },
    { '#', '3', true },
    { '$', '4', true },
    { '%', '5', true },
    { '^', '6', true },
    { '&', '7', true },
    { '*', '8', true },
    { '(', '9', true },
    { '\t', key::Tab, false },
    { '\x1b', key::Escape, false },
    { '\x7f', key::Delete, false },
};

KeyOf key_of(char c)
{
    // A letter's key code is its upper-case character code, so 'h' and 'H' both give the key 'H'
    // and differ only in Shift.
    if (c >= 'a' && c <= 'z')
        return { c, c - 'a' + 'A', false };
    if (c >= 'A' && c <= 'Z')
        return { c, c, true };
    if (c >= '0' && c <= '9')
        return { c, c, false };
    for (const KeyOf& k : kSignKeys)
        if (k.character == c)
            return k;
    // The cast keeps the code positive: the byte 0xE9 is reported as 233, not as -23 where char is
    // signed.
    throw std::invalid_argument(std::string("no key types the character code ") + std::to_string(static_cast<unsigned char>(c)));
}

// The character a key types with this shift state, or 0 for a key that types
// none (arrows, Delete, Tab, Shift...).
int character_of(int key_code, int shift)
{
    const bool shifted = (shift & ShiftMask) != 0;
    // With Ctrl or Alt held a key types nothing here, so key() sends no KeyPress for it.
    if (shift & (CtrlMask | AltMask))
        return 0;
    if (key_code >= 'A' && key_code <= 'Z')
        return shifted ? key_code : key_code + ('a' - 'A');
    // A shifted digit falls through to the table, where '1' with Shift gives '!'.
    if (key_code >= '0' && key_code <= '9' && !shifted)
        return key_code;
    // These keys type their own code whatever Shift says; Shift+Space still gives a blank, though
    // the table lists Space only unshifted.
    switch (key_code) {
    case key::Back:
    case key::Return:
    case key::Escape:
    case key::Space:
        return key_code;
    default:
        break;
    }
    // The range test leaves out Tab and Delete, which type_() can name by a character but which
    // raise no KeyPress.
    for (const KeyOf& k : kSignKeys)
        if (k.key_code == key_code && k.shifted == shifted && k.character >= ' ' && k.character != '\x7f')
            return static_cast<unsigned char>(k.character);
    return 0;
}

Form* find_window(const std::vector<Form*>& windows, std::string_view name)
{
    // A lambda cannot name itself, so it receives itself as its first argument in order to
    // recurse. A window is tested before its child windows, and the first match wins.
    auto search = [name](auto& self, Form& window) -> Form* {
        if (window.name() == name)
            return &window;
        // Only forms that are direct children of a form are followed; one inside another kind of
        // container is not found.
        for (Control* child : window.children())
            if (child->kind() == Control::Kind::Form)
                if (Form* found = self(self, static_cast<Form&>(*child)))
                    return found;
        return nullptr;
    };
    for (Form* window : windows)
        if (Form* found = search(search, *window))
            return found;
    return nullptr;
}

NullHost& null_host(Application& app)
{
    auto* host = dynamic_cast<NullHost*>(&app.host());
    if (!host)
        throw std::logic_error("menus are chosen by the driver only on the headless host");
    return *host;
}

}

Driver::Driver(Application& app)
    : m_app(app)
{
}

Control& Driver::find(std::string_view path) const
{
    const std::size_t dot = path.find('.');
    // Without a dot, the npos length takes the whole path as the window name. Only the first dot
    // splits, so anything after it, further dots included, is the control name.
    const std::string_view window_name = path.substr(0, dot);
    Form* window = find_window(m_app.windows(), window_name);
    if (!window)
        throw std::out_of_range("no window named " + std::string(window_name));
    if (dot == std::string_view::npos)
        return *window;
    const std::string_view control_name = path.substr(dot + 1);
    Control* control = window->find(control_name);
    if (!control)
        throw std::out_of_range("no control named " + std::string(control_name) + " in " + std::string(window_name));
    return *control;
}

Form& Driver::window_of(Control& c) const
{
    // A child window has a parent too, so the climb passes through it to the window that contains
    // it. That matches aim(), whose points are relative to the top-level window.
    Control* top = &c;
    while (top->parent())
        top = top->parent();
    // The kind is tested first because the cast to Form is valid only for a form.
    if (top->kind() != Control::Kind::Form || !static_cast<Form*>(top)->is_top_level())
        throw std::logic_error(c.name() + " stands in no top-level window");
    return static_cast<Form&>(*top);
}

Point Driver::aim(Control& c, std::optional<Point> at) const
{
    const Rect r = c.top_level_rect();
    // The point is not limited to the control, so a test can aim beside it with a negative or
    // large offset.
    if (at)
        return { r.left + at->x, r.top + at->y };
    // Integer division rounds the centre down: left 100 and width 51 give 125.
    return { r.left + r.width / 2, r.top + r.height / 2 };
}

void Driver::press(Control& c, int button, int shift, std::optional<Point> at)
{
    m_app.mouse_down(window_of(c), aim(c, at), button, shift);
}

void Driver::release(Control& c, int button, int shift, std::optional<Point> at)
{
    // The position is worked out afresh, so a control that moved since press() is released at its
    // new place.
    m_app.mouse_up(window_of(c), aim(c, at), button, shift);
}

void Driver::click(Control& c, int button, int shift, std::optional<Point> at)
{
    // Both halves aim at the same point, worked out before the press moves
    // anything.
    Form& window = window_of(c);
    const Point p = aim(c, at);
    m_app.mouse_down(window, p, button, shift);
    m_app.mouse_up(window, p, button, shift);
}

void Driver::dbl_click(Control& c, int button, int shift, std::optional<Point> at)
{
    Form& window = window_of(c);
    // Window and point are fixed before the first press. The control is not read again, so the
    // first click may move it or destroy it without changing where the second lands.
    const Point p = aim(c, at);
    m_app.mouse_down(window, p, button, shift);
    m_app.mouse_up(window, p, button, shift);
    // Only this press carries the double flag; the order is down, up, flagged down, up.
    m_app.mouse_down(window, p, button, shift, true);
    m_app.mouse_up(window, p, button, shift);
}

void Driver::double_press(Control& c, int button, int shift, std::optional<Point> at)
{
    // No release follows; the caller sends it with release() when the test needs one.
    m_app.mouse_down(window_of(c), aim(c, at), button, shift, true);
}

void Driver::move(Control& c, int buttons, int shift, std::optional<Point> at)
{
    m_app.mouse_move(window_of(c), aim(c, at), buttons, shift);
}

void Driver::wheel(Control& c, int rows, std::optional<Point> at)
{
    m_app.mouse_wheel(window_of(c), aim(c, at), rows);
}

void Driver::press(std::string_view path, int button, int shift)
{
    press(find(path), button, shift);
}

void Driver::release(std::string_view path, int button, int shift)
{
    release(find(path), button, shift);
}

void Driver::click(std::string_view path, int button, int shift)
{
    click(find(path), button, shift);
}

void Driver::dbl_click(std::string_view path, int button, int shift)
{
    dbl_click(find(path), button, shift);
}

void Driver::move(std::string_view path, int buttons, int shift)
{
    move(find(path), buttons, shift);
}

void Driver::key(int key_code, int shift)
{
    m_app.key_down(key_code, shift);
    // A result of 0 means the key types nothing, so an arrow key sends only KeyDown and KeyUp.
    if (const int character = character_of(key_code, shift))
        m_app.key_press(character);
    m_app.key_up(key_code, shift);
}

void Driver::hold_key(int key_code, int repeats, int shift)
{
    const int character = character_of(key_code, shift);
    // The bound is inclusive because the first press is not a repeat: 3 repeats send four
    // KeyDowns, and 0 does the same as key().
    for (int i = 0; i <= repeats; ++i) {
        m_app.key_down(key_code, shift);
        if (character)
            m_app.key_press(character);
    }
    m_app.key_up(key_code, shift);
}

void Driver::type(std::string_view text)
{
    for (char c : text) {
        // A character without a key throws here, after the ones before it have already been typed.
        const KeyOf k = key_of(c);
        // Shift is passed as state only, with no KeyDown or KeyUp of its own: 'A' sends key 65
        // with ShiftMask, then character 65.
        key(k.key_code, k.shifted ? ShiftMask : 0);
    }
}

void Driver::key_down(int key_code, int shift)
{
    m_app.key_down(key_code, shift);
}

void Driver::key_press(int key_ascii)
{
    // Sends the character alone, with no key around it, so it can also be one that key_of() has no
    // key for.
    m_app.key_press(key_ascii);
}

void Driver::key_up(int key_code, int shift)
{
    m_app.key_up(key_code, shift);
}

void Driver::advance(int milliseconds)
{
    m_app.advance(milliseconds);
}

void Driver::choose_menu(Menu& entry)
{
    NullHost& host = null_host(m_app);
    Menu* open = host.open_popup();
    if (!open)
        throw std::logic_error("no popup menu is open");
    // Entries of submenus pass as well, since is_within() looks up through all the parents.
    if (!entry.is_within(*open))
        throw std::invalid_argument(entry.name() + " is not an entry of the open menu " + open->name());
    // The popup is closed before the choice is reported, so a menu that the handler opens in turn
    // stays open.
    host.close_popup();
    m_app.menu_chosen(entry);
}

void Driver::choose_menu(std::string_view entry_name)
{
    NullHost& host = null_host(m_app);
    Menu* open = host.open_popup();
    if (!open)
        throw std::logic_error("no popup menu is open");
    Control* entry = open->find(entry_name);
    // The kind is checked before the cast below, and a control that is no menu counts as not
    // found.
    if (!entry || entry->kind() != Control::Kind::Menu)
        throw std::out_of_range("no entry named " + std::string(entry_name) + " in the open menu");
    choose_menu(static_cast<Menu&>(*entry));
}

int Driver::beeps() const
{
    return m_app.beep_count();
}

}
