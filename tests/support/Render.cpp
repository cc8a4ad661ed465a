/*
 * Paints windows into images and counts or reads pixels in them. The single Qt application is made
 * when first needed, kept in one slot and destroyed by a GoogleTest environment after the last
 * test.
 */
#include "tests/support/Render.h"

#include "platform/qt/Render.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace pktest {

namespace {

// A static inside a function is built at its first use, so the slot does not depend on the order
// in which source files are initialised.
std::unique_ptr<QApplication>& application_slot()
{
    static std::unique_ptr<QApplication> application;
    return application;
}

// The application goes at the end of the test run, inside main(): left to the
// exit handlers it would outlive Qt's own globals.
class QtEnvironment final : public ::testing::Environment {
public:
    void TearDown() override { application_slot().reset(); }
};

// GoogleTest owns the environments registered with it.
[[maybe_unused]] ::testing::Environment* const qt_environment
    = ::testing::AddGlobalTestEnvironment(std::make_unique<QtEnvironment>().release());

}

QApplication& ensure_qt()
{
    // QApplication keeps argc and argv for its whole life.
    static int argc = 1;
    // A writable array, because argv takes char* and not string literals.
    static char name[] = "pennantkeeper-tests";
    static char* argv[] = { name, nullptr };
    std::unique_ptr<QApplication>& application = application_slot();
    if (!application) {
        // Set before the constructor runs, since that is where Qt picks its platform.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QApplication>(argc, argv);
    }
    return *application;
}

QImage render(ui::Form& window, std::string_view file_name)
{
    ensure_qt();
    QImage image = host::render_image(window);
    const char* dir = std::getenv("PK_RENDER_DIR");
    if (dir && !file_name.empty()) {
        const std::filesystem::path path = std::filesystem::path(dir) / file_name;
        // A failed save is recorded, but the picture is still returned for the test's own checks.
        EXPECT_TRUE(image.save(QString::fromStdString(path.string()))) << "cannot write " << path;
    }
    return image;
}

QRgb rgb(ui::Colour colour)
{
    const ui::Rgb v = ui::resolve_colour(colour);
    return qRgb(v.red, v.green, v.blue);
}

QRgb pixel_at_twips(const QImage& image, int left, int top)
{
    return image.pixel(left / ui::TwipsPerPixel, top / ui::TwipsPerPixel);
}

int count_colour(const QImage& image, const QRect& area, QRgb colour)
{
    // An inverted rectangle holds no pixels, but intersected() would swap its edges and give an
    // area to count.
    if (!area.isValid())
        return 0;
    const QRect clipped = area.intersected(image.rect());
    int count = 0;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    }
    return count;
}

bool has_colour(const QImage& image, const QRect& area, QRgb colour)
{
    return count_colour(image, area, colour) > 0;
}

int pixels_of(const QImage& image, const ui::Control& control, QRgb colour)
{
    const ui::Rect r = control.window_rect();
    const QPoint first { r.left / ui::TwipsPerPixel, r.top / ui::TwipsPerPixel };
    // QRect corners are inclusive, hence the - 1: edges at 30 and 90 twips give pixels 2 to 5. A
    // control of no width gives an invalid rectangle and counts 0.
    const QPoint last { r.right() / ui::TwipsPerPixel - 1, r.bottom() / ui::TwipsPerPixel - 1 };
    return count_colour(image, QRect(first, last), colour);
}

}
