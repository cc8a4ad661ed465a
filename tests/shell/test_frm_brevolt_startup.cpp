// The start of the program: the splash, its timer, and the main window's
// start-up, which places every panel and reads the chooser lists.

#include "tests/shell/ShellFixture.h"

#include "leaders/FrmAccolade.h"
#include "roster/FrmRoster.h"
#include "shell/FrmBrevolt.h"
#include "shell/FrmMode.h"
#include "shell/FrmOrder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace pk::shell_test {
namespace {

class StartupTest : public ShellFixture { };

TEST_F(StartupTest, SplashCentredThenMainWindowAfter750MsAndNotBefore)
{
    write_database(small_tables());
    FrmCover& cover = frmCover();
    cover.show();
    const ui::Size screen = host.screen_size();
    EXPECT_EQ(cover.left(), (screen.width - 6345) / 2);
    EXPECT_EQ(cover.top(), (screen.height - 3885) / 2);
    EXPECT_EQ(cover.width(), 6345);
    EXPECT_EQ(cover.height(), 3885);
    EXPECT_EQ(cover.Label3.caption(), "32BIT WINDOWS 95");
    EXPECT_EQ(cover.lblVersion.caption(), "Version 1.1");

    driver.advance(749);
    EXPECT_TRUE(forms::is_loaded<FrmCover>());
    EXPECT_TRUE(cover.is_visible());
    EXPECT_FALSE(forms::is_loaded<FrmBrevolt>() && frmBrevolt().is_visible());
    EXPECT_EQ(rsLeagueNames, nullptr) << "the start-up must not have run yet";

    driver.advance(1);
    EXPECT_FALSE(forms::is_loaded<FrmCover>()) << "the splash is destroyed once the main window is up";
    ASSERT_TRUE(forms::is_loaded<FrmBrevolt>());
    EXPECT_TRUE(frmBrevolt().is_visible());

    // The splash is never made again by the running program.
    driver.advance(5000);
    EXPECT_FALSE(forms::is_loaded<FrmCover>());
}

TEST_F(StartupTest, MainWindowStartUpPlacesEveryPanel)
{
    host.set_short_date("4/1/96");
    start_program(small_tables());

    FrmBrevolt& main = frmBrevolt();
    const ui::Size screen = host.screen_size();
    // Centred by its created size, then held at its fixed size from there.
    EXPECT_EQ(main.left(), (screen.width - 9600) / 2);
    EXPECT_EQ(main.top(), (screen.height - 6930) / 2);
    EXPECT_EQ(main.width(), 9720);
    EXPECT_EQ(main.height(), 7320);
    EXPECT_EQ(main.caption(), "Pennantkeeper '96 ");
    EXPECT_FALSE(main.mnuRoster.is_visible());
    EXPECT_EQ(main.lblStatus.caption(), "Welcome to Pennantkeeper '96");
    EXPECT_EQ(main.lblDate.caption(), "4/1/96");
    EXPECT_TRUE(main.imgOrder.is_visible());
    EXPECT_FALSE(main.lblOrder.is_visible());

    struct Placement {
        const char* name;
        ui::Form* panel;
        int left;
        int top;
        bool shown;
    };
    const Placement placements[] {
        { "order panel", &frmOrder(), 105, 1200, false },
        { "mode panel", &frmMode(), 15, 15, true },
        { "roster window", &frmRoster(), 3065, 45, false },
        { "leaders view", &frmAccolade(), 3065, 90, false },
    };
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.panel->left(), p.left);
        EXPECT_EQ(p.panel->top(), p.top);
        EXPECT_EQ(p.panel->is_visible(), p.shown);
    }
    // The mode panel has painted, and so takes the mouse.
    EXPECT_TRUE(frmMode().is_enabled());
    EXPECT_EQ(gMode, 0);
    EXPECT_EQ(gTableName, "BREVOLT");

    // OPENLISTS read the three lists.
    ASSERT_NE(rsLeagueNames, nullptr);
    ASSERT_NE(rsCoachTeams, nullptr);
    ASSERT_NE(rsPlayerNames, nullptr);
    EXPECT_EQ(rsLeagueNames->record_count(), 3);
    EXPECT_EQ(rsCoachTeams->record_count(), 3);
    EXPECT_EQ(rsPlayerNames->record_count(), 3);
}

TEST_F(StartupTest, DateIsThatOfTheStart)
{
    host.set_short_date("12/31/96");
    start_program(small_tables());
    host.set_short_date("1/1/97");
    driver.advance(24 * 60 * 60 * 1000);
    driver.move(frmMode().picMode2);
    EXPECT_EQ(frmBrevolt().lblDate.caption(), "12/31/96");
}

// OPENLISTS is the first step: when it fails, nothing else of the start-up
// has happened, the splash's timer stops and the program is told once.
TEST_F(StartupTest, StartUpThatCannotReadTheFileStopsBeforeItsFirstStep)
{
    std::vector<std::string> failures;
    FrmCover& cover = frmCover();
    cover.on_start_failure = [&](const std::exception& e) { failures.push_back(e.what()); };
    cover.show();

    driver.advance(750);
    driver.advance(3000);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_FALSE(frmBrevolt().is_visible());
    EXPECT_FALSE(forms::is_loaded<FrmOrder>());
    EXPECT_FALSE(forms::is_loaded<FrmMode>());
    EXPECT_EQ(gTableName, "");
    EXPECT_FALSE(std::filesystem::exists(database_path())) << "the program never creates the file";
}

}
}
