// The windows as drawn: rendered to an image through the host's painter and
// checked at a few pixels.

#include "platform/qt/Render.h"
#include "tests/qt/HostFixture.h"

#include <QColor>
#include <QImage>

namespace qttest {
namespace {

// Draws a sample form into a QImage and compares chosen pixels with the expected colours. The
// constructor shows the main window, then the panel, and runs the posted work, so every test
// starts with both up. Each call of render() draws the windows as they stand at that moment, so a
// property changed later needs a second render. Control positions come from client_pixels() and
// are used directly as coordinates in the main window's image.
class RenderTest : public HostTest {
protected:
    RenderTest()
    {
        form.main.show();
        form.panel.show();
        m_app.run_posted();
    }

    QImage render() { return host::render_image(form.main, m_host.pictures()); }

    SampleForm form;
};

const QColor LightYellow { 255, 255, 192 };
const QColor DarkGreen { 0, 64, 0 };
const QColor MidGrey { 128, 128, 128 };

TEST_F(RenderTest, ImageIsTheClientArea)
{
    const QImage image = render();
    EXPECT_EQ(image.size(), QSize(640, 462));
    // The MDI area left free by the strip and the panel is white.
    EXPECT_EQ(image.pixelColor(630, 450), QColor(Qt::white));
    // The panel's own ground.
    EXPECT_EQ(image.pixelColor(SampleForm::PanelOrigin + QPoint(2, 2)), DarkGreen);
}

TEST_F(RenderTest, LabelGroundAndPicturePixels)
{
    const QImage image = render();
    const QRect tip = client_pixels(form.lblTip);
    EXPECT_EQ(image.pixelColor(tip.right() - 4, tip.center().y()), LightYellow);

    const QImage badge(QStringLiteral(":/pictures/pearl_01.png"));
    ASSERT_FALSE(badge.isNull()) << "the pictures are not compiled in";
    const QPoint origin = client_pixels(form.picBadge).topLeft();
    // The same p is read at origin + p in the window and at p in the picture, so the picture must
    // be drawn unscaled from the box's top left corner.
    for (const QPoint p : { QPoint(40, 40), QPoint(20, 60), QPoint(70, 10) })
        EXPECT_EQ(image.pixelColor(origin + p), badge.pixelColor(p)) << p.x() << "," << p.y();
}

TEST_F(RenderTest, GridTextTakesTheGridsForeColour)
{
    const QRect grid = client_pixels(form.grdRoster);
    // The first row's name cell.
    const QRect cell(grid.left() + 2, grid.top() + 1, 100, 10);
    EXPECT_GT(pktest::count_colour(render(), cell, DarkGreen.rgb()), 10);

    form.grdRoster.set_fore_colour(ui::colour::MidGrey);
    const QImage grey = render();
    // Not one dark green pixel may remain, which proves the cell's text follows the grid's colour
    // at the next render.
    EXPECT_EQ(pktest::count_colour(grey, cell, DarkGreen.rgb()), 0);
    EXPECT_GT(pktest::count_colour(grey, cell, MidGrey.rgb()), 10);
}

TEST_F(RenderTest, ButtonIsRaisedWithALightTopLeftEdge)
{
    const QRect button = client_pixels(form.btnBack);
    const QImage image = render();
    EXPECT_EQ(image.pixelColor(button.left() + 5, button.top()), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(button.left(), button.top() + 5), QColor(Qt::white));
    // QRect's right() and bottom() are the last pixels inside the rectangle, so these lie on the
    // button's own edge.
    EXPECT_EQ(image.pixelColor(button.right() - 5, button.bottom()), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(button.right(), button.bottom() - 5), QColor(Qt::black));
}

TEST_F(RenderTest, PanelRendersAsItsPartOfTheMainWindow)
{
    const QImage whole = render();
    const QImage panel = host::render_image(form.panel, m_host.pictures());
    ASSERT_EQ(panel.size(), QSize(404, 384));
    EXPECT_EQ(panel, whole.copy(QRect(SampleForm::PanelOrigin, QSize(404, 384))));
}

TEST_F(RenderTest, PngOfTheSampleForm)
{
    // For people to look at: every kind of control on one panel.
    const std::string path = "/tmp/sample-form.png";
    ASSERT_TRUE(host::render_png(form.main, path));
    const QImage back(QString::fromStdString(path));
    EXPECT_EQ(back.size(), QSize(640, 462));
    EXPECT_FALSE(host::render_png(form.main, "/nonexistent-folder/sample.png"));
}

}
}
