#pragma once

#include "platform/qt/ErrorBox.h"
#include "platform/qt/PictureCache.h"
#include "platform/ui/Host.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <unordered_map>

class QApplication;
class QWidget;

namespace host {

class HostWindow;

// The forms layer's host over a QApplication: one real top-level window per
// top-level form (the main window, the splash), painted through QtPainter and
// fed with real mouse and key input; the application's clock driven by real
// time; popup menus, the beep, the cursor, fonts, the screen and the date.
//
// Make the host first, then the ui::Application on it; the host reaches the
// application through ui::Application::instance() and does nothing while none
// exists. Every input the host forwards runs the same way: the clock is brought
// up to real time (due timers fire first), the input goes in, the posted
// events run, invalidated windows repaint and the cursors follow.
class QtHost final : public ui::Host {
public:
    explicit QtHost(QApplication&);
    ~QtHost() override;

    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    ui::Size screen_size() const override;
    std::string short_date() const override;
    ui::Size measure_text(std::string_view, const ui::Font&) const override;
    void beep() override;

    void window_shown(ui::Form&) override;
    void window_hidden(ui::Form&) override;
    void window_destroyed(ui::Form&) override;
    void window_geometry_changed(ui::Form&) override;
    void invalidate(ui::Form&) override;
    void repaint_now(ui::Form&) override;

    void set_cursor(ui::MousePointer) override;
    void timers_changed() override;
    void popup_menu(ui::Form& window, ui::Menu&, ui::Point at) override;
    void quit(int status) override;

    // Runs the Qt event loop until quit() and returns its status; returns at
    // once when quit() came before.
    int run();
    bool has_quit() const { return m_quit; }

    // The real window that stands for a top-level form (or for the main window
    // of a child panel), or null while it has none.
    QWidget* window_for(const ui::Form&) const;
    // The popup menu on screen, or null.
    QMenu* open_popup() const { return (m_popup && m_popup->isVisible()) ? m_popup.data() : nullptr; }
    PictureCache& pictures() { return m_pictures; }

    // Runs one input into the application, as the class comment says.
    // An exception that the application lets through is reported on stderr and
    // the run goes on: a Qt event handler must not throw.
    void dispatch(const std::function<void(ui::Application&)>&);
    // The clock catches up with real time; due timers fire.
    void sync_clock();

private:
    HostWindow* find_window(const ui::Form&) const;
    HostWindow& window(ui::Form&);
    void after_event();
    void arm_timer();
    void update_cursors();
    void on_menu_chosen(ui::Menu&);

    QApplication& m_qt;
    PictureCache m_pictures;
    std::unordered_map<const ui::Form*, std::unique_ptr<HostWindow>> m_windows;
    QPointer<QMenu> m_popup;
    const ui::Form* m_popup_window { nullptr };

    QTimer m_timer;
    QElapsedTimer m_elapsed;
    std::int64_t m_clock_base { 0 };
    int m_depth { 0 };
    bool m_quit { false };
    int m_status { 0 };
};

}
