// The main window: its resize rule, its strips, its menu and picture list,
// closing it, and how a failing handler is reported.

#include "tests/shell/ShellFixture.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Label.h"
#include "resources/Pictures.h"
#include "resources/ResourcePath.h"
#include "shell/Failures.h"
#include "shell/FrmBrevolt.h"
#include "shell/FrmMode.h"

#include <QImage>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace pk::shell_test {
namespace {

using WindowState = ui::Form::WindowState;

class MainWindowTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        start_program(small_tables());
    }
};

// What the window system does, and what the window is afterwards.
struct ResizeCase {
    const char* what;
    std::function<void(FrmBrevolt&)> action;
    WindowState state;
    int width;
    int height;
};

TEST_F(MainWindowTest, ResizeRuleHoldsTheWindowAtItsSize)
{
    FrmBrevolt& main = frmBrevolt();
    const int left = main.left();
    const int top = main.top();
    const ResizeCase cases[] {
        { "maximise", [](FrmBrevolt& w) { w.set_window_state(WindowState::Maximised); }, WindowState::Normal, 9720, 7320 },
        { "drag the right border", [](FrmBrevolt& w) { w.set_width(12000); }, WindowState::Normal, 9720, 7320 },
        { "drag the bottom border", [](FrmBrevolt& w) { w.set_height(5000); }, WindowState::Normal, 9720, 7320 },
        { "drag a corner", [](FrmBrevolt& w) { w.set_bounds(w.left(), w.top(), 4000, 3000); }, WindowState::Normal, 9720, 7320 },
        // Minimised, the window system gives it its icon's size: left alone.
        { "minimise", [](FrmBrevolt& w) { w.set_window_state(WindowState::Minimised); w.set_bounds(w.left(), w.top(), 2400, 480); },
            WindowState::Minimised, 2400, 480 },
        { "restore", [](FrmBrevolt& w) { w.set_window_state(WindowState::Normal); }, WindowState::Normal, 9720, 7320 },
    };
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.action(main);
        EXPECT_EQ(main.window_state(), c.state);
        EXPECT_EQ(main.width(), c.width);
        EXPECT_EQ(main.height(), c.height);
        EXPECT_EQ(main.left(), left);
        EXPECT_EQ(main.top(), top);
    }
}

TEST_F(MainWindowTest, PressOnTheSideStripDoesNothing)
{
    FrmBrevolt& main = frmBrevolt();
    for (ui::Control* target : { static_cast<ui::Control*>(&main.picSideshow), static_cast<ui::Control*>(&main.Image1) }) {
        for (int button : { ui::LeftButton, ui::RightButton, ui::MiddleButton }) {
            SCOPED_TRACE(target->name() + " button " + std::to_string(button));
            driver.click(*target, button);
            EXPECT_EQ(driver.beeps(), 0);
            EXPECT_EQ(gMode, 0);
            EXPECT_TRUE(frmMode().is_visible());
            EXPECT_TRUE(frmMode().is_enabled());
            EXPECT_EQ(main.lblStatus.caption(), "Welcome to Pennantkeeper '96");
            EXPECT_FALSE(app.has_quit());
        }
    }
}

TEST_F(MainWindowTest, ClosingTheMainWindowEndsTheProgram)
{
    driver.move(frmMode().picMode1);
    app.close_requested(frmBrevolt());
    EXPECT_TRUE(app.has_quit());
    EXPECT_TRUE(host.has_quit());
    EXPECT_EQ(host.quit_status(), 0);
}

TEST_F(MainWindowTest, RosterMenuIsHiddenWithItsEntries)
{
    FrmBrevolt& main = frmBrevolt();
    EXPECT_FALSE(main.mnuRoster.is_visible());
    EXPECT_EQ(main.mnuRoster.caption(), "&Roster");
    auto captions = [](const ui::Menu& menu) {
        std::vector<std::string> out;
        for (const ui::Menu* entry : menu.entries())
            out.push_back(entry->caption());
        return out;
    };
    EXPECT_EQ(captions(main.mnuRoster), (std::vector<std::string> { "&Mirtand", "-", "E&xit" }));
    EXPECT_EQ(captions(main.mnuMirtand),
        (std::vector<std::string> { "&Update Player", "-", "&View Player", "-", "&Remove Player" }));
}

// Forty pictures, each its own: 1 to 36 the 80 x 80 badge frames, each
// badge's nine frames paler one by one, 37 to 40 the 84 x 14 button faces.
TEST_F(MainWindowTest, PictureListHoldsTheFortyPicturesByNumber)
{
    const ui::ImageList& pearls = frmBrevolt().imgListPearl;
    ASSERT_EQ(pearls.count(), 40);
    std::set<std::string> keys;
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE(n);
        const ui::Picture picture = pearls.picture(n);
        EXPECT_TRUE(keys.insert(picture.key).second) << "a picture listed twice";
        const bool badge = n <= 36;
        EXPECT_EQ(picture.width_px, badge ? 80 : 84);
        EXPECT_EQ(picture.height_px, badge ? 80 : 14);
    }
    const auto mean_luminance = [](const ui::Picture& picture) {
        const QImage image(pictures::resource_path(picture));
        double sum = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                sum += 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
            }
        }
        return image.isNull() ? -1.0 : sum / (image.width() * image.height());
    };
    for (int mode = 1; mode <= 4; ++mode) {
        double before = -1.0;
        for (int frame = 1; frame <= 9; ++frame) {
            const double now = mean_luminance(pearls.picture(9 * (mode - 1) + frame));
            EXPECT_GT(now, before) << "mode " << mode << " frame " << frame << " is not paler than the one before";
            before = now;
        }
    }
}

// A panel of its own for the failure report: a help line, a button whose
// handler reaches a table the file does not hold.
class FailurePanel final : public ui::Form {
public:
    explicit FailurePanel(bool with_help)
        : ui::Form("frmFailure", Style::Splash)
    {
        if (with_help)
            add<ui::Label>("lblHelp").set_caption("Ready");
        button.set_bounds(0, 0, 600, 300);
        button.on_click = [] {
            auto database = db::Database::open(kDatabaseFile);
            database->open_query("SELECT * FROM SCHEDULE;");
        };
        set_bounds(0, 0, 3000, 2000);
        show();
    }
    ui::Label& button { add<ui::Label>("lblFail") };
};

TEST_F(MainWindowTest, FailingHandlerBeepsAndTellsTheHelpLine)
{
    app.on_handler_error = report_failure;
    {
        FailurePanel panel(true);
        driver.click(panel.button);
        EXPECT_EQ(driver.beeps(), 1);
        const std::string help = dynamic_cast<ui::Label&>(*panel.find("lblHelp")).caption();
        EXPECT_EQ(help.rfind("The database refused: ", 0), 0u) << help;
        EXPECT_NE(help.find("SCHEDULE"), std::string::npos) << "the engine's message: " << help;
    }
    {
        // Without a help line of its own, the main window's status line.
        FailurePanel panel(false);
        driver.click(panel.button);
        EXPECT_EQ(driver.beeps(), 2);
        const std::string status = frmBrevolt().lblStatus.caption();
        EXPECT_EQ(status.rfind("The database refused: ", 0), 0u) << status;
        EXPECT_NE(status.find("SCHEDULE"), std::string::npos) << status;
    }
    // The program goes on.
    driver.move(frmMode().picMode3);
    EXPECT_EQ(frmBrevolt().lblStatus.caption(), "Selecting this button will enable Player Mode");
}

}
}
