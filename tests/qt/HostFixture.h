#pragma once

#include "platform/qt/QtHost.h"
#include "platform/ui/Application.h"
#include "tests/qt/SampleForm.h"
#include "tests/support/Render.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>

class QWidget;

namespace qttest {

// Lets Qt's event loop run for the time given (0: only what is queued now).
void process_events(int milliseconds = 0);

// Real Qt input, sent to a host window at a point of its client area in pixels.
void send_mouse(QWidget&, QEvent::Type, QPoint pixels, Qt::MouseButton, Qt::KeyboardModifiers = {});
void send_key(QWidget&, QEvent::Type, int qt_key, Qt::KeyboardModifiers = {}, const QString& text = {});
// The host window hands on the KeyUp of a released key after a short wait
// for a press that would make the two one auto-repeat; this ends the wait.
void settle_keys(QWidget& window);

// A host with an application over it; the forms a test makes must be members
// declared after these, so that they go before the application does.
class HostTest : public ::testing::Test {
protected:
    HostTest();
    ~HostTest() override;

    host::QtHost m_host { pktest::ensure_qt() };
    ui::Application m_app { m_host };
};

// The sample form's main window and panel shown, and the real window of the
// main window once Qt has shown it.
class SampleWindowTest : public HostTest {
protected:
    SampleWindowTest();

    SampleForm form;
    QWidget* window { nullptr };
};

}
