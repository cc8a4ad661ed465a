#include "platform/qt/HostWindow.h"

#include "platform/qt/Input.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/QtPainter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Render.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QWheelEvent>

#include <cmath>

namespace host {

namespace {

constexpr int Twips = ui::TwipsPerPixel;
// How long a release waits for the press that would make it half of an
// auto-repeat pair: the window system sends the two together, and a repeat
// comes every 30 ms or more.
constexpr int KeyUpWaitMilliseconds = 25;

Qt::WindowFlags flags_of(const ui::Form& form)
{
    if (form.style() == ui::Form::Style::Splash)
        return Qt::SplashScreen | Qt::FramelessWindowHint;
    return Qt::Window;
}

// A point of the client area in pixels as the forms layer's twips.
ui::Point to_twips(const QPointF& position)
{
    // Flooring keeps points left of or above the client area outside it during a drag: -0.5
    // becomes pixel -1, where a plain cast would give 0.
    return { static_cast<int>(std::floor(position.x())) * Twips, static_cast<int>(std::floor(position.y())) * Twips };
}

Qt::WindowStates to_qt_state(ui::Form::WindowState state)
{
    switch (state) {
    case ui::Form::WindowState::Minimised:
        return Qt::WindowMinimized;
    case ui::Form::WindowState::Maximised:
        return Qt::WindowMaximized;
    case ui::Form::WindowState::Normal:
        break;
    }
    return Qt::WindowNoState;
}

ui::Form::WindowState to_forms_state(Qt::WindowStates state)
{
    // Tested first because Qt keeps the maximised flag on a window that is minimised from that
    // state.
    if (state.testFlag(Qt::WindowMinimized))
        return ui::Form::WindowState::Minimised;
    if (state.testFlag(Qt::WindowMaximized) || state.testFlag(Qt::WindowFullScreen))
        return ui::Form::WindowState::Maximised;
    return ui::Form::WindowState::Normal;
}

// A key's character as KeyPress delivers it, or 0 when it types none here:
// Tab moves the focus, Delete edits without a character, Alt with a key is a
// command, and a character outside the 8-bit set has no code.
int character_code(QChar c, Qt::KeyboardModifiers modifiers)
{
    const int code = c.unicode();
    if (code == 0 || code == '\t' || code == 127 || code > 255)
        return 0;
    // Control with Alt is let through, since Windows reports AltGr that way and it types
    // characters on many keyboards.
    if (modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier))
        return 0;
    return code;
}

}

HostWindow::HostWindow(QtHost& host, ui::Form& form)
    : QWidget(nullptr, flags_of(form))
    , m_host(host)
    , m_form(&form)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setObjectName(QString::fromStdString(form.name()));
    m_key_up_wait.setSingleShot(true);
    m_key_up_wait.setInterval(KeyUpWaitMilliseconds);
    connect(&m_key_up_wait, &QTimer::timeout, this, [this] { deliver_pending_key_up(); });
}

HostWindow::~HostWindow() = default;

void HostWindow::detach()
{
    m_form = nullptr;
}

// Needs a form; apply_form checks for one first. Title and icon are touched only when they differ
// from what the window has.
void HostWindow::apply_decoration()
{
    const QString title = QString::fromStdString(m_form->caption());
    if (windowTitle() != title)
        setWindowTitle(title);
    const QString icon_key = QString::fromStdString(m_form->icon().key);
    if (icon_key != m_icon_key) {
        m_icon_key = icon_key;
        const QPixmap& icon = m_host.pictures().pixmap(icon_key);
        setWindowIcon(icon.isNull() ? QIcon() : QIcon(icon));
    }
}

void HostWindow::apply_form()
{
    if (!m_form)
        return;
    // Restores the earlier value on each way out, the early return below included.
    const QScopedValueRollback applying(m_applying, true);
    apply_decoration();

    const Qt::WindowStates state = to_qt_state(m_form->window_state());
    // windowState() can also carry the active flag, which would make an unmasked comparison fail.
    if ((windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) != state)
        setWindowState(state);
    // A minimised or maximised window gets its geometry from the window system, so the form's
    // bounds are not forced on it.
    if (state != Qt::WindowNoState)
        return;
    const ui::Rect client = m_form->client_rect();
    // Qt's resize leaves the window frame out while move includes it, hence the client rectangle
    // for the size and the form's own left and top for the position.
    const QSize size(client.width / Twips, client.height / Twips);
    const QPoint position(m_form->left() / Twips, m_form->top() / Twips);
    if (this->size() != size)
        resize(size);
    if (pos() != position)
        move(position);
}

void HostWindow::ask_repaint()
{
    if (m_repaint_asked)
        return;
    m_repaint_asked = true;
    update();
}

void HostWindow::paintEvent(QPaintEvent* event)
{
    // A paint of any part lets the next change ask again; at worst it asks
    // for a repaint already on its way.
    m_repaint_asked = false;
    QPainter painter(this);
    if (!m_form) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    // Qt clips the painter to the part asked for; what lies wholly outside it
    // is left out.
    QtPainter forms_painter(painter, m_host.pictures());
    const QRect dirty = event->rect();
    ui::paint_window(*m_form, forms_painter,
        { dirty.left() * Twips, dirty.top() * Twips, dirty.width() * Twips, dirty.height() * Twips });
}

void HostWindow::mouse_button(QMouseEvent* event, bool double_click)
{
    deliver_pending_key_up();
    const int button = to_forms_button(event->button());
    if (!m_form || button == 0)
        return;
    const ui::Point at = to_twips(event->position());
    const int shift = to_forms_shift(event->modifiers());
    ui::Form& form = *m_form;
    m_host.dispatch([&](ui::Application& app) { app.mouse_down(form, at, button, shift, double_click); });
}

void HostWindow::mousePressEvent(QMouseEvent* event)
{
    mouse_button(event, false);
}

void HostWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this in place of the second press, so it has to deliver the mouse_down as well,
    // with the flag set.
    mouse_button(event, true);
}

void HostWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_form)
        return;
    const ui::Point at = to_twips(event->position());
    // A move event has no button of its own; what counts is the set of buttons held.
    const int buttons = to_forms_buttons(event->buttons());
    const int shift = to_forms_shift(event->modifiers());
    ui::Form& form = *m_form;
    m_host.dispatch([&](ui::Application& app) { app.mouse_move(form, at, buttons, shift); });
}

void HostWindow::mouseReleaseEvent(QMouseEvent* event)
{
    deliver_pending_key_up();
    const int button = to_forms_button(event->button());
    if (!m_form || button == 0)
        return;
    const ui::Point at = to_twips(event->position());
    const int shift = to_forms_shift(event->modifiers());
    ui::Form& form = *m_form;
    m_host.dispatch([&](ui::Application& app) { app.mouse_up(form, at, button, shift); });
}

void HostWindow::wheelEvent(QWheelEvent* event)
{
    // One notch (15 degrees, 120 eighths) is three rows, as the window
    // system's lists scroll; turning the wheel towards the user shows later
    // rows. A fine-grained wheel's small steps add up to whole rows.
    constexpr int kEighthsPerRow = 40;
    m_wheel_rest -= event->angleDelta().y();
    const int rows = m_wheel_rest / kEighthsPerRow;
    m_wheel_rest -= rows * kEighthsPerRow;
    if (!m_form || rows == 0)
        return;
    const ui::Point at = to_twips(event->position());
    ui::Form& form = *m_form;
    m_host.dispatch([&](ui::Application& app) { app.mouse_wheel(form, at, rows); });
}

bool HostWindow::is_repeat_of_pending(const QKeyEvent& press) const
{
    if (!m_pending_key_up || press.key() != m_pending_key_up->qt_key || press.nativeScanCode() != m_pending_key_up->scan_code)
        return false;
    // A time stamp of 0 is none (an event made by the program, not the
    // window system) and pairs with nothing.
    return press.isAutoRepeat() || (m_pending_key_up->timestamp != 0 && press.timestamp() == m_pending_key_up->timestamp);
}

void HostWindow::deliver_pending_key_up()
{
    m_key_up_wait.stop();
    if (!m_pending_key_up)
        return;
    const PendingKeyUp up = *m_pending_key_up;
    m_pending_key_up.reset();
    if (!m_form)
        return;
    m_host.dispatch([&](ui::Application& app) { app.key_up(up.key_code, up.shift); });
}

void HostWindow::keyPressEvent(QKeyEvent* event)
{
    if (is_repeat_of_pending(*event)) {
        // The key was never let go: its release and this press are one
        // repeat, which raises KeyDown and KeyPress again and no KeyUp.
        m_key_up_wait.stop();
        m_pending_key_up.reset();
    } else {
        deliver_pending_key_up();
    }
    if (!m_form)
        return;
    const int key_code = to_forms_key(event->key(), event->modifiers());
    const int shift = to_forms_shift(event->modifiers());
    const QString text = event->text();
    m_host.dispatch([&](ui::Application& app) {
        if (key_code != 0)
            app.key_down(key_code, shift);
        for (QChar c : text) {
            if (const int code = character_code(c, event->modifiers()); code != 0)
                app.key_press(code);
        }
    });
}

void HostWindow::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats its KeyDown and KeyPress; KeyUp comes once, when it
    // is let go. A release not marked as a repeat may still be one: it waits
    // for the press that would pair with it.
    if (!m_form || event->isAutoRepeat())
        return;
    deliver_pending_key_up();
    const int key_code = to_forms_key(event->key(), event->modifiers());
    if (key_code == 0)
        return;
    m_pending_key_up = PendingKeyUp { event->key(), event->nativeScanCode(), event->timestamp(), key_code,
        to_forms_shift(event->modifiers()) };
    m_key_up_wait.start();
}

void HostWindow::report_size()
{
    const ui::Rect client = m_form->client_rect();
    // Compared in whole pixels, so a form size that includes part of a pixel is not rounded by a
    // report of the same size.
    if (size() == QSize(client.width / Twips, client.height / Twips))
        return;
    const ui::Form::Insets insets = m_form->nonclient_insets();
    // set_bounds takes the outer size, so the insets are added to the client size Qt gives.
    const int width = size().width() * Twips + insets.left + insets.right;
    const int height = size().height() * Twips + insets.top + insets.bottom;
    ui::Form& form = *m_form;
    m_host.dispatch([&](ui::Application&) { form.set_bounds(form.left(), form.top(), width, height); });
}

void HostWindow::resizeEvent(QResizeEvent*)
{
    // Sizes set before the window is shown are not the user's, and those of a minimised or
    // maximised window would overwrite the form's normal bounds.
    if (!m_form || m_applying || !isVisible() || (windowState() & Qt::WindowMinimized)
        || (windowState() & Qt::WindowMaximized))
        return;
    report_size();
}

void HostWindow::moveEvent(QMoveEvent*)
{
    if (!m_form || m_applying || !isVisible() || windowState() != Qt::WindowNoState)
        return;
    const int left = pos().x() * Twips;
    const int top = pos().y() * Twips;
    if (left == m_form->left() && top == m_form->top())
        return;
    ui::Form& form = *m_form;
    m_host.dispatch([&](ui::Application&) { form.move(left, top); });
}

void HostWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !m_form || m_applying)
        return;
    const ui::Form::WindowState state = to_forms_state(windowState());
    // The form already has this state, so there is nothing to tell it.
    if (state == m_form->window_state())
        return;
    ui::Form& form = *m_form;
    m_host.dispatch([&](ui::Application&) { form.set_window_state(state); });
}

void HostWindow::closeEvent(QCloseEvent* event)
{
    // The forms layer decides what closing means; the window stays until then.
    event->ignore();
    // The event has been refused by now, so a window without a form does not close by this route
    // either.
    if (!m_form)
        return;
    ui::Form& form = *m_form;
    m_host.dispatch([&](ui::Application& app) { app.close_requested(form); });
}

bool HostWindow::focusNextPrevChild(bool)
{
    // Refusing makes Qt hand Tab and Shift+Tab to keyPressEvent, so the forms layer can move its
    // own focus.
    return false;
}

}
