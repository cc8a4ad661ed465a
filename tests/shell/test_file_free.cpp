// While the program waits for the user the file is free: after the start-up
// and after each action of a road through every mode, another program can
// write to the file at once (it takes the write lock without waiting and
// commits). Every list is long, so that no walk of it could end by chance
// before the action returns.

#include "tests/shell/ShellFixture.h"

#include "leaders/FrmAccolade.h"
#include "platform/db/Database.h"
#include "platform/ui/Grid.h"
#include "roster/FrmRoster.h"
#include "shell/Failures.h"
#include "shell/FrmSelect.h"
#include "shell/FrmSide.h"
#include "shell/FrmTeamRoster.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace pk::shell_test {
namespace {

constexpr int kNames = 300;

std::string numbered(const char* word, int i)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s %03d", word, i);
    return text;
}

// Three hundred leagues of one Hawks player each, three hundred coach teams
// in League 000, three hundred players with a line in League 000.
sample::Tables long_lists()
{
    sample::Tables tables;
    for (int i = 0; i < kNames; ++i) {
        tables.brevolt.push_back({ numbered("League", i), "Hawks", numbered("Player", i), { 0, 0, 0, 10, 1, 3 } });
        tables.coach.push_back({ "League 000", numbered("Coach", i), numbered("Player", i), { 0, 0, 0, 10, 1, 3 } });
        tables.player.push_back({ "League 000", "Hawks", numbered("Player", i), { 0, 0, 0, 10, 1, 3 } });
    }
    return tables;
}

class FileFreeTest : public ShellFixture {
protected:
    // Another program writes: with no wait for a lock it begins a write,
    // changes the file's user version and commits. Run in a process of its
    // own, whose locks are its own.
    bool another_program_can_write()
    {
        const std::string path = database_path().string();
        const int version = ++m_writes;
        const pid_t child = ::fork();
        if (child == 0) {
            try {
                auto other = db::Database::open(path);
                other->execute("PRAGMA busy_timeout = 0;");
                other->execute("BEGIN IMMEDIATE;");
                other->execute("PRAGMA user_version = " + std::to_string(version) + ";");
                other->execute("COMMIT;");
                ::_exit(0);
            } catch (...) {
            }
            ::_exit(1);
        }
        int status = -1;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    void press_and_release(ui::Control& target)
    {
        driver.press(target);
        driver.release(target);
    }

    // The first name of a chooser's list, then the chooser's button.
    void choose_first(ui::ComboBox& box, ui::Control& button)
    {
        ASSERT_FALSE(box.items().empty());
        pick(box, box.items().front());
        press_and_release(button);
    }

    // Update Player on the roster's first line, one at bat and one single,
    // ">" and Yes.
    void post_on_first_line()
    {
        ui::Grid& grid = frmRoster().grdRoster;
        driver.click(grid, ui::LeftButton, 0, pktest::cell_point(grid, 0, 1));
        ASSERT_NE(host.open_popup(), nullptr);
        driver.choose_menu("mnuUplayer");
        driver.click(frmRoster().update.lblUAB);
        driver.click(frmRoster().update.lblUH);
        driver.click(frmRoster().update.btnCancel);
        driver.click(frmRoster().btnYes);
    }

    // Back from the roster to the mode panel, ready for the next mode.
    void back_to_the_modes()
    {
        end_run();
        restart();
    }

private:
    int m_writes { 0 };
};

TEST_F(FileFreeTest, AnotherProgramCanWriteWheneverTheProgramWaits)
{
    app.on_handler_error = report_failure;
    start_program(long_lists());

    struct Step {
        const char* name;
        std::function<void()> act;
    };
    const std::vector<Step> road {
        { "start-up", [] { } },
        { "league badge", [&] { choose_mode(1); } },
        { "Load", [&] { press_and_release(frmSelect().picTool1); } },
        { "a league", [&] { choose_first(frmSide().cmbSelect, frmSide().btnStar); } },
        { "a team", [&] { choose_first(frmTeamRoster().cmbSelect, frmTeamRoster().btnStar); } },
        { "a header", [&] { driver.click(frmRoster().header(3)); } },
        { "a posting", [&] { post_on_first_line(); } },
        { "Coach badge", [&] { back_to_the_modes(); choose_mode(2); } },
        { "Load a coach team", [&] {
             press_and_release(frmSelect().picTool1);
             choose_first(frmSide().cmbSelect, frmSide().btnStar);
         } },
        { "its league", [&] { choose_first(frmTeamRoster().cmbSelect, frmTeamRoster().btnStar); } },
        { "a Coach posting", [&] { post_on_first_line(); } },
        { "Player badge", [&] { back_to_the_modes(); choose_mode(3); } },
        { "Load a player", [&] {
             press_and_release(frmSelect().picTool1);
             choose_first(frmSide().cmbSelect, frmSide().btnStar);
         } },
        { "a Player posting", [&] { post_on_first_line(); } },
        { "Remove tool", [&] {
             back_to_the_modes();
             choose_mode(3);
             driver.click(frmSelect().picTool3);
         } },
        { "Remove a player", [&] {
             pick(frmSide().cmbSelect, frmSide().cmbSelect.items().front());
             press_and_release(frmSide().btnStar);
             driver.click(frmSide().btnYes);
         } },
        { "Accolade badge", [&] { back_to_the_modes(); choose_mode(4); } },
        { "Load the leaders", [&] {
             press_and_release(frmSelect().picTool1);
             choose_first(frmSide().cmbSelect, frmSide().btnStar);
         } },
        { "a leaders header", [&] { driver.click(*frmAccolade().headers[3]); } },
    };
    for (const Step& step : road) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_TRUE(another_program_can_write()) << "the file is held after " << step.name;
    }
    EXPECT_EQ(driver.beeps(), 0);
}

}
}
