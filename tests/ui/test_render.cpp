// What paint_window() draws, through a painter that writes down its calls,
// and the colours the system colours stand for.

#include "tests/ui/UiFixture.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Painter.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Render.h"
#include "platform/ui/Timer.h"

#include <algorithm>

namespace uitest {
namespace {

// Writes one line per call: "fill 0,0 9600x6930 #FFFFFF", "text ...", with
// rectangles in the top-level window's client area.
class RecordingPainter final : public ui::Painter {
public:
    // Fills, frames, texts and pictures each become one line in the order drawn. Lines and bevels
    // leave no trace, so an expected list needn't mention them.
    void fill_rect(const ui::Rect& r, ui::Rgb c) override { calls.push_back("fill " + rect(r) + " " + hex(c)); }
    void draw_rect(const ui::Rect& r, ui::Rgb c) override { calls.push_back("frame " + rect(r) + " " + hex(c)); }
    void draw_line(ui::Point, ui::Point, ui::Rgb) override { }
    void draw_text(const ui::Rect& r, std::string_view text, const ui::Font&, ui::Rgb c, ui::Alignment a, bool) override
    {
        // The alignment's number ends the line, right after the colour, so one search can check
        // both.
        calls.push_back("text " + std::string(text) + " " + rect(r) + " " + hex(c) + " " + std::to_string(static_cast<int>(a)));
    }
    void draw_picture(const ui::Rect& r, const ui::Picture& p, bool stretch) override
    {
        calls.push_back("picture " + p.key + " " + rect(r) + (stretch ? " stretched" : ""));
    }
    void draw_bevel(const ui::Rect&, bool) override { }
    // Clips are kept as a stack apart from the calls. A pop needs a push before it, and whatever
    // is left at the end is a clip that was never popped.
    void push_clip(const ui::Rect& r) override { clips.push_back(r); }
    void pop_clip() override { clips.pop_back(); }

    // The index of the first call that starts with `prefix`, or -1.
    int find(const std::string& prefix) const
    {
        // Searching backwards from position 0 can match only at the very start, which makes rfind
        // a prefix test.
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].rfind(prefix, 0) == 0)
                return static_cast<int>(i);
        return -1;
    }

    std::vector<std::string> calls;
    std::vector<ui::Rect> clips;

private:
    static std::string rect(const ui::Rect& r)
    {
        return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) + "x" + std::to_string(r.height);
    }
    static std::string hex(ui::Rgb c)
    {
        // Eight bytes hold the hash sign, six hex digits and the closing null.
        char text[8];
        std::snprintf(text, sizeof text, "#%02X%02X%02X", c.red, c.green, c.blue);
        return text;
    }
};

TEST(ColourTest, PlainAndSystemColours)
{
    struct Case {
        ui::Colour colour;
        ui::Rgb rgb;
    };
    // Red sits in the lowest byte of a plain colour and blue in the third: 0x00FF8000 splits into
    // red 00, green 80 and blue FF.
    const Case cases[] = {
        { ui::colour::DarkGreen, { 0x00, 0x40, 0x00 } },
        { ui::colour::LightYellow, { 0xFF, 0xFF, 0xC0 } },
        { 0x00FF8000, { 0x00, 0x80, 0xFF } }, // &H00BBGGRR&
        { ui::colour::SystemWindow, { 0xFF, 0xFF, 0xFF } },
        { ui::colour::SystemWindowText, { 0x00, 0x00, 0x00 } },
        { ui::colour::SystemButtonFace, { 0xC0, 0xC0, 0xC0 } },
        { ui::colour::SystemButtonText, { 0x00, 0x00, 0x00 } },
        { ui::colour::SystemHighlight, { 0x00, 0x00, 0x80 } },
        { ui::colour::SystemActiveCaption, { 0x00, 0x00, 0x80 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::resolve_colour(c.colour), c.rgb) << std::hex << c.colour;
}

class PaintTest : public UiFixture {
protected:
    // The controls are declared further down but already exist when this body runs, because
    // members are initialised before it. Posted work is run last, so that every test paints a
    // settled window.
    PaintTest()
    {
        picToolbar.set_dock(ui::Dock::Top);
        picToolbar.set_height(525);
        picToolbar.set_back_colour(ui::colour::SystemWindow);
        // At 15 units to the pixel, 640 by 35 pixels is 9600 by 525, exactly the strip's size.
        picToolbar.set_picture({ "toolbar", 640, 35 });
        frmSide.set_back_colour(ui::colour::DarkGreen);
        lblOne.set_bounds(150, 270, 1905, 210);
        lblOne.set_caption("Please select League...");
        lblOne.set_transparent(true);
        lblOne.set_fore_colour(ui::colour::White);
        // Never drawn.
        main.add<ui::Timer>("tmrPearl").set_enabled(true);
        main.add<ui::Menu>("mnuRoster").set_caption("&Roster");
        frmSide.show();
        app.run_posted();
    }

    // Paints the main window with a fresh painter, so the calls returned belong to this one paint,
    // and checks on the way that pushes and pops balanced.
    std::vector<std::string> paint()
    {
        RecordingPainter painter;
        ui::paint_window(main, painter);
        EXPECT_TRUE(painter.clips.empty()) << "every clip popped";
        return painter.calls;
    }

    ui::PictureBox& picToolbar { main.add<ui::PictureBox>("picToolbar") };
    // The top of 1725 counts from below the docked strip, not from the window's edge.
    ui::Form& frmSide { make_panel("frmSide", 105, 1725, 2850, 4125) };
    ui::Label& lblOne { frmSide.add<ui::Label>("lblOne") };
};

TEST_F(PaintTest, TheWindowThenItsStripsThenItsPanelsInTheirPlaces)
{
    const std::vector<std::string> calls = paint();
    // The whole list is compared, so an extra call fails as surely as a missing one. The strip's
    // 525 pushes the panel's top to 1725 + 525 = 2250, and the label inside it lands at 105 + 150
    // = 255 and 2250 + 270 = 2520.
    const std::vector<std::string> expected {
        "fill 0,0 9600x6930 #FFFFFF",
        "fill 0,0 9600x525 #FFFFFF",
        "picture toolbar 0,0 9600x525",
        "fill 105,2250 2850x4125 #004000",
        // A transparent label draws its text only.
        "text Please select League... 255,2520 1905x210 #FFFFFF 0",
    };
    EXPECT_EQ(calls, expected);
}

TEST_F(PaintTest, HiddenControlsAreLeftOutAndTheLastShownPanelIsOnTop)
{
    lblOne.hide();
    // The second panel covers exactly the same rectangle as the first, so only the fill colour
    // tells their calls apart.
    ui::Form& frmTeamRoster = make_panel("frmTeamRoster", 105, 1725, 2850, 4125);
    frmTeamRoster.set_back_colour(ui::colour::Grey);
    frmTeamRoster.show();
    frmSide.show(); // to the front again
    app.run_posted();
    RecordingPainter painter;
    ui::paint_window(main, painter);
    EXPECT_EQ(painter.find("text "), -1);
    const int grey = painter.find("fill 105,2250 2850x4125 #C0C0C0");
    const int green = painter.find("fill 105,2250 2850x4125 #004000");
    // A missing call gives -1, which any green index would exceed, so the grey fill must be proved
    // present before the two are compared. The later fill covers the earlier one, hence green has
    // to come after grey.
    ASSERT_GE(grey, 0);
    EXPECT_GT(green, grey);
}

TEST_F(PaintTest, ControlsShowTheirStateInTheirColours)
{
    auto& cmbSelect = frmSide.add<ui::ComboBox>("cmbSelect");
    cmbSelect.set_bounds(120, 540, 2595, 2910);
    for (const char* name : { "Owls", "Hawks" })
        cmbSelect.add_item(name);
    // The box sorts its entries, so index 1 is "Owls" although it was added first.
    cmbSelect.set_list_index(1);
    auto& grdRoster = frmSide.add<ui::Grid>("grdRoster");
    grdRoster.set_bounds(0, 3500, 2850, 600);
    grdRoster.set_fore_colour(ui::colour::DarkGreen);
    grdRoster.set_col_alignment(1, 2);
    // The text goes into the current cell, so the column has to be chosen before it is written. It
    // is the column given alignment 2 above.
    grdRoster.set_col(1);
    grdRoster.set_text(".333");
    lblOne.set_enabled(false);

    const std::vector<std::string> calls = paint();
    auto has = [&](const std::string& prefix) {
        return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    };
    EXPECT_TRUE(has("text Please select League... 255,2520 1905x210 #808080")) << "a disabled label is greyed";
    EXPECT_TRUE(has("text Owls ")) << "the picked entry, in the text and the list";
    // The selected entry in the system highlight colours.
    const auto owls = std::find_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("text Owls", 0) == 0 && c.find("#FFFFFF") != std::string::npos; });
    ASSERT_NE(owls, calls.end());
    // The call just before the text must carry the highlight's dark blue, the background under the
    // white lettering. Stepping back one is valid because the window's own fill is recorded ahead
    // of any text.
    EXPECT_NE((owls - 1)->find("#000080"), std::string::npos);
    EXPECT_TRUE(has("text .333 ")) << "the grid's cell";
    const auto cell = std::find_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("text .333", 0) == 0; });
    // Matches the colour and the alignment number together: the grid's dark green, then the 2 set
    // for column 1.
    EXPECT_NE(cell->find("#004000 2"), std::string::npos) << *cell;
}

}
}
