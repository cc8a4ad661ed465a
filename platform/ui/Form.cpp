/*
 * Implements the window: its life, visibility, events, docked layout and painting. Top-level
 * windows register with the Application and report changes to its Host, while child windows are
 * attached to a main window and have that repainted instead. Setters leave early when nothing
 * changes, then store the value and notify. A change of size enters through bounds_changed(),
 * which lays out the docked strips before the host is told and Resize runs. Handlers are copied to
 * a local before they run, so that one which replaces its own member does not destroy the function
 * being executed.
 */
#include "platform/ui/Form.h"

#include "platform/ui/Application.h"
#include "platform/ui/Host.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Painter.h"
#include "platform/ui/PictureBox.h"

#include <algorithm>

namespace ui {

namespace {

// The frame of a main window or dialog: a 60-twip border and a 270-twip
// caption bar.
constexpr int kFrame = 60;
constexpr int kCaption = 270;

const Font kCaptionFont { "MS Sans Serif", 8.25, true };

// Null while no application exists. Callers test for that, so forms can be made, changed and
// destroyed outside the application's lifetime.
Application* app()
{
    return Application::exists() ? &Application::instance() : nullptr;
}

}

// A main window passed for a top-level style is ignored: both the parent and m_main_window stay
// null.
Form::Form(std::string name, Style style, Form* main_window)
    : Control(style == Style::Panel || style == Style::Dialog ? main_window : nullptr, std::move(name), Kind::Form)
    , m_style(style)
    , m_main_window(style == Style::Panel || style == Style::Dialog ? main_window : nullptr)
{
    // Every window is created hidden.
    m_visible = false;
    if (Application* a = app(); a && is_top_level())
        a->register_window(*this);
}

Form::~Form()
{
    // Child windows are not owned here and may outlive this form. Clearing their pointer keeps
    // them from reaching a destroyed main window later.
    for (Control* child : children())
        if (child->kind() == Kind::Form)
            static_cast<Form*>(child)->m_main_window = nullptr;
    if (Application* a = app()) {
        if (is_top_level()) {
            a->host().window_destroyed(*this);
            a->unregister_window(*this);
        } else if (m_main_window && is_visible()) {
            // The area a visible child window covered must be drawn again. The pointer is null
            // here if the main window was destroyed first.
            m_main_window->invalidate();
        }
    }
}

void Form::set_caption(std::string caption)
{
    if (caption == m_caption)
        return;
    m_caption = std::move(caption);
    // The host gets the same notice for a new caption, icon, window state or bounds.
    if (Application* a = app(); a && is_top_level())
        a->host().window_geometry_changed(*this);
    invalidate();
}

void Form::set_icon(Picture icon)
{
    if (icon == m_icon)
        return;
    m_icon = std::move(icon);
    // No invalidate() follows, because paint() does not draw the icon.
    if (Application* a = app(); a && is_top_level())
        a->host().window_geometry_changed(*this);
}

void Form::set_picture(Picture picture)
{
    if (picture == m_picture)
        return;
    m_picture = std::move(picture);
    invalidate();
}

void Form::set_visible(bool visible)
{
    Application* a = app();
    if (visible && is_visible()) {
        // Show() of a visible window only brings it to the front.
        if (m_main_window && parent())
            m_main_window->bring_to_front(*this);
        return;
    }
    if (visible == is_visible())
        return;
    if (visible) {
        // A child window is brought to the front and its activation requested before
        // Control::set_visible() runs, so both precede whatever showing it sets off.
        if (m_main_window && parent()) {
            m_main_window->bring_to_front(*this);
            if (a)
                a->activate_later(*this);
        }
        Control::set_visible(true);
        if (a && is_top_level())
            a->host().window_shown(*this);
        else if (a)
            a->focus_activated(*this);
        return;
    }
    // Both values are read before the window is hidden: was_shown has to describe the state before
    // the change, and panel_hidden() is called just for a child window that really was on view.
    const Rect area = top_level_rect();
    const bool was_shown = is_shown();
    Control::set_visible(false);
    if (!a)
        return;
    if (is_top_level())
        a->host().window_hidden(*this);
    else if (was_shown)
        a->panel_hidden(*this, area);
}

bool Form::is_active() const
{
    const Application* a = app();
    return a && a->active_panel() == this;
}

void Form::activate()
{
    if (Application* a = app())
        a->activate(*this);
}

void Form::refresh()
{
    Application* a = app();
    if (!a || !is_shown())
        return;
    // The window and its picture boxes with a Paint handler, container first.
    std::vector<Control*> boxes;
    // The lambda receives itself as an argument because it cannot name itself. A box is pushed
    // before its own children are visited, which gives the container-first order.
    auto collect = [&boxes](auto& self, Control& c) -> void {
        for (Control* child : c.children()) {
            // Skipping a child skips everything inside it too. Child windows are left out because
            // they have a Paint event of their own.
            if (child->kind() == Kind::Form || !child->is_visible())
                continue;
            if (child->kind() == Kind::PictureBox && child->on_paint)
                boxes.push_back(child);
            self(self, *child);
        }
    };
    collect(collect, *this);
    if (on_paint) {
        auto handler = on_paint;
        a->run_handler(this, handler);
    }
    for (Control* box : boxes) {
        ControlRef ref(box);
        if (ref && box->is_shown() && box->on_paint) {
            auto handler = box->on_paint;
            a->run_handler(box, handler);
        }
    }
    // The host draws this window's part of the screen again, not the whole
    // top-level window.
    invalidate();
    a->host().repaint_now(*this);
}

void Form::set_window_state(WindowState state)
{
    if (state == m_window_state)
        return;
    // The state is kept for child windows as well, but the host notice and Resize below are for
    // top-level windows alone.
    m_window_state = state;
    Application* a = app();
    if (!a || !is_top_level())
        return;
    a->host().window_geometry_changed(*this);
    if (on_resize) {
        auto handler = on_resize;
        a->run_handler(this, handler);
    }
}

Form::Insets Form::nonclient_insets() const
{
    switch (m_style) {
    case Style::MainWindow:
    case Style::Dialog:
        return { kFrame, kFrame + kCaption, kFrame, kFrame };
    case Style::Panel:
    case Style::Splash:
        break;
    }
    return {};
}

// A main window of 4800 by 3600 twips has a client area at 60, 330 of 4680 by 3210: 120 go to the
// side frames, and 330 plus 60 to top and bottom. A window smaller than its frame gets a size of
// 0, not a negative one.
Rect Form::client_rect() const
{
    const Insets in = nonclient_insets();
    return { in.left, in.top, std::max(0, width() - in.left - in.right), std::max(0, height() - in.top - in.bottom) };
}

// Works from the bounds the visible docked boxes have now, so layout_docked() must have placed
// them. In a client area of 4680 by 3210, a top strip ending at 400 and a left strip ending at 900
// leave 900, 400 with a size of 3780 by 2810.
Rect Form::mdi_client_rect() const
{
    const Rect client = client_rect();
    int top = 0;
    int bottom = client.height;
    int left = 0;
    int right = client.width;
    for (const Control* child : children()) {
        if (child->kind() != Kind::PictureBox || !child->is_visible())
            continue;
        const auto& box = static_cast<const PictureBox&>(*child);
        const Rect b = box.bounds();
        switch (box.dock()) {
        case Dock::Top:
            top = std::max(top, b.bottom());
            break;
        case Dock::Bottom:
            bottom = std::min(bottom, b.top);
            break;
        case Dock::Left:
            left = std::max(left, b.right());
            break;
        case Dock::Right:
            right = std::min(right, b.left);
            break;
        case Dock::None:
            break;
        }
    }
    return { left, top, std::max(0, right - left), std::max(0, bottom - top) };
}

Point Form::client_origin() const
{
    // A window's controls stand in its own client coordinates.
    return {};
}

void Form::popup_menu(Menu& menu)
{
    Application* a = app();
    if (!a)
        return;
    Control* top = this;
    while (top->parent())
        top = top->parent();
    // The window under the pointer is preferred. Without one, the menu goes to the outermost
    // parent if that is a form, or else to this window.
    Form* window = a->pointer_window();
    if (!window)
        window = top->kind() == Kind::Form ? static_cast<Form*>(top) : this;
    a->host().popup_menu(*window, menu, a->pointer());
}

void Form::paint(Painter& painter) const
{
    const Rect outer = window_rect();
    const Rect client_area = client_rect();
    const Rect client { 0, 0, client_area.width, client_area.height };
    // Of the four styles only a dialog has its frame and caption drawn here.
    if (m_style == Style::Dialog) {
        painter.fill_rect(outer, resolve_colour(colour::SystemButtonFace));
        painter.draw_bevel(outer, true);
        // The bar is one pixel lower in height than the caption inset, so a line of the face
        // colour stays between it and the client area.
        const Rect bar { outer.left + kFrame, outer.top + kFrame, std::max(0, outer.width - 2 * kFrame), kCaption - TwipsPerPixel };
        painter.fill_rect(bar, resolve_colour(colour::SystemActiveCaption));
        const Rect text { bar.left + 2 * TwipsPerPixel, bar.top + TwipsPerPixel, std::max(0, bar.width - 4 * TwipsPerPixel),
            std::max(0, bar.height - TwipsPerPixel) };
        painter.draw_text(text, m_caption, kCaptionFont, resolve_colour(colour::SystemCaptionText), Alignment::Left, false);
    }
    // The order matters: the picture covers the ground colour, and a panel's border goes over
    // both.
    if (!is_transparent())
        painter.fill_rect(client, resolve_colour(back_colour()));
    if (!m_picture.is_null())
        painter.draw_picture(client, m_picture, true);
    if (m_style == Style::Panel)
        paint_border(painter);
}

void Form::layout_docked()
{
    // set_bounds() on a box can lead back here, since a box that changes size asks for a new
    // layout. The flag ends that recursion.
    if (m_laying_out)
        return;
    m_laying_out = true;
    const Rect client = client_rect();
    std::vector<PictureBox*> docked;
    for (Control* child : children())
        if (child->kind() == Kind::PictureBox && static_cast<PictureBox*>(child)->dock() != Dock::None)
            docked.push_back(static_cast<PictureBox*>(child));
    // Sorting by serial gives the order of creation, whatever order children() has now.
    std::stable_sort(docked.begin(), docked.end(), [](const Control* a, const Control* b) { return a->serial() < b->serial(); });
    // Top and bottom strips span the whole width, in the order they were
    // made; the side strips take the height left between them.
    int top = 0;
    int bottom = client.height;
    // With a client height of 3210, top strips of 300 and 200 stand at 0 and 300, and a bottom
    // strip of 250 stands at 2960. The side strips then get 2960 - 500 = 2460.
    for (PictureBox* box : docked) {
        if (!box->is_visible())
            continue;
        if (box->dock() == Dock::Top) {
            box->set_bounds(0, top, client.width, box->height());
            top += box->height();
        } else if (box->dock() == Dock::Bottom) {
            bottom -= box->height();
            box->set_bounds(0, bottom, client.width, box->height());
        }
    }
    int left = 0;
    int right = client.width;
    // Strips that overfill the height leave 0 for the side strips.
    const int middle = std::max(0, bottom - top);
    for (PictureBox* box : docked) {
        if (!box->is_visible())
            continue;
        if (box->dock() == Dock::Left) {
            box->set_bounds(left, top, box->width(), middle);
            left += box->width();
        } else if (box->dock() == Dock::Right) {
            // Right strips stack inwards from the edge, so the one made first stands outermost.
            right -= box->width();
            box->set_bounds(right, top, box->width(), middle);
        }
    }
    m_laying_out = false;
}

void Form::became_shown()
{
    if (Application* a = app())
        a->post_paint(*this);
}

void Form::bounds_changed(const Rect& old)
{
    const bool resized = old.width != width() || old.height != height();
    // Docked strips are placed before the host notice and the Resize handler, so both find them in
    // their new positions. A mere move skips this and raises no Resize.
    if (resized)
        layout_docked();
    Application* a = app();
    if (!a)
        return;
    // A child window that moves or shrinks uncovers part of its main window, so that one is
    // repainted. Resize is not raised for child windows.
    if (!is_top_level()) {
        if (m_main_window)
            m_main_window->invalidate();
        return;
    }
    a->host().window_geometry_changed(*this);
    if (resized && on_resize) {
        auto handler = on_resize;
        a->run_handler(this, handler);
    }
}

}
