// What the main window shows, drawn as the screen draws it: the white client
// area, the grey side strip and the heights of the top and bottom strips.
// Set PK_RENDER_DIR to keep the picture (main_window.png) for a look.

#include "tests/shell/ShellFixture.h"

#include "shell/FrmBrevolt.h"
#include "tests/support/Render.h"

#include <QImage>

namespace pk::shell_test {
namespace {

using pktest::rgb;

class MainWindowRenderTest : public ShellFixture { };

TEST_F(MainWindowRenderTest, ClientAreaStripsAndSideStrip)
{
    start_program(small_tables());

    const QImage image = pktest::render(frmBrevolt(), "main_window.png");

    // 9720 x 7320 outside, so 9600 x 6930 twips of client area.
    ASSERT_EQ(image.width(), 640);
    ASSERT_EQ(image.height(), 462);

    const QImage toolbar(":/pictures/toolbar.png");
    const QImage statusbar(":/pictures/statusbar.png");
    ASSERT_FALSE(toolbar.isNull());
    ASSERT_FALSE(statusbar.isNull());
    const QRgb white = rgb(ui::colour::White);
    const int x = 420; // right of the mode panel, left of the order icon

    // Toolbar 525 twips = 35 pixels high, status strip 450 = 30.
    EXPECT_EQ(image.pixel(x, 34), toolbar.pixel(x, 34));
    EXPECT_EQ(image.pixel(x, 35), white);
    EXPECT_EQ(image.pixel(x, 200), white);
    EXPECT_EQ(image.pixel(x, 431), white);
    EXPECT_EQ(image.pixel(x, 432), statusbar.pixel(x, 0));
    EXPECT_EQ(image.pixel(639, 300), white);

    // Side strip 375 twips = 25 pixels wide, grey where its picture is not.
    EXPECT_EQ(image.pixel(10, 50), rgb(ui::colour::Grey));
    EXPECT_EQ(image.pixel(24, 50), rgb(ui::colour::Grey));
    EXPECT_EQ(image.pixel(25, 50), white) << "the mode panel starts 15 twips, one pixel, in";
    EXPECT_EQ(image.pixel(10, 430), rgb(ui::colour::Grey)); // below its picture

    // The mode panel's white ground beside its badges.
    EXPECT_EQ(image.pixel(26 + 190, 36 + 380), white);
}

}
}
