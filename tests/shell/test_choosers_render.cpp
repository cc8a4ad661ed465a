// What the two choosers show, drawn as the screen draws them: the dark green
// ground, the white title strip, the white list and, while Remove asks, the
// light yellow confirmation box over the list. Set PK_RENDER_DIR to keep the
// pictures (chooser_asking.png, team_chooser.png) for a look.

#include "tests/shell/test_choosers_fixture.h"

#include "platform/qt/Render.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>

#include <cstdlib>
#include <filesystem>

namespace pk::shell_test {
namespace {

// The renderer needs a Qt application; one serves the whole test run.
void ensure_qt()
{
    if (QGuiApplication::instance())
        return;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "test_shell";
    static char* argv[] = { name, nullptr };
    static QGuiApplication qt(argc, argv);
}

QRgb rgb(ui::Colour c)
{
    const ui::Rgb v = ui::resolve_colour(c);
    return qRgb(v.red, v.green, v.blue);
}

QImage render(ui::Form& panel, const char* file)
{
    QImage image = host::render_image(panel);
    if (const char* dir = std::getenv("PK_RENDER_DIR"))
        image.save(QString::fromStdString((std::filesystem::path(dir) / file).string()));
    return image;
}

// Pixels of a point given in twips within the panel.
QRgb at(const QImage& image, int left, int top)
{
    return image.pixel(left / ui::TwipsPerPixel, top / ui::TwipsPerPixel);
}

class ChooserRenderTest : public ChooserFixture {
protected:
    void SetUp() override
    {
        ensure_qt();
        ChooserFixture::SetUp();
    }
};

TEST_F(ChooserRenderTest, RemoveAsksInALightYellowBoxOverTheList)
{
    open_chooser(1, 3);
    pick(frmSide().cmbSelect, "Harbor League");
    driver.click(frmSide().btnStar);
    ASSERT_TRUE(frmSide().picSure.is_visible());

    const QImage image = render(frmSide(), "chooser_asking.png");
    ASSERT_EQ(image.width(), 2850 / ui::TwipsPerPixel);
    ASSERT_EQ(image.height(), 4125 / ui::TwipsPerPixel);
    EXPECT_EQ(at(image, 15, 300), rgb(ui::colour::DarkGreen));       // ground left of the prompt
    EXPECT_EQ(at(image, 2800, 3300), rgb(ui::colour::DarkGreen));    // ground right of the list
    EXPECT_EQ(at(image, 15, 60), rgb(ui::colour::White));            // title strip, left of the title
    EXPECT_EQ(at(image, 2700, 180), rgb(ui::colour::DarkGreen));     // below the strip
    EXPECT_EQ(at(image, 300, 3300), rgb(ui::colour::White));         // the list below the box
    EXPECT_EQ(at(image, 600, 1800), rgb(ui::colour::LightYellow));   // the box, left of its question
    EXPECT_EQ(at(image, 1400, 1740 + 780), rgb(ui::colour::LightYellow)); // between Yes and No
}

TEST_F(ChooserRenderTest, TeamChooserListsTheLeaguesTeams)
{
    open_chooser(1, 1);
    pick(frmSide().cmbSelect, "Harbor League");
    driver.click(frmSide().btnStar);
    ASSERT_TRUE(frmTeamRoster().is_visible());

    const QImage image = render(frmTeamRoster(), "team_chooser.png");
    ASSERT_EQ(image.width(), 2850 / ui::TwipsPerPixel);
    ASSERT_EQ(image.height(), 4125 / ui::TwipsPerPixel);
    EXPECT_EQ(at(image, 15, 300), rgb(ui::colour::DarkGreen));
    EXPECT_EQ(at(image, 15, 60), rgb(ui::colour::White));
    EXPECT_EQ(at(image, 2000, 2000), rgb(ui::colour::White)); // the list below its three teams
    EXPECT_EQ(at(image, 1425, 3550), rgb(ui::colour::DarkGreen)); // between the list and the buttons
}

}
}
