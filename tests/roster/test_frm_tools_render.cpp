// The roster tools with a lit tile, drawn as the screen draws them. Set
// PK_RENDER_DIR to keep the picture (roster_tools.png) for a look.

#include "tests/roster/RosterActionFixture.h"

#include "roster/FrmTools.h"
#include "tests/support/Render.h"

#include <QImage>
#include <QRect>

namespace pk::roster_test {
namespace {

using pktest::has_colour;
using pktest::pixel_at_twips;
using pktest::rgb;

class RosterToolsRenderTest : public RosterActionFixture { };

TEST_F(RosterToolsRenderTest, RosterToolsWithTheAddTileLit)
{
    open_main_window({ .brevolt = hawks(3) });
    load(1, "Alpha League", "Hawks");
    driver.click(frmRoster().lblTools);
    FrmTools& t = frmTools();
    driver.move(t.picT1, 0, 0, ui::Point { 300, 30 });

    const QImage image = pktest::render(t, "roster_tools.png");
    const ui::Rect client = t.client_rect();
    const auto at = [&](int left, int top) { return pixel_at_twips(image, client.left + left, client.top + top); };
    // The lit Add tile is dark green with white text; the others grey with
    // dark green text.
    EXPECT_EQ(at(2000, 30), rgb(ui::colour::DarkGreen));
    EXPECT_EQ(at(2000, 495 + 30), rgb(ui::colour::Grey));
    EXPECT_EQ(at(2000, 1500 + 30), rgb(ui::colour::Grey));
    const int px = 15;
    EXPECT_TRUE(has_colour(image, QRect((client.left + 720) / px, (client.top + 120) / px, 60, 14), rgb(ui::colour::White)));
    EXPECT_TRUE(has_colour(image, QRect((client.left + 720) / px, (client.top + 495 + 150) / px, 60, 14), rgb(ui::colour::DarkGreen)));
}

}
}
