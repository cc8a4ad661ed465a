#include "tests/qt/HostFixture.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>

#include <cstdlib>
#include <memory>

namespace qttest {

namespace {

std::unique_ptr<QApplication>& application_slot()
{
    static std::unique_ptr<QApplication> application;
    return application;
}

// The QApplication goes at the end of the test run, inside main(): left to
// the exit handlers it would outlive Qt's own globals.
class QtEnvironment final : public ::testing::Environment {
public:
    void TearDown() override { application_slot().reset(); }
};

// GoogleTest owns the environments registered with it.
[[maybe_unused]] ::testing::Environment* const qt_environment
    = ::testing::AddGlobalTestEnvironment(std::make_unique<QtEnvironment>().release());

}

QApplication& qt_application()
{
    static int argc = 1;
    static char name[] = "test_qt";
    static char* argv[] = { name, nullptr };
    std::unique_ptr<QApplication>& application = application_slot();
    if (!application) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QApplication>(argc, argv);
    }
    return *application;
}

void process_events(int milliseconds)
{
    QElapsedTimer elapsed;
    elapsed.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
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
    QMouseEvent event(type, QPointF(pixels), window.mapToGlobal(QPointF(pixels)),
        type == QEvent::MouseMove ? Qt::NoButton : button, held, modifiers);
    QApplication::sendEvent(&window, &event);
}

void send_key(QWidget& window, QEvent::Type type, int qt_key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent event(type, qt_key, modifiers, text);
    QApplication::sendEvent(&window, &event);
}

HostTest::HostTest() = default;

HostTest::~HostTest()
{
    process_events();
}

}
