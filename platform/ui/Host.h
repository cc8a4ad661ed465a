#pragma once

#include "platform/ui/Forward.h"
#include "platform/ui/Types.h"

#include <string>
#include <string_view>

namespace ui {

// What the forms layer asks of the machine it runs on. The Qt host implements
// it over real windows; NullHost runs everything headless with fixed answers.
class Host {
public:
    virtual ~Host() = default;

    // In twips.
    virtual Size screen_size() const = 0;
    // Today's date as text, in the system's short date format.
    virtual std::string short_date() const = 0;
    // The size a text takes in a font, in twips (one line).
    virtual Size measure_text(std::string_view, const Font&) const = 0;
    virtual void beep() = 0;

    // A top-level window appeared, changed, or went away.
    virtual void window_shown(Form&) = 0;
    virtual void window_hidden(Form&) = 0;
    virtual void window_destroyed(Form&) = 0;
    virtual void window_geometry_changed(Form&) = 0;
    // Something on this top-level window must be drawn again; repaint_now does
    // it before returning.
    virtual void invalidate(Form&) = 0;
    virtual void repaint_now(Form&) = 0;

    virtual void set_cursor(MousePointer) = 0;
    // A timer started, stopped or changed its interval (also outside any
    // input event): the host looks at Application::next_timer_due() again.
    virtual void timers_changed() { }
    // Shows the menu at the pointer; the host reports the choice with
    // Application::menu_chosen(), or nothing if the user dismisses it.
    virtual void popup_menu(Form& window, Menu&, Point at) = 0;
    // The program ends with this status once the current event returns.
    virtual void quit(int status) = 0;
};

// The headless host of tests and tools: a 1024 x 768 pixel screen, a fixed date,
// text 7 pixels a character (bold 8) and as high as the font, no windows.
class NullHost final : public Host {
public:
    Size screen_size() const override { return m_screen; }
    void set_screen_size(Size twips) { m_screen = twips; }
    std::string short_date() const override { return m_date; }
    void set_short_date(std::string date) { m_date = std::move(date); }
    Size measure_text(std::string_view, const Font&) const override;
    void beep() override { }

    void window_shown(Form&) override { }
    void window_hidden(Form&) override { }
    void window_destroyed(Form&) override { }
    void window_geometry_changed(Form&) override { }
    void invalidate(Form&) override { }
    void repaint_now(Form&) override { }

    void set_cursor(MousePointer p) override { m_cursor = p; }
    MousePointer cursor() const { return m_cursor; }
    void popup_menu(Form&, Menu& menu, Point) override { m_popup = &menu; }
    // The menu last popped up and not yet chosen from or dismissed.
    Menu* open_popup() const { return m_popup; }
    void close_popup() { m_popup = nullptr; }
    void quit(int status) override
    {
        m_quit = true;
        m_status = status;
    }
    bool has_quit() const { return m_quit; }
    int quit_status() const { return m_status; }

private:
    Size m_screen { 1024 * TwipsPerPixel, 768 * TwipsPerPixel };
    std::string m_date { "12/21/2026" };
    MousePointer m_cursor { MousePointer::Default };
    Menu* m_popup { nullptr };
    bool m_quit { false };
    int m_status { 0 };
};

}
