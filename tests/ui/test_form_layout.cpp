// Geometry: window frames, docked strips and the MDI client area, where
// child windows and their controls stand, and the sizes controls take
// themselves.

#include "tests/ui/UiFixture.h"

#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace uitest {
namespace {

TEST_F(UiFixture, WindowFramesByStyle)
{
    struct Case {
        ui::Form::Style style;
        ui::Rect client;
    };
    const Case cases[] = {
        { ui::Form::Style::MainWindow, { 60, 330, 9600, 6930 } },
        { ui::Form::Style::Dialog, { 60, 330, 9600, 6930 } },
        { ui::Form::Style::Panel, { 0, 0, 9720, 7320 } },
        { ui::Form::Style::Splash, { 0, 0, 9720, 7320 } },
    };
    for (const Case& c : cases) {
        ui::Form window("frmAny", c.style, c.style == ui::Form::Style::MainWindow || c.style == ui::Form::Style::Splash ? nullptr : &main);
        window.set_bounds(0, 0, 9720, 7320);
        EXPECT_EQ(window.client_rect(), c.client) << static_cast<int>(c.style);
        EXPECT_FALSE(window.is_visible()) << "made hidden";
    }
}

class StripsTest : public UiFixture {
protected:
    StripsTest()
    {
        // Made in this order, as the main window makes them.
        picToolbar.set_dock(ui::Dock::Top);
        picToolbar.set_height(525);
        picSideshow.set_dock(ui::Dock::Left);
        picSideshow.set_width(375);
        picStatusbar.set_dock(ui::Dock::Bottom);
        picStatusbar.set_height(450);
    }

    ui::PictureBox& picToolbar { main.add<ui::PictureBox>("picToolbar") };
    ui::PictureBox& picSideshow { main.add<ui::PictureBox>("picSideshow") };
    ui::PictureBox& picStatusbar { main.add<ui::PictureBox>("picStatusbar") };
};

TEST_F(StripsTest, TopAndBottomSpanTheWidthTheSideTheHeightBetween)
{
    EXPECT_EQ(picToolbar.bounds(), (ui::Rect { 0, 0, 9600, 525 }));
    EXPECT_EQ(picStatusbar.bounds(), (ui::Rect { 0, 6480, 9600, 450 }));
    EXPECT_EQ(picSideshow.bounds(), (ui::Rect { 0, 525, 375, 5955 }));
    EXPECT_EQ(main.mdi_client_rect(), (ui::Rect { 375, 525, 9225, 5955 }));

    // The window's resize lays the strips out again and raises Resize; a
    // move does not.
    int resizes = 0;
    main.on_resize = [&] { ++resizes; };
    main.set_bounds(0, 0, 9000, 7320);
    main.move(100, 100);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(picStatusbar.bounds(), (ui::Rect { 0, 6480, 8880, 450 }));
}

TEST_F(StripsTest, ChildWindowsStandInTheMdiClientArea)
{
    ui::Form& frmMode = make_panel("frmMode", 15, 15, 3045, 5865);
    auto& picMode1 = frmMode.add<ui::PictureBox>("picMode1");
    picMode1.set_bounds(30, 0, 1200, 1200);
    frmMode.show();
    ui::Form frmTools("frmTools", ui::Form::Style::Dialog, &main);
    frmTools.set_bounds(3100, 465, 2625, 2655);
    auto& picT1 = frmTools.add<ui::PictureBox>("picT1");
    picT1.set_bounds(0, 0, 600, 600);
    frmTools.show();
    app.run_posted();

    // Window coordinates are each window's own; the top-level rectangle is
    // where the host draws and the pointer hits.
    EXPECT_EQ(picMode1.window_rect(), (ui::Rect { 30, 0, 1200, 1200 }));
    EXPECT_EQ(frmMode.top_level_rect(), (ui::Rect { 390, 540, 3045, 5865 }));
    EXPECT_EQ(picMode1.top_level_rect(), (ui::Rect { 420, 540, 1200, 1200 }));
    EXPECT_EQ(picT1.top_level_rect(), (ui::Rect { 375 + 3100 + 60, 525 + 465 + 330, 600, 600 }));
    EXPECT_EQ(main.hit_test({ 421, 541 }), &picMode1);
    EXPECT_EQ(main.hit_test({ 375 + 3100 + 60 + 10, 525 + 465 + 330 + 10 }), &picT1);
    // The dialog's title bar belongs to the dialog.
    EXPECT_EQ(main.hit_test({ 375 + 3100 + 200, 525 + 465 + 100 }), &frmTools);
    // The strips lie outside the MDI area, the picture under the strip unhit.
    EXPECT_EQ(main.hit_test({ 100, 100 }), &picToolbar);
}

TEST_F(UiFixture, ControlsOutsideTheirContainerAreNotHit)
{
    ui::Form& panel = make_panel("frmSide", 0, 0, 2850, 4125);
    auto& Picture1 = panel.add<ui::PictureBox>("Picture1");
    Picture1.set_bounds(0, 0, 2850, 165);
    auto& lblZero = Picture1.add<ui::Label>("lblZero");
    lblZero.set_bounds(30, -30, 2850, 255);
    panel.show();
    app.run_posted();
    EXPECT_EQ(main.hit_test({ 100, 10 }), &lblZero);
    EXPECT_EQ(main.hit_test({ 100, 200 }), &panel) << "below the strip, the label is cut off";
}

TEST_F(UiFixture, LabelsSizeThemselvesToTheirCaption)
{
    // The headless host: 7 pixels a character (8 in bold), as high as the
    // font; a single border adds 2 pixels a side.
    struct Case {
        const char* caption;
        ui::Font font;
        ui::BorderStyle border;
        ui::Size size;
    };
    const Case cases[] = {
        { " Order ", { "Arial", 6.75, false }, ui::BorderStyle::Single, { (49 + 4) * 15, (9 + 4) * 15 } },
        { "Pennantkeeper", { "MS Sans Serif", 9.75, true }, ui::BorderStyle::None, { 13 * 8 * 15, 13 * 15 } },
        { "", { "Arial", 8.25, false }, ui::BorderStyle::None, { 0, 11 * 15 } },
    };
    auto& label = main.add<ui::Label>("lblOrder");
    label.set_auto_size(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        label.set_font(c.font);
        label.set_border_style(c.border);
        label.set_caption(c.caption);
        EXPECT_EQ((ui::Size { label.width(), label.height() }), c.size);
    }

    // A number caption reads as its decimal text, whichever kind of caption
    // came before it, and sizes the label as that text would.
    struct Step {
        std::optional<std::int64_t> number;
        const char* text;
        const char* caption;
    };
    const Step steps[] = {
        { 0, nullptr, "0" },
        { 7, nullptr, "7" },
        { 7, nullptr, "7" },
        { -12, nullptr, "-12" },
        { std::nullopt, "7 Players", "7 Players" },
        { 7, nullptr, "7" },
        { std::nullopt, "42", "42" },
        { 42, nullptr, "42" },
        { std::nullopt, "Team Totals", "Team Totals" },
        { 42, nullptr, "42" },
        { std::numeric_limits<std::int64_t>::min(), nullptr, "-9223372036854775808" },
        { std::numeric_limits<std::int64_t>::max(), nullptr, "9223372036854775807" },
    };
    label.set_border_style(ui::BorderStyle::None);
    label.set_font({ "Arial", 8.25, false });
    for (const Step& step : steps) {
        if (step.number)
            label.set_number_caption(*step.number);
        else
            label.set_caption(step.text);
        EXPECT_EQ(label.caption(), step.caption);
        EXPECT_EQ(label.width(), static_cast<int>(std::string_view(step.caption).size()) * 7 * 15) << step.caption;
    }

    // Wrapping, the width stays and the height takes the lines.
    auto& description = main.add<ui::Label>("lblPnkD");
    description.set_font({ "MS Sans Serif", 8.25, false });
    description.set_width(1725); // 115 pixels: 16 characters a line
    description.set_word_wrap(true);
    description.set_auto_size(true);
    description.set_caption("Construct your own league");
    EXPECT_EQ(description.width(), 1725);
    EXPECT_EQ(description.height(), 2 * 11 * 15);
}

TEST_F(UiFixture, PictureBoxesSizeThemselvesToTheirPicture)
{
    auto& badge = main.add<ui::PictureBox>("picMode1");
    badge.set_auto_size(true);
    badge.set_picture({ "pearl_1", 80, 80 });
    EXPECT_EQ((ui::Size { badge.width(), badge.height() }), (ui::Size { 1200, 1200 }));
    badge.set_border_style(ui::BorderStyle::Single);
    EXPECT_EQ(badge.width(), 1230);
    // A box that does not size itself keeps its size.
    auto& strip = main.add<ui::PictureBox>("picUpdate");
    strip.set_bounds(0, 0, 6075, 255);
    strip.set_picture({ "pearl_39", 84, 14 });
    EXPECT_EQ(strip.width(), 6075);
}

}
}
