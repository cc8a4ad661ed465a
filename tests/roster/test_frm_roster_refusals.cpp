// The roster's actions when the database file can no longer be opened (gone,
// or held by another program): a beep and the engine's word on the help
// line, nothing half-written, and always a way on for the user.

#include "tests/roster/RosterActionFixture.h"

#include "platform/db/Database.h"
#include "platform/ui/ComboBox.h"
#include "roster/FrmTools.h"
#include "shell/Failures.h"
#include "shell/FrmTeamRoster.h"

#include <filesystem>
#include <string>

namespace pk::roster_test {
namespace {

class RosterRefusalTest : public RosterActionFixture {
protected:
    void SetUp() override
    {
        RosterActionFixture::SetUp();
        open_main_window({ .brevolt = {
                               { "Alpha League", "Hawks", "Al", { 300, 300, 300, 10, 0, 3 } },
                               { "Alpha League", "Hawks", "Bo", { 200, 200, 200, 10, 0, 2 } },
                           } });
        app.on_handler_error = report_failure;
        load(1, "Alpha League", "Hawks");
    }

    void lose_the_file() { std::filesystem::remove(database_path()); }

    static bool chooser_usable()
    {
        FrmTeamRoster& c = frmTeamRoster();
        return c.is_shown() && c.is_enabled() && c.cmbSelect.is_enabled() && c.btnStar.is_enabled() && c.btnCancel.is_enabled();
    }
};

TEST_F(RosterRefusalTest, DoneAndChangeStillGiveTheChooserBack)
{
    for (bool tools : { false, true }) {
        SCOPED_TRACE(tools ? "tools' Change" : "Done");
        if (tools)
            driver.click(frmRoster().lblTools);
        lose_the_file();
        const int beeps = driver.beeps();
        if (tools)
            driver.click(frmTools().picT3, ui::LeftButton, 0, ui::Point { 300, 30 });
        else
            driver.click(frmRoster().picDone, ui::LeftButton, 0, ui::Point { 900, 100 });
        EXPECT_EQ(driver.beeps(), beeps + 1);
        EXPECT_FALSE(frmRoster().is_visible());
        EXPECT_TRUE(chooser_usable());
        EXPECT_EQ(frmTeamRoster().cmbSelect.list_count(), 1);
        open_main_window({ .brevolt = { { "Alpha League", "Hawks", "Al" } } });
        load(1, "Alpha League", "Hawks");
    }
}

TEST_F(RosterRefusalTest, ARefusedPostingLeavesTheQuestionOpenAndNoGetsOut)
{
    act(0, "mnuUplayer");
    driver.click(frmRoster().update.lblUAB);
    driver.click(frmRoster().update.btnCancel);
    const auto before = rows("BREVOLT");
    lose_the_file();
    const int beeps = driver.beeps();
    driver.click(frmRoster().btnYes);
    EXPECT_EQ(driver.beeps(), beeps + 1);
    EXPECT_NE(frmRoster().lblHelp.caption().find("The database refused: "), std::string::npos);
    EXPECT_TRUE(frmRoster().picSure.is_shown());

    driver.click(frmRoster().btnNo);
    EXPECT_FALSE(frmRoster().picSure.is_visible());
    EXPECT_TRUE(frmRoster().grdRoster.is_shown());
    EXPECT_TRUE(frmRoster().grdRoster.is_enabled());
}

// Once the engine takes the posting it refused, the help line no longer
// says it refused.
TEST_F(RosterRefusalTest, APostingThatGoesThroughAfterARefusalClearsIt)
{
    const auto file = db::Database::open(database_path().string());
    file->execute("CREATE TRIGGER no_updates BEFORE UPDATE ON BREVOLT BEGIN SELECT RAISE(ABORT, 'not now'); END;");
    act(0, "mnuUplayer");
    driver.click(frmRoster().update.lblUAB);
    driver.click(frmRoster().update.btnCancel);
    driver.click(frmRoster().btnYes);
    ASSERT_EQ(frmRoster().lblHelp.caption(), "The database refused: not now");
    ASSERT_TRUE(frmRoster().picSure.is_shown());

    file->execute("DROP TRIGGER no_updates;");
    driver.click(frmRoster().btnYes);
    EXPECT_EQ(rows("BREVOLT")[0].number(sample::kAB), 11);
    EXPECT_EQ(frmRoster().lblHelp.caption(), "");
    EXPECT_FALSE(frmRoster().picSure.is_visible());
}

// Another program reading the file lets the posting write its change but
// not end it: the engine refuses the commit. The question stays with the
// batch entered, the grid stays as the question left it, and Yes posts the
// batch once the reader has let go.
TEST_F(RosterRefusalTest, APostingWhoseCommitIsRefusedCanBeAskedAgain)
{
    act(0, "mnuUplayer");
    driver.click(frmRoster().update.lblUAB);
    driver.click(frmRoster().update.btnCancel);
    const auto before = raw_rows("BREVOLT");
    {
        const auto reader = db::Database::open(database_path().string());
        reader->execute("BEGIN;");
        reader->open_query("SELECT count(*) FROM BREVOLT;");
        const int beeps = driver.beeps();
        driver.click(frmRoster().btnYes);
        EXPECT_EQ(driver.beeps(), beeps + 1);
        EXPECT_NE(frmRoster().lblHelp.caption().find("The database refused: "), std::string::npos);
        EXPECT_TRUE(frmRoster().picSure.is_shown());
        EXPECT_EQ(frmRoster().update.lblUAB.caption(), "1");
        reader->execute("COMMIT;");
    }
    EXPECT_EQ(raw_rows("BREVOLT"), before);

    driver.click(frmRoster().btnYes);
    EXPECT_EQ(rows("BREVOLT")[0].number(sample::kAB), 11);
    EXPECT_EQ(rows("BREVOLT")[1].number(sample::kAB), 10);
    EXPECT_FALSE(frmRoster().picSure.is_visible());
    EXPECT_TRUE(frmRoster().grdRoster.is_shown());
    EXPECT_EQ(frmRoster().grdRoster.height(), 2520);
}

TEST_F(RosterRefusalTest, ARefusedRemovalKeepsTheRoster)
{
    lose_the_file();
    const int beeps = driver.beeps();
    act(0, "mnuRplayer");
    EXPECT_EQ(driver.beeps(), beeps + 1);
    EXPECT_NE(frmRoster().lblHelp.caption().find("The database refused: "), std::string::npos);
    EXPECT_EQ(column(1), (Names { "Al", "Bo" }));
}

}
}
