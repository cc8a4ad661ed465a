/*
 * Keeps a push button's pressed state from mouse and Space input and paints it sunk or raised. A
 * left press sets two flags, one for the press still being held and one for the pointer being over
 * the button; Space has a flag of its own, and either way of pressing sinks the face. The mouse
 * handlers here change only the look, while letting Space go runs on_click through the
 * application.
 */
#include "platform/ui/Button3D.h"

#include "platform/ui/Application.h"
#include "platform/ui/Painter.h"

#include <algorithm>

namespace ui {

Button3D::Button3D(Control* parent, std::string name)
    : Control(parent, std::move(name), Kind::Button3D)
{
}

void Button3D::set_caption(std::string caption)
{
    if (caption == m_caption)
        return;
    m_caption = std::move(caption);
    invalidate();
}

void Button3D::set_picture(Picture picture)
{
    if (picture == m_picture)
        return;
    m_picture = std::move(picture);
    invalidate();
}

// Clearing both mouse flags makes the moves and release still delivered to a captured button do
// nothing.
void Button3D::set_enabled(bool enabled)
{
    if (!enabled) {
        m_pressed = false;
        m_being_pressed = false;
    }
    Control::set_enabled(enabled);
}

void Button3D::default_mouse_down(const MouseEvent& event)
{
    if (event.button != LeftButton)
        return;
    m_being_pressed = true;
    m_pressed = true;
    invalidate();
}

void Button3D::default_mouse_move(const MouseEvent& event)
{
    if (!m_being_pressed)
        return;
    // Dragged off, the button comes up; back on, it goes down again.
    const bool over = Rect { 0, 0, width(), height() }.contains({ event.x, event.y });
    if (over != m_pressed) {
        m_pressed = over;
        invalidate();
    }
}

void Button3D::default_mouse_up(const MouseEvent& event)
{
    if (event.button != LeftButton || !m_being_pressed)
        return;
    m_being_pressed = false;
    m_pressed = false;
    invalidate();
}

void Button3D::default_key_down(int key_code, int)
{
    if (key_code != key::Space)
        return;
    // A held Space repeats its KeyDown and comes up once: the click waits
    // for the release, so that a repeat never reaches a button that takes
    // the focus after the click.
    if (!m_space_held) {
        m_space_held = true;
        invalidate();
    }
}

void Button3D::default_key_up(int key_code, int)
{
    if (key_code != key::Space || !m_space_held)
        return;
    // Cleared before the handler runs, so a handler that moves the focus or repaints finds the
    // button already up.
    m_space_held = false;
    invalidate();
    if (!on_click || !Application::exists())
        return;
    // The copy keeps the running function alive if the handler assigns a new on_click.
    auto handler = on_click;
    Application::instance().run_handler(this, handler);
}

// Losing the focus cancels the click: the later key release finds the flag clear and returns.
void Button3D::focus_lost()
{
    if (!m_space_held)
        return;
    m_space_held = false;
    invalidate();
}

void Button3D::paint(Painter& painter) const
{
    const Rect r = window_rect();
    painter.fill_rect(r, resolve_colour(back_colour()));
    const bool sunk = is_pressed();
    painter.draw_bevel(r, !sunk);
    // Pressed, the face moves one pixel down and right.
    const int shift = sunk ? TwipsPerPixel : 0;
    const int edge = 2 * TwipsPerPixel;
    // The shift moves the face without resizing it: at 100 by 30 pixels it is 96 by 26, placed at
    // 2,2 or, sunk, at 3,3.
    const Rect face { r.left + edge + shift, r.top + edge + shift, std::max(0, r.width - 2 * edge), std::max(0, r.height - 2 * edge) };
    if (!m_picture.is_null()) {
        const int w = m_picture.width_px * TwipsPerPixel;
        const int h = m_picture.height_px * TwipsPerPixel;
        // A picture larger than the face gets a negative offset and overhangs evenly; the clip
        // cuts it off.
        const Rect at { face.left + (face.width - w) / 2, face.top + (face.height - h) / 2, w, h };
        painter.push_clip(face);
        painter.draw_picture(at, m_picture, false);
        painter.pop_clip();
        // With a picture, neither caption nor focus rectangle is drawn.
        return;
    }
    const int line = measure_text("Ag", font()).height;
    const Rect text { face.left, face.top + std::max(0, (face.height - line) / 2), face.width, std::min(line, face.height) };
    const Colour ink = is_effectively_enabled() ? fore_colour() : colour::SystemGrayText;
    painter.draw_text(text, m_caption, font(), resolve_colour(ink), Alignment::Centre, false);
    if (has_focus()) {
        // Two pixels of room each side, capped at the face: a 40-pixel caption gets a 44-pixel
        // box.
        const int w = std::min(face.width, measure_text(m_caption, font()).width + 4 * TwipsPerPixel);
        painter.draw_rect({ face.left + (face.width - w) / 2, text.top - TwipsPerPixel, w, text.height + 2 * TwipsPerPixel },
            resolve_colour(colour::SystemButtonText));
    }
}

}
