#pragma once

#include "platform/ui/Control.h"

#include <string>

namespace ui {

// A window. Four styles:
//  - MainWindow: the top-level window of the program, with a title bar and
//    frame. Its client area holds docked picture strips; what they leave free is
//    the MDI client area, in which the child panels stand.
//  - Panel: a child window of the main window without border or title.
//  - Dialog: a child window of the main window with a fixed dialog border and a
//    title bar without control box.
//  - Splash: a top-level window without border or title bar.
//
// Left, Top, Width and Height are the outer rectangle: a top-level window's on
// the screen, a child window's in the main window's MDI client area. The client
// area is the outer rectangle less the frame (see nonclient_insets()).
//
// Show() of a hidden window makes it visible and active: its Activate and Paint
// events are queued. Show() of a visible window only brings it to the front.
// A press into an enabled child window that is not active activates it first
// (its Activate runs), then the press is delivered.
class Form : public Control {
public:
    enum class Style {
        MainWindow,
        Panel,
        Dialog,
        Splash,
    };

    enum class WindowState {
        Normal = 0,
        Minimised = 1,
        Maximised = 2,
    };

    struct Insets {
        int left { 0 };
        int top { 0 };
        int right { 0 };
        int bottom { 0 };
    };

    // A child window (Panel, Dialog) names the main window it stands in; it is
    // attached to it without being owned by it. Top-level windows register with
    // the application.
    Form(std::string name, Style, Form* main_window = nullptr);
    ~Form() override;

    Style style() const { return m_style; }
    bool is_top_level() const { return m_style == Style::MainWindow || m_style == Style::Splash; }
    Form* main_window() const { return m_main_window; }

    const std::string& caption() const { return m_caption; }
    void set_caption(std::string);
    const Picture& icon() const { return m_icon; }
    void set_icon(Picture);
    // The form's ground picture, drawn stretched over its client area (the
    // splash art).
    const Picture& picture() const { return m_picture; }
    void set_picture(Picture);

    void set_visible(bool) override;
    bool is_active() const;
    // Makes this child window the active one (runs its Activate now if it was
    // not active). Does nothing for a hidden or disabled window.
    void activate();
    // Paints the window at once: its Paint event runs now, and the host redraws.
    void refresh();

    WindowState window_state() const { return m_window_state; }
    // Changes the state as the window system would (raises Resize).
    void set_window_state(WindowState);
    // Raised after the size or the state of a top-level window changed.
    std::function<void()> on_resize;
    std::function<void()> on_activate;
    // Raised when the user closes a top-level window through the window system.
    std::function<void()> on_close;

    Insets nonclient_insets() const;
    Rect client_rect() const; // in the window's own outer coordinates
    // The area that the docked strips leave free (MainWindow), in client
    // coordinates; the child panels are placed relative to its top-left corner.
    Rect mdi_client_rect() const;
    Point client_origin() const override;

    // Shows a popup menu at the pointer; the chosen entry's Click runs when the
    // user picks it.
    void popup_menu(Menu&);

    bool is_hit_testable() const override { return true; }
    void paint(Painter&) const override;

    // Lays out the docked picture boxes again (called when they or the form
    // change size).
    void layout_docked();

    // The control that last had the focus in this window, given back to it
    // when the window becomes active again (null once it is destroyed).
    Control* remembered_focus() const { return m_last_focus.get(); }
    void remember_focus(Control& c) { m_last_focus = ControlRef(&c); }

protected:
    void became_shown() override;
    void bounds_changed(const Rect& old) override;

private:
    Style m_style;
    Form* m_main_window { nullptr };
    std::string m_caption;
    Picture m_icon;
    Picture m_picture;
    WindowState m_window_state { WindowState::Normal };
    ControlRef m_last_focus;
    bool m_laying_out { false };
};

}
