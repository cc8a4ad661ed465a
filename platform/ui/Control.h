#pragma once

#include "platform/ui/Forward.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// A non-owning reference to a control that reads null once the control is
// destroyed; what posted events and handlers that may destroy their own
// window hold on to.
class ControlRef {
public:
    ControlRef() = default;
    explicit ControlRef(Control*);
    Control* get() const { return m_slot ? *m_slot : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::shared_ptr<Control*> m_slot;
};

// The base of every window and control of the forms layer.
//
// A control lives in a tree: its parent is the container it is drawn in (a form
// or a picture box); its position is relative to that container's client area.
// Children created with add<T>() are owned by their parent; a child panel of the
// main window is owned by the program and only attached to it (Form).
//
// Setters return early when nothing changes and ask the host to repaint when
// something visible changed. Events are public callbacks: a control without a
// handler for an event still receives it, and swallows it (nothing bubbles).
class Control {
public:
    enum class Kind {
        Form,
        Label,
        PictureBox,
        Image,
        TextBox,
        ComboBox,
        ListBox,
        Shape,
        Grid,
        Button3D,
        Timer,
        ImageList,
        Menu,
    };

    Control(Control* parent, std::string name, Kind);
    virtual ~Control();

    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Creates a child of this control, owned by it. T's constructor takes
    // (Control* parent, std::string name).
    template<typename T>
    T& add(std::string name)
    {
        auto child = std::make_unique<T>(this, std::move(name));
        T& ref = *child;
        m_owned.push_back(std::move(child));
        return ref;
    }

    const std::string& name() const { return m_name; }
    Kind kind() const { return m_kind; }
    Control* parent() const { return m_parent; }
    const std::vector<Control*>& children() const { return m_children; }
    // The form this control belongs to (itself for a form).
    Form* form();
    const Form* form() const;
    // Finds a descendant by name (depth first), or null. The child windows
    // attached to a main window are windows of their own and not searched.
    Control* find(std::string_view name);
    // Whether this control is c or lies inside it.
    bool is_within(const Control& c) const;
    // The order of creation, which breaks ties of the tab order.
    std::uint64_t serial() const { return m_serial; }

    // Geometry, in twips within the parent's client area.
    int left() const { return m_bounds.left; }
    int top() const { return m_bounds.top; }
    int width() const { return m_bounds.width; }
    int height() const { return m_bounds.height; }
    const Rect& bounds() const { return m_bounds; }
    void set_left(int);
    void set_top(int);
    void set_width(int);
    void set_height(int);
    void move(int left, int top);
    void set_bounds(int left, int top, int width, int height);
    // Where this control stands in the window it belongs to, in twips from the
    // top-left corner of that window's client area.
    Rect window_rect() const;
    // The origin of this control's own client area (where its children's
    // (0, 0) lies), in window coordinates.
    virtual Point client_origin() const;
    // Where the (0, 0) of this control's window coordinates lies in the
    // client area of the top-level window it is shown in: (0, 0) for a control
    // of a top-level window, the child window's client corner for a control of
    // a child window. Painting, hit testing and input use these coordinates.
    Point window_offset() const;
    // window_rect() in the top-level window's client area.
    Rect top_level_rect() const;

    // Visible and Enabled are the control's own flags; is_shown() and
    // is_effectively_enabled() also ask every container up to the window.
    bool is_visible() const { return m_visible; }
    virtual void set_visible(bool);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool is_shown() const;
    bool is_enabled() const { return m_enabled; }
    virtual void set_enabled(bool);
    bool is_effectively_enabled() const;

    Colour back_colour() const { return m_back_colour; }
    void set_back_colour(Colour);
    Colour fore_colour() const { return m_fore_colour; }
    void set_fore_colour(Colour);
    // A transparent control draws no background of its own.
    bool is_transparent() const { return m_transparent; }
    void set_transparent(bool);
    const Font& font() const { return m_font; }
    virtual void set_font(const Font&);
    BorderStyle border_style() const { return m_border_style; }
    virtual void set_border_style(BorderStyle);
    MousePointer mouse_pointer() const { return m_mouse_pointer; }
    void set_mouse_pointer(MousePointer);
    // The pointer shown over this control: its own, else its container's.
    MousePointer effective_mouse_pointer() const;

    // Focus. Only controls that can take it (text boxes, lists, buttons, grids)
    // accept set_focus(); a form without such a control takes it itself.
    virtual bool can_take_focus() const { return false; }
    bool has_focus() const;
    void set_focus();
    int tab_index() const { return m_tab_index; }
    void set_tab_index(int);

    // Marks the control as needing a repaint on screen.
    void invalidate();

    // Events.
    std::function<void(const MouseEvent&)> on_mouse_down;
    std::function<void(const MouseEvent&)> on_mouse_move;
    std::function<void(const MouseEvent&)> on_mouse_up;
    std::function<void()> on_click;
    std::function<void()> on_dbl_click;
    std::function<void(KeyEvent&)> on_key_down;
    std::function<void(int& key_ascii)> on_key_press;
    std::function<void(KeyEvent&)> on_key_up;
    std::function<void()> on_got_focus;
    std::function<void()> on_lost_focus;
    // Raised when the control is painted on screen: when it (or its form)
    // becomes visible, is uncovered, or is refreshed. Only forms and picture
    // boxes raise it.
    std::function<void()> on_paint;

    // Whether the pointer can hit this control at all (timers, picture lists
    // and menus cannot).
    virtual bool is_hit_testable() const { return true; }
    // The deepest shown control under p (window coordinates), or null.
    Control* hit_test(Point p);
    // The same, p in the top-level window's client area.
    Control* hit_test_top_level(Point p);

    // Paints the control itself (its ground, border, content); the caller paints
    // its children afterwards, clipped to the client area. Window coordinates.
    virtual void paint(Painter&) const;

    // The toolkit's own work on input, run before the handler; overridden by
    // controls with built-in behaviour (a grid selects its cell, a button looks
    // pressed, a text box moves its caret). p is relative to the control.
    virtual void default_mouse_down(const MouseEvent&) { }
    virtual void default_mouse_move(const MouseEvent&) { }
    virtual void default_mouse_up(const MouseEvent&) { }
    // The default edit after KeyPress; key_ascii is the character code.
    virtual void default_key_press(int /*key_ascii*/) { }
    // The default action of a key that types no character (arrows, Delete, ...).
    virtual void default_key_down(int /*key_code*/, int /*shift*/) { }
    // The default action of a key let go, after KeyUp, while the control
    // keeps the focus.
    virtual void default_key_up(int /*key_code*/, int /*shift*/) { }
    // The mouse wheel turned over the control by `rows` rows, later rows for
    // a positive number: a control that scrolls scrolls, and nothing else
    // (there is no wheel event for a handler).
    virtual void default_mouse_wheel(int /*rows*/) { }
    // The focus has just gone elsewhere: a key held on the control no longer
    // acts on it. Runs at once, before any LostFocus.
    virtual void focus_lost() { }
    // Whether a left release over the control raises Click (lists raise it
    // when an entry is picked instead), and whether a double press at p
    // (relative to the control) raises DblClick.
    virtual bool raises_click_on_release() const { return true; }
    virtual bool takes_dbl_click_at(Point) const { return true; }
    // Whether a press at p (relative to the control) works the control's own
    // scroll bar: it gets the default actions alone, and neither the press,
    // the moves it holds nor its release raise an event of the control.
    virtual bool is_scroll_bar_at(Point) const { return false; }

    // The area in which a child is drawn and hit, in this control's window
    // coordinates.
    Rect children_clip(const Control& child) const;
    // The children in the order they are drawn, the topmost last.
    std::vector<Control*> paint_order() const;

protected:
    friend class Form;
    void attach(Control& child);
    void detach(Control& child);
    void bring_to_front(Control& child);
    // Called whenever the control becomes shown, so picture boxes and forms queue
    // their paint event.
    virtual void became_shown();
    void paint_background(Painter&) const;
    void paint_border(Painter&) const;
    // Called after the bounds changed (a docked strip lays its form out again,
    // a window tells the host).
    virtual void bounds_changed(const Rect& old);

private:
    friend class Timer;
    friend class ImageList;
    void notify_shown();

    Control* m_parent { nullptr };
    std::string m_name;
    Kind m_kind;
    std::vector<Control*> m_children;
    std::vector<std::unique_ptr<Control>> m_owned;

    Rect m_bounds {};
    bool m_visible { true };
    bool m_enabled { true };
    Colour m_back_colour { colour::SystemButtonFace };
    Colour m_fore_colour { colour::SystemButtonText };
    bool m_transparent { false };
    Font m_font {};
    BorderStyle m_border_style { BorderStyle::None };
    MousePointer m_mouse_pointer { MousePointer::Default };
    int m_tab_index { 0 };
    std::uint64_t m_serial { 0 };
    std::shared_ptr<Control*> m_handle;

    friend class ControlRef;
};

}
