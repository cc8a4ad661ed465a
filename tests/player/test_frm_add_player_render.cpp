// The player panel as the screen draws it, in its add layout (three buttons,
// the work phone box) and its view layout in Player mode (Change and Back,
// the team box, the strip filled). Set PK_RENDER_DIR to keep the pictures
// (player_add.png, player_view.png) for a look.

#include "tests/player/PlayerFixture.h"

#include "tests/support/Render.h"

namespace pk::player_test {
namespace {

class PlayerRenderTest : public PlayerFixture { };

TEST_F(PlayerRenderTest, AddLayout)
{
    load(1, "Alpha League", "Hawks");
    open_for_adding();
    panel().txtName.set_text("Ann Arch");
    const QImage image = pktest::render(panel(), "player_add.png");

    // 6075 x 2145 twips.
    ASSERT_EQ(image.width(), 405);
    ASSERT_EQ(image.height(), 143);
    const QRgb green = pktest::rgb(ui::colour::DarkGreen);
    const QRgb white = pktest::rgb(ui::colour::White);
    // The ground right of the buttons, the title strip, the white boxes.
    EXPECT_EQ(pktest::pixel_at_twips(image, 4700, 450), green);
    EXPECT_EQ(pktest::pixel_at_twips(image, 5500, 60), pktest::rgb(ui::colour::SystemWindow));
    EXPECT_EQ(pktest::pixel_at_twips(image, 5800, 760), white);
    EXPECT_EQ(pktest::pixel_at_twips(image, 4900, 1240), white);
    // The three button faces side by side, the white strip below.
    for (ui::PictureBox* button : { &panel().picDone, &panel().picAnother, &panel().picBack })
        EXPECT_GT(pktest::pixels_of(image, *button, green) + pktest::pixels_of(image, *button, white), 0) << button->name();
    EXPECT_GT(pktest::pixels_of(image, panel().picUpdate, pktest::rgb(ui::colour::LightYellow)), 0);
    EXPECT_EQ(pktest::pixel_at_twips(image, 100, 1450), white);
}

TEST_F(PlayerRenderTest, ViewLayoutInPlayerMode)
{
    load(3, "", "", "Joe Example");
    view("Alpha League");
    const QImage image = pktest::render(panel(), "player_view.png");
    ASSERT_EQ(image.width(), 405);
    // Another is hidden: the ground shows where Back stood beside it.
    EXPECT_EQ(pktest::pixel_at_twips(image, 3900, 500), pktest::rgb(ui::colour::DarkGreen));
    // The team box, wider than the work phone box, reaches past its end.
    EXPECT_EQ(pktest::pixel_at_twips(image, 5900, 1240), pktest::rgb(ui::colour::White));
}

}
}
