/*
 * Feeds host windows real Qt events and runs the event loop between steps. Mouse and key events go
 * straight to the window through sendEvent, so they are handled before the call returns. The
 * fixtures run the loop after showing their forms and again on the way out.
 */
#include "tests/qt/HostFixture.h"

#include "platform/qt/HostWindow.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>

namespace qttest {

void process_events(int milliseconds)
{
    QElapsedTimer elapsed;
    elapsed.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents leaves deferred deletes queued, so they are delivered separately.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (elapsed.elapsed() < milliseconds);
}

void send_mouse(QWidget& window, QEvent::Type type, QPoint pixels, Qt::MouseButton button,
    Qt::KeyboardModifiers modifiers)
{
    Qt::MouseButtons held = QApplication::mouseButtons();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        held = button;
    else if (type == QEvent::MouseButtonRelease)
        held = Qt::NoButton;
    else if (type == QEvent::MouseMove)
        held = button;
    // A move names no button of its own; the one being dragged appears only in the held set.
    QMouseEvent event(type, QPointF(pixels), window.mapToGlobal(QPointF(pixels)),
        type == QEvent::MouseMove ? Qt::NoButton : button, held, modifiers);
    QApplication::sendEvent(&window, &event);
}

void send_key(QWidget& window, QEvent::Type type, int qt_key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent event(type, qt_key, modifiers, text);
    QApplication::sendEvent(&window, &event);
}

void settle_keys(QWidget& window)
{
    static_cast<host::HostWindow&>(window).deliver_pending_key_up();
}

HostTest::HostTest() = default;

HostTest::~HostTest()
{
    // Runs while the host and application still exist, after a derived fixture's forms have gone.
    process_events();
}

SampleWindowTest::SampleWindowTest()
{
    form.main.show();
    form.panel.show();
    process_events();
    window = m_host.window_for(form.main);
}

}
