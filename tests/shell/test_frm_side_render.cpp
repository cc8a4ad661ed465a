// What the chooser shows while Remove asks, drawn as the screen draws it: the
// dark green ground, the white title strip, the white list and the light
// yellow confirmation box over the list. Set PK_RENDER_DIR to keep the
// picture (chooser_asking.png) for a look.

#include "tests/shell/ChooserFixture.h"

#include "tests/support/Render.h"

#include <QImage>

namespace pk::shell_test {
namespace {

using pktest::pixel_at_twips;
using pktest::render;
using pktest::rgb;

class ChooserRenderTest : public ChooserFixture { };

TEST_F(ChooserRenderTest, RemoveAsksInALightYellowBoxOverTheList)
{
    open_chooser(1, 3);
    pick(frmSide().cmbSelect, "Harbor League");
    driver.click(frmSide().btnStar);
    ASSERT_TRUE(frmSide().picSure.is_visible());

    const QImage image = render(frmSide(), "chooser_asking.png");
    ASSERT_EQ(image.width(), 2850 / ui::TwipsPerPixel);
    ASSERT_EQ(image.height(), 4125 / ui::TwipsPerPixel);
    EXPECT_EQ(pixel_at_twips(image, 15, 300), rgb(ui::colour::DarkGreen));       // ground left of the prompt
    EXPECT_EQ(pixel_at_twips(image, 2800, 3300), rgb(ui::colour::DarkGreen));    // ground right of the list
    EXPECT_EQ(pixel_at_twips(image, 15, 60), rgb(ui::colour::White));            // title strip, left of the title
    EXPECT_EQ(pixel_at_twips(image, 2700, 180), rgb(ui::colour::DarkGreen));     // below the strip
    EXPECT_EQ(pixel_at_twips(image, 300, 3300), rgb(ui::colour::White));         // the list below the box
    EXPECT_EQ(pixel_at_twips(image, 600, 1800), rgb(ui::colour::LightYellow));   // the box, left of its question
    EXPECT_EQ(pixel_at_twips(image, 1400, 1740 + 780), rgb(ui::colour::LightYellow)); // between Yes and No
}

}
}
