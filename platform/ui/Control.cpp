/*
 * Keeps the tree of controls and answers what depends on a control's place in it: position,
 * visibility, enabled state, pointer shape and hits. A control lists its attached children apart
 * from those it owns; construction attaches it to its parent, destruction detaches it. Bounds are
 * stored relative to the parent, turned into window coordinates by climbing through
 * client_origin(), and shifted by window_offset() for a window inside a main window. Setters of
 * the look store a changed value and then call invalidate(), which does nothing while no
 * Application exists.
 */
#include "platform/ui/Control.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Host.h"
#include "platform/ui/Painter.h"

#include <algorithm>

namespace ui {

namespace {

// Grows by one for each control built, so a later control has the greater serial.
std::uint64_t g_next_serial { 1 };

// Null when no Application exists; callers test it, so controls can be built, changed and
// destroyed without one.
Application* app()
{
    return Application::exists() ? &Application::instance() : nullptr;
}

}

// Shares the control's slot instead of keeping its address. ~Control writes null into that slot,
// so a reference made earlier reads null, and the shared slot outlives the control.
ControlRef::ControlRef(Control* c)
    : m_slot(c ? c->m_handle : nullptr)
{
}

Control::Control(Control* parent, std::string name, Kind kind)
    : m_parent(parent)
    , m_name(std::move(name))
    , m_kind(kind)
    , m_serial(g_next_serial++)
    , m_handle(std::make_shared<Control*>(this))
{
    if (m_parent) {
        // A new control takes its container's font, as at design time.
        m_font = m_parent->m_font;
        // The parent lists the child from here on, while the derived part is not yet constructed;
        // add<T>() takes ownership only after the constructor returns.
        m_parent->attach(*this);
    }
}

// The slot is nulled first, so a ControlRef already reads null while the rest of the teardown
// runs.
Control::~Control()
{
    *m_handle = nullptr;
    if (Application* a = app())
        a->forget(*this);
    // The owned children go first, while this control is still whole enough
    // for them to detach from it.
    while (!m_owned.empty()) {
        // The entry leaves m_owned before the child dies, because the child's destructor calls
        // back into detach() here. Children A, B, C are destroyed as C, B, A.
        std::unique_ptr<Control> last = std::move(m_owned.back());
        m_owned.pop_back();
        last.reset();
    }
    // Attached children that are not owned (child windows of a main window)
    // outlive it: they stand nowhere from now on.
    for (Control* child : m_children)
        child->m_parent = nullptr;
    m_children.clear();
    if (m_parent)
        m_parent->detach(*this);
}

// Stops at the nearest form, so a control in a child window gets that window and not the main
// window around it.
Form* Control::form()
{
    for (Control* c = this; c; c = c->m_parent)
        if (c->m_kind == Kind::Form)
            return static_cast<Form*>(c);
    return nullptr;
}

const Form* Control::form() const
{
    return const_cast<Control*>(this)->form();
}

Control* Control::find(std::string_view name)
{
    for (Control* child : m_children) {
        if (child->m_kind == Kind::Form)
            continue;
        // A child's name is tested before its contents, and its contents before the next sibling.
        // With children A (holding X) and X, the X inside A is found.
        if (child->m_name == name)
            return child;
        if (Control* found = child->find(name))
            return found;
    }
    return nullptr;
}

bool Control::is_within(const Control& c) const
{
    for (const Control* p = this; p; p = p->m_parent)
        if (p == &c)
            return true;
    return false;
}

void Control::set_left(int left)
{
    set_bounds(left, m_bounds.top, m_bounds.width, m_bounds.height);
}

void Control::set_top(int top)
{
    set_bounds(m_bounds.left, top, m_bounds.width, m_bounds.height);
}

void Control::set_width(int width)
{
    set_bounds(m_bounds.left, m_bounds.top, width, m_bounds.height);
}

void Control::set_height(int height)
{
    set_bounds(m_bounds.left, m_bounds.top, m_bounds.width, height);
}

void Control::move(int left, int top)
{
    set_bounds(left, top, m_bounds.width, m_bounds.height);
}

void Control::set_bounds(int left, int top, int width, int height)
{
    // A negative size becomes 0 before the comparison, so asking for width -50 on a control
    // already 0 wide changes nothing. Left and top may be negative.
    const Rect wanted { left, top, std::max(0, width), std::max(0, height) };
    if (wanted == m_bounds)
        return;
    // Asked once before and once after the change, so both the place left behind and the new one
    // are reported.
    invalidate();
    const Rect old = m_bounds;
    m_bounds = wanted;
    bounds_changed(old);
    invalidate();
}

void Control::bounds_changed(const Rect&) { }

Rect Control::window_rect() const
{
    if (m_kind == Kind::Form) {
        // A window's outer rectangle, in its own client coordinates.
        const Form::Insets in = static_cast<const Form&>(*this).nonclient_insets();
        return { -in.left, -in.top, m_bounds.width, m_bounds.height };
    }
    if (!m_parent)
        return m_bounds;
    // The parent's client origin is itself found by climbing, so nesting adds up: a child at (10,
    // 5) in a container whose client origin is (100, 50) lands at (110, 55).
    const Point origin = m_parent->client_origin();
    return m_bounds.translated(origin.x, origin.y);
}

// Without an override the client area starts at the outer corner, so a border takes no room from
// the children.
Point Control::client_origin() const
{
    const Rect r = window_rect();
    return { r.left, r.top };
}

Point Control::window_offset() const
{
    const Form* window = form();
    if (!window || window->is_top_level())
        return {};
    const Form* main = window->main_window();
    if (!main || !window->parent())
        return {};
    const Point outer = main->window_offset();
    const Rect area = main->mdi_client_rect();
    const Form::Insets in = window->nonclient_insets();
    // With the main window's offset (0, 0), its child area starting at (0, 600), the child window
    // at (300, 200) and insets of 60 and 400, the result is (360, 1200).
    return { outer.x + area.left + window->left() + in.left, outer.y + area.top + window->top() + in.top };
}

Rect Control::top_level_rect() const
{
    const Point offset = window_offset();
    return window_rect().translated(offset.x, offset.y);
}

Rect Control::children_clip(const Control& child) const
{
    if (m_kind == Kind::Form) {
        const auto& f = static_cast<const Form&>(*this);
        if (child.m_kind == Kind::Form)
            return f.mdi_client_rect();
        const Rect client = f.client_rect();
        return { 0, 0, client.width, client.height };
    }
    const Rect r = window_rect();
    const Point origin = client_origin();
    // The inset is measured at the left and top and taken off both sides: a rectangle starting at
    // 100, 500 wide, with its client origin at 130, leaves 440. The lower bound of 0 covers a
    // control narrower than two insets.
    const int inset_x = origin.x - r.left;
    const int inset_y = origin.y - r.top;
    return { origin.x, origin.y, std::max(0, r.width - 2 * inset_x), std::max(0, r.height - 2 * inset_y) };
}

// Each of the two groups keeps the order of m_children, so bring_to_front() raises a control only
// among its own kind: a label never rises above a child window.
std::vector<Control*> Control::paint_order() const
{
    // The child windows of a main window stand in its MDI client area, over
    // everything else of it.
    std::vector<Control*> order;
    order.reserve(m_children.size());
    for (Control* child : m_children)
        if (child->m_kind != Kind::Form)
            order.push_back(child);
    for (Control* child : m_children)
        if (child->m_kind == Kind::Form)
            order.push_back(child);
    return order;
}

void Control::set_visible(bool visible)
{
    if (visible == m_visible)
        return;
    // Read before the flag changes, because only a real passage between shown and hidden counts.
    // Under a hidden container the flag is stored, but neither lost_input() nor notify_shown() is
    // called.
    const bool was_shown = is_shown();
    // A control about to vanish is invalidated while its flag still says visible; the call at the
    // end covers one that appears.
    if (!visible)
        invalidate();
    m_visible = visible;
    const bool now_shown = is_shown();
    if (Application* a = app(); a && was_shown && !now_shown)
        a->lost_input(*this);
    if (!was_shown && now_shown)
        notify_shown();
    invalidate();
}

void Control::notify_shown()
{
    became_shown();
    // A copy: a paint handler may not run now, but a shown hook may add.
    const std::vector<Control*> children = m_children;
    // A child hidden by its own flag is skipped with its whole subtree; it is notified when
    // set_visible(true) shows it.
    for (Control* child : children)
        if (child->m_visible)
            child->notify_shown();
}

void Control::became_shown() { }

bool Control::is_shown() const
{
    for (const Control* c = this; c; c = c->m_parent)
        if (!c->m_visible)
            return false;
    return true;
}

void Control::set_enabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    // The flag is already down here, so is_effectively_enabled() answers false for this control
    // and all it contains.
    if (Application* a = app(); a && !enabled)
        a->lost_input(*this);
    invalidate();
}

bool Control::is_effectively_enabled() const
{
    for (const Control* c = this; c; c = c->m_parent)
        if (!c->m_enabled)
            return false;
    return true;
}

void Control::set_back_colour(Colour c)
{
    if (c == m_back_colour)
        return;
    m_back_colour = c;
    invalidate();
}

void Control::set_fore_colour(Colour c)
{
    if (c == m_fore_colour)
        return;
    m_fore_colour = c;
    invalidate();
}

void Control::set_transparent(bool transparent)
{
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    invalidate();
}

void Control::set_font(const Font& font)
{
    if (font == m_font)
        return;
    m_font = font;
    invalidate();
}

void Control::set_border_style(BorderStyle style)
{
    if (style == m_border_style)
        return;
    m_border_style = style;
    invalidate();
}

void Control::set_mouse_pointer(MousePointer pointer)
{
    if (pointer == m_mouse_pointer)
        return;
    m_mouse_pointer = pointer;
    // The host shows the pointer of the control under the mouse.
    if (Application* a = app()) {
        // The control changed need not be the one under the mouse, so the pointer is worked out
        // afresh from the capturing control, else the hovered one. This control's own pointer is
        // used only when there is neither.
        const Control* over = a->captured() ? a->captured() : a->hovered();
        a->host().set_cursor(over ? over->effective_mouse_pointer() : effective_mouse_pointer());
    }
}

MousePointer Control::effective_mouse_pointer() const
{
    // The innermost setting other than Default wins, so a label left at Default shows the pointer
    // of its form.
    for (const Control* c = this; c; c = c->m_parent)
        if (c->m_mouse_pointer != MousePointer::Default)
            return c->m_mouse_pointer;
    return MousePointer::Default;
}

bool Control::has_focus() const
{
    const Application* a = app();
    return a && a->focused() == this;
}

void Control::set_focus()
{
    if (Application* a = app())
        a->set_focus(*this);
}

void Control::set_tab_index(int index)
{
    m_tab_index = index;
}

void Control::invalidate()
{
    if (Application* a = app())
        a->invalidate(*this);
}

Control* Control::hit_test(Point p)
{
    const Point offset = window_offset();
    return hit_test_top_level({ p.x + offset.x, p.y + offset.y });
}

// Disabled and transparent controls are hit like others; only the visible flag, is_hit_testable()
// and the areas decide. A point outside this control ends the search, even if a child reaches
// beyond it.
Control* Control::hit_test_top_level(Point p)
{
    if (!m_visible || !is_hit_testable())
        return nullptr;
    Rect area = top_level_rect();
    if (m_kind == Kind::Form && static_cast<const Form&>(*this).is_top_level()) {
        // A top-level window's frame is the host's.
        const Rect client = static_cast<const Form&>(*this).client_rect();
        area = { 0, 0, client.width, client.height };
    }
    if (!area.contains(p))
        return nullptr;
    const Point offset = window_offset();
    const std::vector<Control*> order = paint_order();
    // Walks from the topmost child down, so where two overlap the one drawn last takes the hit.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        // The clip is in this control's window coordinates while p is in the top-level window's,
        // hence the shift. Without this test, the part of a child cut off by its container could
        // still be hit.
        if (!children_clip(**it).translated(offset.x, offset.y).contains(p))
            continue;
        if (Control* hit = (*it)->hit_test_top_level(p))
            return hit;
    }
    return this;
}

void Control::paint(Painter& painter) const
{
    // The ground goes first, as it fills the whole rectangle and would cover the border.
    paint_background(painter);
    paint_border(painter);
}

void Control::paint_background(Painter& painter) const
{
    if (!m_transparent)
        painter.fill_rect(window_rect(), resolve_colour(m_back_colour));
}

void Control::paint_border(Painter& painter) const
{
    if (m_border_style == BorderStyle::Single)
        painter.draw_rect(window_rect(), resolve_colour(colour::Black));
}

void Control::attach(Control& child)
{
    m_children.push_back(&child);
}

void Control::detach(Control& child)
{
    // Matches by address and does nothing if the child is not listed. The child's m_parent is left
    // as it is.
    std::erase(m_children, &child);
}

// The last child is the topmost, so raising A in A, B, C gives B, C, A. A control already last, or
// not attached here, is left alone without a repaint.
void Control::bring_to_front(Control& child)
{
    auto it = std::find(m_children.begin(), m_children.end(), &child);
    if (it == m_children.end() || it + 1 == m_children.end())
        return;
    m_children.erase(it);
    m_children.push_back(&child);
    child.invalidate();
}

}
