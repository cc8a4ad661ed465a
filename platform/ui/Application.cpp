#include "platform/ui/Application.h"

#include "platform/ui/Form.h"
#include "platform/ui/Host.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Timer.h"

#include <algorithm>
#include <stdexcept>

// Sections:
//   the application of the run, clock and timers, beep
//   mouse input: hit testing, activation, capture, Click and DblClick
//   key input: KeyDown, KeyPress, default edit, KeyUp, Tab
//   focus and activation
//   the queue of posted events, handler errors
//   bookkeeping: windows, forgetting controls, paints, uncovered panels

namespace ui {

namespace {

Application* g_instance { nullptr };

// The window a control stands in, up to the top-level one.
Form* top_level_of(Control& c)
{
    Control* top = &c;
    while (top->parent())
        top = top->parent();
    return top->kind() == Control::Kind::Form ? static_cast<Form*>(top) : nullptr;
}

// The child window (panel or dialog) a control belongs to, or null for a
// control of a top-level window.
Form* child_window_of(Control& c)
{
    for (Control* p = &c; p; p = p->parent())
        if (p->kind() == Control::Kind::Form)
            return static_cast<Form*>(p)->is_top_level() ? nullptr : static_cast<Form*>(p);
    return nullptr;
}

MouseEvent relative_event(const Control& target, Point p, int button, int shift)
{
    const Rect r = target.top_level_rect();
    return { button, shift, p.x - r.left, p.y - r.top };
}

bool takes_input(const Control& c)
{
    return c.is_shown() && c.is_effectively_enabled();
}

// The controls of a window that can take the focus now, in tab order: by tab
// index, then in the order they were made. Child windows are not entered.
std::vector<Control*> tab_order(Form& window)
{
    std::vector<Control*> order;
    auto collect = [&order](auto& self, Control& c) -> void {
        for (Control* child : c.children()) {
            if (child->kind() == Control::Kind::Form)
                continue;
            if (child->can_take_focus() && takes_input(*child))
                order.push_back(child);
            self(self, *child);
        }
    };
    collect(collect, window);
    std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
        if (a->tab_index() != b->tab_index())
            return a->tab_index() < b->tab_index();
        return a->serial() < b->serial();
    });
    return order;
}

}

// --- the application of the run -------------------------------------------

Application::Application(Host& host)
    : m_host(host)
{
    if (g_instance)
        throw std::logic_error("an application already runs");
    g_instance = this;
}

Application::~Application()
{
    g_instance = nullptr;
}

Application& Application::instance()
{
    if (!g_instance)
        throw std::logic_error("no application runs");
    return *g_instance;
}

bool Application::exists()
{
    return g_instance != nullptr;
}

void Application::advance(std::int64_t milliseconds)
{
    if (milliseconds < 0)
        return;
    const std::int64_t end = m_now + milliseconds;
    for (;;) {
        Timer* next = nullptr;
        for (Timer* t : m_timers) {
            if (!t->is_enabled() || t->interval() <= 0 || t->due() > end)
                continue;
            if (!next || t->due() < next->due())
                next = t;
        }
        if (!next)
            break;
        m_now = std::max(m_now, next->due());
        next->m_due = m_now + next->interval();
        // The tick may disable or destroy the timer, or its window.
        next->fire();
        run_posted();
        if (m_quit)
            break;
    }
    m_now = std::max(m_now, end);
}

std::int64_t Application::next_timer_due() const
{
    std::int64_t due = -1;
    for (const Timer* t : m_timers)
        if (t->is_enabled() && t->interval() > 0 && (due < 0 || t->due() < due))
            due = t->due();
    return due;
}

void Application::beep()
{
    ++m_beeps;
    m_host.beep();
}

void beep()
{
    Application::instance().beep();
}

Size measure_text(std::string_view text, const Font& font)
{
    if (Application::exists())
        return Application::instance().host().measure_text(text, font);
    static const NullHost fallback;
    return fallback.measure_text(text, font);
}

void Application::quit(int status)
{
    m_quit = true;
    m_host.quit(status);
}

// --- mouse input ------------------------------------------------------------

void Application::record_pointer(Form& window, Point p)
{
    m_pointer = p;
    m_pointer_window = ControlRef(&window);
}

Form* Application::pointer_window() const
{
    return static_cast<Form*>(m_pointer_window.get());
}

void Application::deliver_mouse(Control& target, std::function<void(Control&)> handler)
{
    run_handler(&target, [&] { handler(target); });
}

void Application::mouse_down(Form& window, Point p, int button, int shift, bool double_click)
{
    record_pointer(window, p);
    // The control that took the press before this one, which a double press
    // must land on again to be a double click.
    Control* const first_of_pair = m_last_press_button == button ? m_last_press.get() : nullptr;
    m_last_press = ControlRef();
    m_last_press_button = 0;
    if (Control* held = m_captured) {
        // Another button while one is held goes to the same control, while it
        // still takes input and the first press was not on its scroll bar.
        m_captured_buttons |= button;
        if (!takes_input(*held) || m_silent_buttons != 0) {
            m_silent_buttons |= button;
            run_posted();
            return;
        }
        ControlRef ref(held);
        const MouseEvent event = relative_event(*held, p, button, shift);
        // On the held control's scroll bar it scrolls and raises nothing, as
        // a first press there does.
        const bool on_scroll_bar = held->is_scroll_bar_at({ event.x, event.y });
        if (on_scroll_bar)
            m_silent_buttons |= button;
        deliver_mouse(*held, [&](Control& c) { c.default_mouse_down(event); });
        if (Control* c = ref.get(); c && !on_scroll_bar && c->on_mouse_down) {
            auto handler = c->on_mouse_down;
            run_handler(c, [&] { handler(event); });
        }
        run_posted();
        return;
    }

    Control* target = window.hit_test_top_level(p);
    m_hovered = target;
    if (!target) {
        run_posted();
        return;
    }
    ControlRef ref(target);
    // A press into an enabled child window that is not active activates it
    // first, as the window system does before it passes the button on: its
    // Activate runs now, and the focus events that the activation queued run
    // before the press is delivered.
    if (Form* panel = child_window_of(*target); panel && panel != m_active_panel && takes_input(*panel)) {
        activate(*panel);
        run_posted();
    }
    target = ref.get();
    if (!target || !takes_input(*target)) {
        run_posted();
        return;
    }

    m_captured = target;
    m_captured_buttons = button;
    m_silent_buttons = 0;
    const MouseEvent event = relative_event(*target, p, button, shift);
    if (target->is_scroll_bar_at({ event.x, event.y })) {
        m_silent_buttons = button;
        m_click_armed = false;
        m_double_armed = false;
        deliver_mouse(*target, [&](Control& c) { c.default_mouse_down(event); });
        run_posted();
        return;
    }
    m_last_press = ref;
    m_last_press_button = button;
    // The host reports a double press by time and distance alone; it is a
    // double click only on the control that took the first press of the
    // pair (it still takes input, or the press would not have reached it).
    // Otherwise it is a plain press.
    m_click_armed = button == LeftButton;
    m_double_armed = m_click_armed && double_click && first_of_pair == target
        && target->takes_dbl_click_at({ event.x, event.y });
    if (target->can_take_focus())
        set_focus(*target);

    deliver_mouse(*target, [&](Control& c) { c.default_mouse_down(event); });
    if (Control* c = ref.get(); c && c->on_mouse_down) {
        auto handler = c->on_mouse_down;
        run_handler(c, [&] { handler(event); });
    }
    run_posted();
}

void Application::mouse_wheel(Form& window, Point p, int rows)
{
    record_pointer(window, p);
    Control* over = window.hit_test_top_level(p);
    if (over && takes_input(*over))
        deliver_mouse(*over, [&](Control& c) { c.default_mouse_wheel(rows); });
    run_posted();
}

void Application::mouse_move(Form& window, Point p, int buttons, int shift)
{
    record_pointer(window, p);
    Control* over = window.hit_test_top_level(p);
    m_hovered = over;
    update_cursor(m_captured ? m_captured : over);
    // While a press holds the mouse, moves go to the pressed control, even a
    // disabled or hidden one.
    Control* target = m_captured ? m_captured : over;
    if (!target || (!m_captured && !takes_input(*target))) {
        run_posted();
        return;
    }
    ControlRef ref(target);
    const MouseEvent event = relative_event(*target, p, buttons, shift);
    deliver_mouse(*target, [&](Control& c) { c.default_mouse_move(event); });
    const bool silent = m_captured && m_silent_buttons == m_captured_buttons;
    if (Control* c = ref.get(); c && !silent && c->on_mouse_move) {
        auto handler = c->on_mouse_move;
        run_handler(c, [&] { handler(event); });
    }
    run_posted();
}

void Application::mouse_up(Form& window, Point p, int button, int shift)
{
    record_pointer(window, p);
    Control* target = m_captured;
    if (!target) {
        // The press went nowhere (a disabled control, or outside the
        // windows): its release goes nowhere either.
        run_posted();
        return;
    }
    ControlRef ref(target);
    const bool silent = (m_silent_buttons & button) != 0;
    m_captured_buttons &= ~button;
    m_silent_buttons &= ~button;
    if (m_captured_buttons == 0)
        m_captured = nullptr;
    if (silent) {
        run_posted();
        return;
    }
    const bool click = button == LeftButton && m_click_armed;
    const bool double_click = click && m_double_armed;
    if (button == LeftButton) {
        m_click_armed = false;
        m_double_armed = false;
    }

    const MouseEvent event = relative_event(*target, p, button, shift);
    deliver_mouse(*target, [&](Control& c) { c.default_mouse_up(event); });
    if (Control* c = ref.get(); c && c->on_mouse_up) {
        auto handler = c->on_mouse_up;
        run_handler(c, [&] { handler(event); });
    }

    // Click and DblClick only for a release over the control that was pressed,
    // while it still takes input.
    auto over_target = [&](Control& c) {
        return takes_input(c) && c.top_level_rect().contains(p);
    };
    if (click) {
        if (Control* c = ref.get(); c && c->raises_click_on_release() && over_target(*c) && c->on_click) {
            auto handler = c->on_click;
            run_handler(c, handler);
        }
    }
    if (double_click) {
        if (Control* c = ref.get(); c && over_target(*c) && c->on_dbl_click) {
            auto handler = c->on_dbl_click;
            run_handler(c, handler);
        }
    }
    if (!m_captured)
        update_cursor(m_hovered);
    run_posted();
}

void Application::update_cursor(Control* over)
{
    m_host.set_cursor(over ? over->effective_mouse_pointer() : MousePointer::Default);
}

void Application::menu_chosen(Menu& entry)
{
    if (entry.is_separator() || entry.is_submenu() || !entry.is_enabled()) {
        run_posted();
        return;
    }
    if (entry.on_click) {
        auto handler = entry.on_click;
        run_handler(&entry, handler);
    }
    run_posted();
}

void Application::close_requested(Form& window)
{
    if (window.on_close) {
        auto handler = window.on_close;
        run_handler(&window, handler);
    }
    run_posted();
}

// --- key input --------------------------------------------------------------

void Application::key_down(int key_code, int shift)
{
    m_key_swallowed = false;
    Control* target = m_focused;
    if (!target || !takes_input(*target)) {
        run_posted();
        return;
    }
    ControlRef ref(target);
    KeyEvent event { key_code, shift };
    if (target->on_key_down) {
        auto handler = target->on_key_down;
        run_handler(target, [&] { handler(event); });
    }
    if (event.key_code == 0) {
        // Swallowed: no default action and no KeyPress for this key.
        m_key_swallowed = true;
        run_posted();
        return;
    }
    if (event.key_code == key::Tab) {
        if ((shift & (CtrlMask | AltMask)) == 0)
            focus_next((shift & ShiftMask) != 0);
    } else if (Control* c = ref.get()) {
        run_handler(c, [&] { c->default_key_down(event.key_code, shift); });
    }
    run_posted();
}

void Application::key_press(int key_ascii)
{
    Control* target = m_focused;
    if (!target || m_key_swallowed || key_ascii == '\t' || !takes_input(*target)) {
        run_posted();
        return;
    }
    ControlRef ref(target);
    int code = key_ascii;
    if (target->on_key_press) {
        auto handler = target->on_key_press;
        run_handler(target, [&] { handler(code); });
    }
    // KeyAscii 0 swallows the key; otherwise the box takes its default edit,
    // whatever the handler did meanwhile.
    if (Control* c = ref.get(); c && code != 0)
        run_handler(c, [&] { c->default_key_press(code); });
    run_posted();
}

void Application::key_up(int key_code, int shift)
{
    m_key_swallowed = false;
    Control* target = m_focused;
    if (!target || !takes_input(*target)) {
        run_posted();
        return;
    }
    ControlRef ref(target);
    KeyEvent event { key_code, shift };
    if (target->on_key_up) {
        auto handler = target->on_key_up;
        run_handler(target, [&] { handler(event); });
    }
    if (Control* c = ref.get(); c && c == m_focused && takes_input(*c))
        run_handler(c, [&] { c->default_key_up(key_code, shift); });
    run_posted();
}

void Application::focus_next(bool backwards)
{
    Form* window = m_focused ? m_focused->form() : m_active_panel;
    if (!window)
        return;
    const std::vector<Control*> order = tab_order(*window);
    if (order.empty())
        return;
    const auto found = std::find(order.begin(), order.end(), m_focused);
    const int n = static_cast<int>(order.size());
    int next = 0;
    if (found == order.end())
        next = backwards ? n - 1 : 0;
    else
        next = (static_cast<int>(found - order.begin()) + (backwards ? n - 1 : 1)) % n;
    set_focus(*order[static_cast<std::size_t>(next)]);
}

// --- focus and activation -------------------------------------------------

void Application::set_focus(Control& c)
{
    if (c.kind() == Control::Kind::Form) {
        focus_window(static_cast<Form&>(c));
        return;
    }
    // A control that is hidden or disabled cannot take the focus; the call
    // is refused quietly.
    if (!c.can_take_focus() || !takes_input(c))
        return;
    move_focus(&c);
}

void Application::focus_window(Form& window)
{
    const std::vector<Control*> order = tab_order(window);
    if (!order.empty()) {
        move_focus(order.front());
        return;
    }
    if (window.is_shown())
        move_focus(&window);
}

void Application::move_focus(Control* to)
{
    if (to == m_focused)
        return;
    Control* from = m_focused;
    m_focused = to;
    m_focus_pending = ControlRef();
    // The events run later, each only while it still holds: a GotFocus only
    // for the control that has the focus when it runs, a LostFocus only after
    // that control's GotFocus ran. So a focus that moves on within one
    // handler raises nothing for the control it passed through.
    if (from) {
        from->focus_lost();
        from->invalidate();
        ControlRef ref(from);
        post([this, ref] {
            Control* c = ref.get();
            if (!c || m_focus_announced.get() != c || m_focused == c)
                return;
            m_focus_announced = ControlRef();
            if (c->on_lost_focus) {
                auto handler = c->on_lost_focus;
                run_handler(c, handler);
            }
        });
    }
    if (to) {
        to->invalidate();
        if (Form* window = to->form(); window && window != to)
            window->remember_focus(*to);
        ControlRef ref(to);
        post([this, ref] {
            Control* c = ref.get();
            if (!c || m_focused != c || m_focus_announced.get() == c)
                return;
            m_focus_announced = ref;
            if (c->on_got_focus) {
                auto handler = c->on_got_focus;
                run_handler(c, handler);
            }
        });
    }
}

void Application::give_focus_on_activation(Form& window)
{
    if (window.is_shown())
        m_focus_pending = ControlRef();
    // Keep a focus the window already has (its Activate may have set it).
    if (m_focused && m_focused->is_within(window) && m_focused->form() == &window && takes_input(*m_focused))
        return;
    if (Control* kept = window.remembered_focus(); kept && kept->is_within(window) && kept->can_take_focus() && takes_input(*kept)) {
        move_focus(kept);
        return;
    }
    focus_window(window);
}

void Application::activate(Form& window)
{
    if (window.is_top_level() || !window.is_shown() || !window.is_effectively_enabled())
        return;
    if (m_active_panel == &window)
        return;
    m_active_panel = &window;
    if (Form* main = window.main_window(); main && window.parent())
        window.show(); // brings it to the front
    ControlRef ref(&window);
    if (window.on_activate) {
        auto handler = window.on_activate;
        run_handler(&window, handler);
    }
    if (Control* c = ref.get(); c && m_active_panel == c)
        give_focus_on_activation(static_cast<Form&>(*c));
}

void Application::activate_later(Form& window)
{
    if (window.is_top_level())
        return;
    m_active_panel = &window;
    m_focus_pending = ControlRef(&window);
    ControlRef ref(&window);
    post([this, ref] {
        auto* w = static_cast<Form*>(ref.get());
        if (!w || m_active_panel != w || !w->is_shown())
            return;
        if (w->on_activate) {
            auto handler = w->on_activate;
            run_handler(w, handler);
        }
        if (ref.get() && m_focus_pending.get() == w && m_active_panel == w && w->is_shown())
            give_focus_on_activation(*w);
    });
}

void Application::focus_activated(Form& window)
{
    if (m_focus_pending.get() != &window || m_active_panel != &window || !window.is_shown())
        return;
    give_focus_on_activation(window);
}

// --- posted events ------------------------------------------------------------

void Application::post(std::function<void()> event)
{
    m_posted.push_back(std::move(event));
}

void Application::run_posted()
{
    if (m_running_posted)
        return;
    m_running_posted = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset { m_running_posted };
    while (!m_posted.empty()) {
        std::function<void()> event = std::move(m_posted.front());
        m_posted.pop_front();
        run_handler(nullptr, event);
    }
}

void Application::run_handler(Control* source, const std::function<void()>& handler)
{
    if (!handler)
        return;
    ControlRef ref(source);
    try {
        handler();
    } catch (const std::exception& error) {
        if (!on_handler_error)
            throw;
        auto hook = on_handler_error;
        hook(ref.get(), error);
    }
}

// --- bookkeeping ------------------------------------------------------------

void Application::register_window(Form& window)
{
    if (std::find(m_windows.begin(), m_windows.end(), &window) == m_windows.end())
        m_windows.push_back(&window);
}

void Application::unregister_window(Form& window)
{
    std::erase(m_windows, &window);
}

void Application::forget(Control& c)
{
    auto gone = [&c](Control* p) { return p && p->is_within(c); };
    if (gone(m_captured)) {
        m_captured = nullptr;
        m_captured_buttons = 0;
        m_silent_buttons = 0;
        m_click_armed = false;
        m_double_armed = false;
    }
    if (gone(m_hovered))
        m_hovered = nullptr;
    if (gone(m_focused))
        m_focused = nullptr;
    if (gone(m_active_panel))
        m_active_panel = nullptr;
    std::erase_if(m_pending_paints, gone);
}

void Application::lost_input(Control& c)
{
    auto inside = [&c](Control* p) { return p && p->is_within(c); };
    if (inside(m_hovered))
        m_hovered = nullptr;
    if (inside(m_focused))
        move_focus(nullptr);
    if (inside(m_active_panel))
        m_active_panel = nullptr;
}

void Application::timer_changed(Timer& timer)
{
    if (std::find(m_timers.begin(), m_timers.end(), &timer) == m_timers.end())
        m_timers.push_back(&timer);
    if (timer.is_enabled())
        timer.m_due = m_now + timer.interval();
    m_host.timers_changed();
}

void Application::timer_destroyed(Timer& timer)
{
    std::erase(m_timers, &timer);
    m_host.timers_changed();
}

void Application::invalidate(Control& c)
{
    if (Form* top = top_level_of(c); top && top->is_top_level() && top->is_visible())
        m_host.invalidate(*top);
}

void Application::post_paint(Control& c)
{
    if (!c.on_paint)
        return;
    if (std::find(m_pending_paints.begin(), m_pending_paints.end(), &c) != m_pending_paints.end())
        return;
    m_pending_paints.push_back(&c);
    ControlRef ref(&c);
    post([this, ref] {
        Control* target = ref.get();
        if (!target)
            return;
        std::erase(m_pending_paints, target);
        if (!target->is_shown() || !target->on_paint)
            return;
        auto handler = target->on_paint;
        run_handler(target, handler);
    });
}

void Application::panel_hidden(Form& hidden, const Rect& area)
{
    Form* main = hidden.main_window();
    if (!main)
        return;
    // The windows below the hidden one in the z-order that it covered, each
    // with its picture boxes in the uncovered area, container first.
    for (Control* child : main->children()) {
        if (child == &hidden)
            break;
        if (child->kind() != Control::Kind::Form || !child->is_shown() || !child->top_level_rect().intersects(area))
            continue;
        post_paint(*child);
        auto boxes = [&](auto& self, Control& c) -> void {
            for (Control* inner : c.children()) {
                if (!inner->is_visible())
                    continue;
                if (inner->kind() == Control::Kind::PictureBox && inner->top_level_rect().intersects(area))
                    post_paint(*inner);
                self(self, *inner);
            }
        };
        boxes(boxes, *child);
    }
    m_host.invalidate(*main);
}

}
