#include "platform/qt/QtHost.h"

#include "platform/qt/Fonts.h"
#include "platform/qt/HostWindow.h"
#include "platform/qt/QtPainter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menu.h"

#include <QApplication>
#include <QDate>
#include <QFontMetrics>
#include <QLocale>
#include <QMenu>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace host {

namespace {

// Held in pixels, unlike the sizes the host returns; used when Qt reports no primary screen.
constexpr ui::Size FallbackScreenPixels { 1024, 768 };

// The top-level window a form is drawn in: itself, or the main window of a
// child panel.
const ui::Form* top_level_of(const ui::Form* form)
{
    // The result is null when the chain ends without a top-level form; find_window() then finds
    // nothing, as no window is stored under null.
    while (form && !form->is_top_level())
        form = form->main_window();
    return form;
}

Qt::CursorShape to_cursor_shape(ui::MousePointer pointer)
{
    switch (pointer) {
    case ui::MousePointer::Hourglass:
        return Qt::WaitCursor;
    case ui::MousePointer::ArrowHourglass:
        return Qt::BusyCursor;
    case ui::MousePointer::Default:
    case ui::MousePointer::Arrow:
        break;
    }
    return Qt::ArrowCursor;
}

// Fills a Qt menu from a forms menu, calling itself for submenus. Each action keeps its entry by
// address, so the entries must live for as long as the popup can be used.
void add_entries(QMenu& qmenu, ui::Menu& menu, const std::function<void(ui::Menu&)>& chosen)
{
    for (ui::Menu* entry : menu.entries()) {
        if (!entry->is_visible())
            continue;
        if (entry->is_separator()) {
            qmenu.addSeparator();
            continue;
        }
        const QString caption = QString::fromStdString(entry->caption());
        if (entry->is_submenu()) {
            QMenu* sub = qmenu.addMenu(caption);
            sub->setEnabled(entry->is_enabled());
            add_entries(*sub, *entry, chosen);
            continue;
        }
        QAction* action = qmenu.addAction(caption);
        action->setEnabled(entry->is_enabled());
        QObject::connect(action, &QAction::triggered, &qmenu, [entry, chosen] { chosen(*entry); });
    }
}

}

QtHost::QtHost(QApplication& qt)
    : m_qt(qt)
{
    // Only quit() ends the run: the splash closes before the main window opens.
    QApplication::setQuitOnLastWindowClosed(false);
    // Each wait is worked out afresh by arm_timer(), so the timer must not repeat by itself.
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    // The input is empty on purpose: the clock update that dispatch() makes first is what fires
    // the due timers.
    QObject::connect(&m_timer, &QTimer::timeout, [this] { dispatch([](ui::Application&) { }); });
}

QtHost::~QtHost()
{
    m_timer.stop();
    if (m_popup)
        m_popup->close();
    // Windows are detached before they are deleted, so that events raised while they go down do
    // not reach a form.
    for (auto& [form, window] : m_windows)
        window->detach();
    m_windows.clear();
}

ui::Size QtHost::screen_size() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->size() : QSize(FallbackScreenPixels.width, FallbackScreenPixels.height);
    return { pixels.width() * ui::TwipsPerPixel, pixels.height() * ui::TwipsPerPixel };
}

std::string QtHost::short_date() const
{
    // Without a chosen locale (C or POSIX) Qt's short format is "d MMM yyyy",
    // too wide for the status strip's date: the program then shows the short
    // date of the Windows it was made for, the United States' "M/d/yy".
    QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return locale.toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

ui::Size QtHost::measure_text(std::string_view text, const ui::Font& font) const
{
    const QFontMetrics metrics(to_qfont(font));
    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const int width = metrics.horizontalAdvance(qtext) + (overstrikes(font) && !qtext.isEmpty() ? 1 : 0);
    return { width * ui::TwipsPerPixel, metrics.height() * ui::TwipsPerPixel };
}

void QtHost::beep()
{
    QApplication::beep();
}

HostWindow* QtHost::find_window(const ui::Form& form) const
{
    const auto found = m_windows.find(top_level_of(&form));
    return found == m_windows.end() ? nullptr : found->second.get();
}

HostWindow& QtHost::window(ui::Form& form)
{
    // The first use of a form leaves an empty slot, which is filled below; find_window() by
    // contrast never creates a window.
    auto& slot = m_windows[&form];
    if (!slot)
        slot = std::make_unique<HostWindow>(*this, form);
    return *slot;
}

QWidget* QtHost::window_for(const ui::Form& form) const
{
    return find_window(form);
}

void QtHost::window_shown(ui::Form& form)
{
    if (!form.is_top_level()) {
        invalidate(form);
        return;
    }
    HostWindow& shown = window(form);
    // Title, position and size are set before the window is shown, so it does not first appear
    // with other ones.
    shown.apply_form();
    shown.show();
    // The keys go to the main window once it is up.
    if (form.style() == ui::Form::Style::MainWindow)
        shown.activateWindow();
    shown.update();
}

void QtHost::window_hidden(ui::Form& form)
{
    if (!form.is_top_level()) {
        invalidate(form);
        return;
    }
    if (HostWindow* hidden = find_window(form))
        hidden->hide();
}

void QtHost::window_destroyed(ui::Form& form)
{
    // m_popup_window keeps its value when a menu closes without a choice, so it counts only while
    // m_popup is not null.
    if (m_popup && m_popup_window == &form) {
        m_popup->close();
        m_popup_window = nullptr;
    }
    auto found = m_windows.find(&form);
    if (found == m_windows.end())
        return;
    // The window may be running one of its own event handlers right now: it
    // goes when control is back in the event loop.
    HostWindow* gone = found->second.release();
    m_windows.erase(found);
    gone->detach();
    gone->hide();
    gone->deleteLater();
}

void QtHost::window_geometry_changed(ui::Form& form)
{
    if (!form.is_top_level()) {
        invalidate(form);
        return;
    }
    if (HostWindow* changed = find_window(form))
        changed->apply_form();
}

void QtHost::invalidate(ui::Form& form)
{
    if (HostWindow* changed = find_window(form))
        changed->ask_repaint();
}

void QtHost::repaint_now(ui::Form& form)
{
    HostWindow* changed = find_window(form);
    if (!changed || !changed->isVisible())
        return;
    // A child window is drawn again where it stands, with what covers it.
    if (form.is_top_level())
        changed->repaint();
    else
        changed->repaint(QtPainter::to_pixels(form.top_level_rect()).adjusted(-1, -1, 1, 1));
}

void QtHost::set_cursor(ui::MousePointer)
{
    // The pointer of every window follows from the control under the pointer
    // and its containers, so it is worked out again as a whole.
    update_cursors();
}

void QtHost::timers_changed()
{
    // Inside an event the timer is armed once the event is over.
    if (m_depth == 0)
        arm_timer();
}

void QtHost::update_cursors()
{
    if (!ui::Application::exists())
        return;
    ui::Application& app = ui::Application::instance();
    // A control that holds the mouse wins over the one under the pointer, so the cursor stays the
    // same through a drag.
    ui::Control* over = app.captured() ? app.captured() : app.hovered();
    const ui::Form* over_window = over ? top_level_of(over->form()) : nullptr;
    for (auto& [form, window] : m_windows) {
        const ui::MousePointer pointer
            = (over && over_window == form) ? over->effective_mouse_pointer() : form->effective_mouse_pointer();
        const Qt::CursorShape shape = to_cursor_shape(pointer);
        if (window->cursor().shape() != shape)
            window->setCursor(shape);
    }
}

void QtHost::popup_menu(ui::Form& form, ui::Menu& menu, ui::Point at)
{
    if (m_popup)
        m_popup->close();
    HostWindow* owner = find_window(form);
    if (!owner)
        return;
    auto popup = std::make_unique<QMenu>(owner);
    add_entries(*popup, menu, [this](ui::Menu& entry) { on_menu_chosen(entry); });
    // With every entry hidden there is nothing to show, and the unique_ptr frees the menu.
    if (popup->isEmpty())
        return;
    // The menu goes when it closes; a chosen entry's action is reported before.
    QObject::connect(popup.get(), &QMenu::aboutToHide, popup.get(), &QObject::deleteLater);
    // From here the menu deletes itself, and the QPointer turns null when it does. popup() returns
    // at once, so the choice arrives later through on_menu_chosen().
    m_popup = popup.release();
    m_popup_window = owner->form();
    // The point is in the client area of the window the pointer is over.
    m_popup->popup(owner->mapToGlobal(QPoint(at.x / ui::TwipsPerPixel, at.y / ui::TwipsPerPixel)));
}

void QtHost::on_menu_chosen(ui::Menu& entry)
{
    m_popup_window = nullptr;
    dispatch([&entry](ui::Application& app) { app.menu_chosen(entry); });
}

void QtHost::quit(int status)
{
    // The flag and status are kept because exit() has no effect before the event loop runs; run()
    // then returns the stored status.
    m_quit = true;
    m_status = status;
    m_timer.stop();
    if (m_popup)
        m_popup->close();
    QCoreApplication::exit(status);
}

int QtHost::run()
{
    if (m_quit)
        return m_status;
    // Runs what was posted during start-up and arms the timer; without this no forms timer would
    // fire until the first input.
    after_event();
    const int status = m_qt.exec();
    return m_quit ? m_status : status;
}

void QtHost::dispatch(const std::function<void(ui::Application&)>& input)
{
    if (!ui::Application::exists())
        return;
    // An input can arrive while another is still running. Only the outermost one updates the clock
    // and calls after_event(), and the count also drops after an exception because both handlers
    // fall through to the decrement.
    ++m_depth;
    try {
        if (m_depth == 1)
            sync_clock();
        input(ui::Application::instance());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pennantkeeper: an action failed: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "pennantkeeper: an action failed\n");
    }
    --m_depth;
    if (m_depth == 0)
        after_event();
}

void QtHost::sync_clock()
{
    if (!ui::Application::exists())
        return;
    ui::Application& app = ui::Application::instance();
    if (!m_elapsed.isValid()) {
        m_elapsed.start();
        m_clock_base = app.now();
    }
    // Real time is the application's time at the first call plus what has elapsed since. With a
    // base of 5000, 120 ms elapsed and the application at 5100, it advances by 20. The
    // application's clock is never moved back.
    const std::int64_t real = m_clock_base + m_elapsed.elapsed();
    if (real > app.now())
        app.advance(real - app.now());
}

void QtHost::after_event()
{
    if (!ui::Application::exists() || m_quit)
        return;
    // This needs its own handlers: it runs outside the try block of dispatch(), and run() calls it
    // directly.
    try {
        ui::Application::instance().run_posted();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pennantkeeper: an action failed: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "pennantkeeper: an action failed\n");
    }
    update_cursors();
    arm_timer();
}

void QtHost::arm_timer()
{
    if (!ui::Application::exists() || m_quit) {
        m_timer.stop();
        return;
    }
    const ui::Application& app = ui::Application::instance();
    const std::int64_t due = app.next_timer_due();
    // A negative due time means that no timer is enabled.
    if (due < 0) {
        m_timer.stop();
        return;
    }
    if (!m_elapsed.isValid()) {
        m_elapsed.start();
        m_clock_base = app.now();
    }
    const std::int64_t real = m_clock_base + m_elapsed.elapsed();
    // A timer due at 5250 when real time is 5120 waits 130 ms; an overdue one waits 0. The cap of
    // one day keeps the value within int, and a longer wait is simply armed again when the day is
    // over.
    m_timer.start(static_cast<int>(std::clamp<std::int64_t>(due - real, 0, 24 * 60 * 60 * 1000)));
}

}
