#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Types.h"

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <string_view>
#include <vector>

namespace ui {

// The forms layer's event core: one per run (tests make one per test). It keeps
// the top-level windows, the clock with its timers, the queue of posted events
// (Activate, GotFocus, Paint run after the handler that caused them, as a
// message loop would run them), and the non-owning pointers to the captured,
// hovered and focused controls and to the active child window.
//
// Input comes from the host (real mouse and keys) or from the Driver, always in
// twips from the top-left corner of a top-level window's client area:
//  - A press goes to the deepest shown control under the pointer. A control
//    that is disabled, or inside a disabled container, takes no input: the
//    press is dropped. Nothing bubbles to the container.
//  - A press captures the mouse: moves and the release go to the pressed
//    control until every button is up, even when the press's handler has
//    disabled or hidden it or its panel. A press of another button while one
//    holds the mouse reaches the held control only while it still takes
//    input; a press that did not reach it has no release either.
//  - A press on a control's own scroll bar scrolls it and raises no event:
//    no MouseDown, MouseMove, MouseUp or Click of the control, whether it is
//    the first press or one made while another button holds the mouse.
//  - Click (left button only) follows a release over the control that was
//    pressed. A double press raises DblClick after the second release's Click
//    when both presses of the pair landed on the same control and it still
//    takes input at the second; otherwise the second is a plain press.
//  - A press on a grid that hits no cell changes no current cell; the grid
//    tells its release that the press picked nothing (Grid).
//  - Keys go to the focused control: KeyDown, KeyPress (characters only; a
//    KeyAscii of 0 swallows the key), the control's default edit, KeyUp. Tab
//    moves the focus in tab order, skipping hidden and disabled controls.
// After each input event, timer tick and posted event the queue is run empty.
class Application {
public:
    explicit Application(Host&);
    ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application of this run. Forms and controls reach it through here.
    static Application& instance();
    static bool exists();

    Host& host() { return m_host; }

    // Clock and timers. The host moves the clock with real time; tests move it
    // by hand. advance() fires every timer that falls due on the way, in time
    // order, each tick followed by the queue.
    std::int64_t now() const { return m_now; }
    void advance(std::int64_t milliseconds);
    // When the next enabled timer fires, or -1 when none runs.
    std::int64_t next_timer_due() const;

    void beep();
    int beep_count() const { return m_beeps; }

    // Input.
    void mouse_down(Form& window, Point, int button, int shift, bool double_click = false);
    void mouse_move(Form& window, Point, int buttons, int shift);
    void mouse_up(Form& window, Point, int button, int shift);
    // The wheel turned by `rows` rows (later rows for a positive number) over
    // the control under the pointer, which scrolls if it takes input.
    void mouse_wheel(Form& window, Point, int rows);
    void key_down(int key_code, int shift);
    void key_press(int key_ascii);
    void key_up(int key_code, int shift);
    // The host reports the entry picked from a popup menu.
    void menu_chosen(Menu&);
    // The user closed a top-level window through the window system.
    void close_requested(Form&);

    // Focus and activation.
    Control* focused() const { return m_focused; }
    void set_focus(Control&);
    Form* active_panel() const { return m_active_panel; }
    void activate(Form&);
    Control* captured() const { return m_captured; }
    Control* hovered() const { return m_hovered; }

    // Posted events run in order after the current handler returns.
    void post(std::function<void()>);
    void run_posted();
    // Runs one event handler of source: an exception that escapes it goes to
    // on_handler_error when set, else on to the caller.
    void run_handler(Control* source, const std::function<void()>& handler);

    // Where the pointer was last reported, in the client area of that window.
    Point pointer() const { return m_pointer; }
    Form* pointer_window() const;

    // An exception that escapes an event handler is caught here, so one failed
    // action never ends the run: the hook decides what the user sees (the
    // program beeps and writes the engine's message on the panel). Without a
    // hook the exception goes on to the caller of the input function.
    std::function<void(Control* source, const std::exception&)> on_handler_error;

    // Ends the run: the host quits after the current event.
    void quit(int status = 0);
    bool has_quit() const { return m_quit; }

    const std::vector<Form*>& windows() const { return m_windows; }

    // Called by controls: a top-level window appeared or went; a control is
    // hidden, disabled or destroyed, so no pointer may lead to it any more.
    void register_window(Form&);
    void unregister_window(Form&);
    void forget(Control&);
    // The control was hidden or disabled: it loses the focus, the hover and
    // the activation, but keeps a capture that its press started.
    void lost_input(Control&);
    // Queues the Paint event of a form or picture box that has a handler; one
    // pending paint per control, skipped if it is not shown when it runs.
    void post_paint(Control&);
    // A hidden child window was shown: it becomes the active one, its
    // Activate queued.
    void activate_later(Form&);
    // Called once the window shown by activate_later() is visible: it takes
    // the focus at once, as the window system gives it (GotFocus queued). A
    // window that cannot take it yet (its main window still hidden) takes it
    // after its Activate, unless something else took the focus meanwhile.
    void focus_activated(Form&);
    void timer_changed(Timer&);
    void timer_destroyed(Timer&);
    // Something visible changed on the window this control stands in.
    void invalidate(Control&);
    // A child window hid: the panels it uncovered are painted.
    void panel_hidden(Form&, const Rect& area);

private:
    void deliver_mouse(Control& target, std::function<void(Control&)> handler);
    void focus_next(bool backwards);
    void update_cursor(Control* over);
    void move_focus(Control* to);
    void focus_window(Form&);
    void give_focus_on_activation(Form&);
    void record_pointer(Form& window, Point);

    Host& m_host;
    std::int64_t m_now { 0 };
    int m_beeps { 0 };
    bool m_quit { false };
    bool m_running_posted { false };
    std::vector<Form*> m_windows;
    std::vector<Timer*> m_timers;
    std::deque<std::function<void()>> m_posted;

    Control* m_captured { nullptr };
    int m_captured_buttons { 0 };
    // The held buttons whose presses raised nothing (a scroll bar, or a
    // second press on a control no longer taking input): their releases
    // raise nothing either.
    int m_silent_buttons { 0 };
    bool m_click_armed { false };
    bool m_double_armed { false };
    // The control that took the last press and its button; cleared by a
    // press that reached no control, worked a scroll bar or came while
    // another button was held.
    ControlRef m_last_press;
    int m_last_press_button { 0 };
    Control* m_hovered { nullptr };
    Control* m_focused { nullptr };
    Form* m_active_panel { nullptr };
    bool m_key_swallowed { false };
    ControlRef m_focus_pending;
    // The control whose GotFocus ran last and whose LostFocus has not.
    ControlRef m_focus_announced;
    Point m_pointer {};
    ControlRef m_pointer_window;
    std::vector<Control*> m_pending_paints;
};

// Beeps through the application of this run.
void beep();

// The size of a one-line text in a font, in twips: the host's measure when an
// application runs, else the headless host's rule.
Size measure_text(std::string_view, const Font&);

}
