// The mode panel: the badges' hover rule, the mode choice by any button, the
// fade on the clock, Quit, and what the tool panel's Back brings back.

#include "tests/shell/ShellFixture.h"

#include "resources/Pictures.h"
#include "shell/FrmBrevolt.h"
#include "shell/FrmMode.h"
#include "shell/FrmSelect.h"

#include <array>
#include <string>
#include <tuple>

namespace pk::shell_test {
namespace {

// Drives the mode panel with a simulated mouse and clock and checks its badges, labels, status
// line and global flags. A hover explains a badge; a press on one of the first four stores its
// number in gMode, sets the fade flags of the other three and starts tmrPearl, whose tenth 35 ms
// tick swaps the panel for the tool panel. Back on the tool panel clears gMode and the flags
// again. Badge indexes run from 0 but mode numbers from 1, hence the m - 1 in the loops.
class ModePanelTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        start_program(small_tables());
    }

    // Same order as the rows of kFlags, so the two arrays can be compared whole.
    std::array<std::int16_t, 4> fade_flags() const { return { gFadeLeague, gFadeCoach, gFadePlayer, gFadeAccolade }; }

    // A press and release on the badge of `chosen`, then the fade tick by
    // tick: frames 1 to 9 of the other three badges on the 35 ms clock, the
    // tool panel on the tenth tick.
    void press_and_watch_the_fade(int chosen)
    {
        FrmMode& mode = frmMode();
        driver.press(*mode.badge(chosen - 1).picture);
        driver.release(*mode.badge(chosen - 1).picture);
        for (int tick = 1; tick <= 9; ++tick) {
            // Stops 1 ms short of the tick to catch a tool panel that opens early, then the last
            // millisecond fires the tick. A failed ASSERT here leaves this helper but not the test
            // that called it.
            driver.advance(34);
            ASSERT_FALSE(forms::is_loaded<FrmSelect>() && frmSelect().is_visible()) << "tick " << tick;
            driver.advance(1);
            for (int m = 1; m <= 4; ++m) {
                // Each badge owns nine frames, badge m starting at 9 * (m - 1) + 1. With mode 1
                // chosen, badge 3 shows 18 + 4 = 22 on tick 4, while badge 1 stays on frame 1.
                const int expected = m == chosen ? 9 * (m - 1) + 1 : 9 * (m - 1) + tick;
                EXPECT_EQ(mode.badge(m - 1).picture->picture(), pictures::pearl(expected))
                    << "badge " << m << " tick " << tick;
            }
        }
        EXPECT_TRUE(mode.is_visible());
        // is_loaded comes first so that frmSelect() is not called for a form that is not loaded.
        EXPECT_FALSE(forms::is_loaded<FrmSelect>() && frmSelect().is_visible());
        driver.advance(35);
    }
};

// What a hovered badge shows.
struct HoverRow {
    const char* tip;
    const char* title;
    // The description while the badge is hovered; short_text takes its place once another badge
    // is.
    const char* long_text;
    const char* short_text;
    const char* status;
};

// In badge order: indexes 0 to 3 are modes 1 to 4, and index 4 is Quit, which has no mode number.
constexpr HoverRow kHover[FrmMode::kBadgeCount] {
    { " Click to Start ", "Pennantkeeper", "Construct your own league", "League Architect",
        "Selecting this button will enable Pennantkeeper Mode" },
    { " Click to Start ", "Coach", "Build and follow your own team", "Team Architect",
        "Selecting this button will enable Coach Mode" },
    { " Click to Start ", "Player", "Follow a single player's career", "Individual Stats",
        "Selecting this button will enable Player Mode" },
    { " Click to View ", "Accolade", "Find the best in each category", "Best of the Best",
        "Selecting this button will enable Accolade Mode" },
    { " Click to End ", "Quit", "Retire from the Pennantkeeper", "End the Day",
        "Selecting this button will terminate the program" },
};

TEST_F(ModePanelTest, HoverExplainsOneBadgeAndGreysTheOthers)
{
    FrmMode& mode = frmMode();
    for (int hovered = 0; hovered < FrmMode::kBadgeCount; ++hovered) {
        SCOPED_TRACE(kHover[hovered].title);
        driver.move(*mode.badge(hovered).picture);
        // All five badges are checked after each hover, so the one hovered before must have gone
        // back to grey and to its short text.
        for (int i = 0; i < FrmMode::kBadgeCount; ++i) {
            const FrmMode::Badge& b = mode.badge(i);
            const bool on = i == hovered;
            EXPECT_EQ(b.tip->is_visible(), on) << i;
            EXPECT_EQ(b.tip->caption(), kHover[i].tip);
            EXPECT_EQ(b.title->caption(), kHover[i].title);
            EXPECT_EQ(b.description->caption(), on ? kHover[i].long_text : kHover[i].short_text) << i;
            const ui::Colour colour = on ? ui::colour::Black : ui::colour::Grey;
            EXPECT_EQ(b.title->fore_colour(), colour) << i;
            EXPECT_EQ(b.description->fore_colour(), colour) << i;
        }
        EXPECT_EQ(frmBrevolt().lblStatus.caption(), kHover[hovered].status);
    }
    // Hovering Quit chose nothing.
    EXPECT_EQ(gMode, 0);
    EXPECT_FALSE(app.has_quit());
}

TEST_F(ModePanelTest, MovingOffABadgeChangesNothing)
{
    FrmMode& mode = frmMode();
    // Badge 3 is the last badge picture hovered. The moves after it touch the ground and labels,
    // even one of Quit's, and none of them may clear or replace what badge 3 shows.
    driver.move(mode.picMode3);
    driver.move(mode, 0, 0, ui::Point { 2500, 5750 }); // the panel's ground
    driver.move(mode.lblPla);
    driver.move(mode.lblMode3);
    driver.move(mode.lblQuitD);
    EXPECT_TRUE(mode.lblMode3.is_visible());
    EXPECT_EQ(mode.lblPlaD.caption(), "Follow a single player's career");
    EXPECT_EQ(mode.lblPla.fore_colour(), ui::colour::Black);
    EXPECT_EQ(frmBrevolt().lblStatus.caption(), "Selecting this button will enable Player Mode");
}

TEST_F(ModePanelTest, PressOnAShownTipDoesNothing)
{
    FrmMode& mode = frmMode();
    for (int i = 0; i < FrmMode::kBadgeCount; ++i) {
        SCOPED_TRACE(i);
        driver.move(*mode.badge(i).picture);
        // The click must land on a tip that is showing, or the checks below would prove nothing.
        ASSERT_TRUE(mode.badge(i).tip->is_visible());
        for (int button : { ui::LeftButton, ui::RightButton })
            driver.click(*mode.badge(i).tip, button);
        EXPECT_EQ(gMode, 0);
        EXPECT_FALSE(mode.tmrPearl.is_enabled());
        EXPECT_TRUE(mode.is_enabled());
        EXPECT_FALSE(app.has_quit());
    }
}

TEST_F(ModePanelTest, QuitOnlyOnALeftClickClosesTheDatabaseAndEnds)
{
    // Held separately so the test can still ask this database whether it is open after Quit has
    // run.
    auto database = gDb;
    ASSERT_NE(database, nullptr);
    FrmMode& mode = frmMode();
    driver.click(mode.picMode5, ui::RightButton);
    driver.click(mode.picMode5, ui::MiddleButton);
    // The left press alone must not quit; the release further down completes the click.
    driver.press(mode.picMode5, ui::LeftButton);
    EXPECT_FALSE(app.has_quit());
    EXPECT_TRUE(database->is_open());
    EXPECT_EQ(gMode, 0);

    driver.release(mode.picMode5, ui::LeftButton);
    EXPECT_TRUE(app.has_quit());
    EXPECT_EQ(host.quit_status(), 0);
    EXPECT_FALSE(database->is_open());
}

TEST_F(ModePanelTest, CreatedDisabledUntilItPaints)
{
    // Ends the run that SetUp started, so the panel can be seen before its first paint.
    end_run();
    FrmMode& mode = frmMode();
    EXPECT_FALSE(mode.is_enabled());
    frmBrevolt().show();
    EXPECT_TRUE(mode.is_visible());
    EXPECT_FALSE(mode.is_enabled()) << "its paint has not run yet";
    // Runs the posted paint, which is what enables the panel.
    app.run_posted();
    EXPECT_TRUE(mode.is_enabled());
}

// The fade flags each mode's press sets, in the order league, Coach, Player,
// Accolade.
constexpr std::array<std::array<std::int16_t, 4>, 4> kFlags { {
    { 0, 1, 1, 1 },
    { 1, 0, 1, 1 },
    { 1, 1, 0, 1 },
    { 1, 1, 1, 0 },
} };

// Builds the readable part of the test name: mode 2 with the right button gives "Mode2Right".
// GoogleTest wants these names unique and free of spaces and punctuation.
std::string mode_and_button_name(const ::testing::TestParamInfo<std::tuple<int, int>>& info)
{
    const int button = std::get<1>(info.param);
    const char* name = button == ui::LeftButton ? "Left" : button == ui::RightButton ? "Right" : "Middle";
    return "Mode" + std::to_string(std::get<0>(info.param)) + name;
}

// Runs the mode panel fixture once per pair of mode number and mouse button.
class ModeChoiceTest : public ModePanelTest, public ::testing::WithParamInterface<std::tuple<int, int>> { };

TEST_P(ModeChoiceTest, AnyButtonPressChoosesTheMode)
{
    const auto [mode_number, button] = GetParam();
    FrmMode& mode = frmMode();
    driver.press(*mode.badge(mode_number - 1).picture, button);
    EXPECT_EQ(gMode, mode_number);
    // The chosen mode's own flag stays 0 and the other three are 1, so for mode 2 the row is 1, 0,
    // 1, 1.
    EXPECT_EQ(fade_flags(), kFlags[mode_number - 1]);
    EXPECT_TRUE(mode.tmrPearl.is_enabled());
    EXPECT_FALSE(mode.is_enabled());
    driver.release(*mode.badge(mode_number - 1).picture, button);

    // Disabled for the whole fade: no hover, no second press.
    driver.advance(35);
    // Index of the badge after the chosen one, wrapping round: mode 1 gives index 1 (badge 2),
    // mode 4 gives index 0 (badge 1). It is thus never the chosen badge.
    const int other = mode_number % 4;
    driver.move(*mode.badge(other).picture);
    driver.press(*mode.badge(other).picture);
    driver.release(*mode.badge(other).picture);
    EXPECT_EQ(gMode, mode_number);
    EXPECT_FALSE(mode.badge(other).tip->is_visible());

    // One tick has passed already, so nine more reach the tenth, 350 ms in, which opens the tool
    // panel.
    driver.advance(9 * 35);
    EXPECT_FALSE(mode.is_visible());
    EXPECT_TRUE(frmSelect().is_visible());
    EXPECT_EQ(gMode, mode_number);
}

// Four modes by three buttons make twelve tests.
INSTANTIATE_TEST_SUITE_P(ModesAndButtons, ModeChoiceTest,
    ::testing::Combine(::testing::Values(1, 2, 3, 4),
        ::testing::Values(ui::LeftButton, ui::RightButton, ui::MiddleButton)),
    mode_and_button_name);

TEST_F(ModePanelTest, FadeShowsTheFramesOnTheClockThenTheToolPanel)
{
    for (int chosen = 1; chosen <= 4; ++chosen) {
        SCOPED_TRACE("mode " + std::to_string(chosen));
        // A fresh program per mode keeps one fade from hiding the result of the next; the test
        // after this one covers repeated fades in a single run.
        restart();
        FrmMode& mode = frmMode();
        press_and_watch_the_fade(chosen);
        EXPECT_FALSE(mode.is_visible());
        EXPECT_FALSE(mode.tmrPearl.is_enabled());
        ASSERT_TRUE(frmSelect().is_visible());
        EXPECT_EQ(frmSelect().left(), 15);
        EXPECT_EQ(frmSelect().top(), 15);
        for (int m = 1; m <= 4; ++m) {
            const FrmMode::Badge& b = mode.badge(m - 1);
            const bool kept = m == chosen;
            EXPECT_EQ(b.picture->is_visible(), kept) << m;
            EXPECT_EQ(b.title->is_visible(), kept) << m;
            EXPECT_EQ(b.description->is_visible(), kept) << m;
        }
        // Quit takes no part in the fade and keeps its picture whichever mode is chosen.
        EXPECT_TRUE(mode.picMode5.is_visible());
        EXPECT_EQ(mode.picMode5.picture(), pictures::quit());
        EXPECT_TRUE(mode.lblQuit.is_visible());
    }
}

// Back shows the mode panel again, whose paint starts the next fade afresh.
TEST_F(ModePanelTest, AfterBackTheNextChoiceFadesFromTheFirstFrame)
{
    // Mode 3 comes twice running, so a repeated choice is covered as well as a changed one. After
    // mode 1 badge 3 was left on frame 27, yet a later fade must take it through its frames from
    // 19 again.
    for (const int chosen : { 1, 3, 3, 4 }) {
        SCOPED_TRACE("mode " + std::to_string(chosen));
        press_and_watch_the_fade(chosen);
        ASSERT_TRUE(frmSelect().is_visible());
        EXPECT_FALSE(frmMode().is_visible());
        driver.click(frmSelect().picTool4);
        // Lets the panel's paint run before the next press, since the fade restarts from what that
        // paint sets up.
        app.run_posted();
        ASSERT_TRUE(frmMode().is_visible());
    }
}

TEST_F(ModePanelTest, AccoladeLeavesOnlyLoadAndBackOnTheToolPanel)
{
    choose_mode(4);
    FrmSelect& tools = frmSelect();
    ASSERT_TRUE(tools.is_visible());
    EXPECT_TRUE(tools.picTool1.is_visible());
    EXPECT_EQ(tools.picTool1.left(), 30);
    EXPECT_TRUE(tools.picTool4.is_visible());
    // Back moves into the slot that picTool2 holds in the full row, 780 instead of 2310, which
    // closes the gap left by the two hidden tools.
    EXPECT_EQ(tools.picTool4.left(), 780);
    EXPECT_FALSE(tools.picTool2.is_visible());
    EXPECT_FALSE(tools.picTool3.is_visible());

    // Back restores the row for the next mode.
    driver.click(tools.picTool4);
    EXPECT_TRUE(tools.picTool2.is_visible());
    EXPECT_EQ(tools.picTool2.left(), 780);
    EXPECT_TRUE(tools.picTool3.is_visible());
    EXPECT_EQ(tools.picTool3.left(), 1530);
    EXPECT_EQ(tools.picTool4.left(), 2310);
}

TEST_F(ModePanelTest, AfterBackTheLastBadgeKeepsItsTipUntilAnotherIsHovered)
{
    FrmMode& mode = frmMode();
    driver.move(mode.picMode1);
    choose_mode(1);
    driver.click(frmSelect().picTool4);

    EXPECT_TRUE(mode.is_visible());
    EXPECT_EQ(mode.left(), 15);
    EXPECT_EQ(mode.top(), 15);
    EXPECT_TRUE(mode.is_enabled());
    EXPECT_EQ(gMode, 0);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(fade_flags(), (std::array<std::int16_t, 4> { 0, 0, 0, 0 }));
    for (int m = 1; m <= 4; ++m) {
        const FrmMode::Badge& b = mode.badge(m - 1);
        // The first frames of the four badges: 1, 10, 19 and 28.
        EXPECT_EQ(b.picture->picture(), pictures::pearl(9 * (m - 1) + 1)) << m;
        EXPECT_TRUE(b.picture->is_visible()) << m;
        EXPECT_TRUE(b.title->is_visible()) << m;
        EXPECT_TRUE(b.description->is_visible()) << m;
    }
    EXPECT_TRUE(mode.lblMode1.is_visible());
    EXPECT_EQ(mode.lblPnk.fore_colour(), ui::colour::Black);
    EXPECT_EQ(mode.lblPnkD.fore_colour(), ui::colour::Black);
    EXPECT_EQ(mode.lblPnkD.caption(), "Construct your own league");
    EXPECT_TRUE(frmBrevolt().imgOrder.is_visible());

    // The hover rule works again, and the next badge clears the last one.
    driver.move(mode.picMode2);
    EXPECT_FALSE(mode.lblMode1.is_visible());
    EXPECT_EQ(mode.lblPnk.fore_colour(), ui::colour::Grey);
    EXPECT_EQ(mode.lblPnkD.caption(), "League Architect");
    EXPECT_TRUE(mode.lblMode2.is_visible());

    // And a mode can be chosen again.
    choose_mode(3);
    EXPECT_EQ(gMode, 3);
    EXPECT_TRUE(frmSelect().is_visible());
}

}
}
