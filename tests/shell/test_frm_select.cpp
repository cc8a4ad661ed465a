// The tool panel: its paint by mode, the hover rule and its memo, Load and
// Remove filling and opening the chooser, Create's beep and Back.

#include "tests/shell/ShellFixture.h"

#include "platform/db/Database.h"
#include "resources/Pictures.h"
#include "shell/Failures.h"
#include "shell/FrmBrevolt.h"
#include "shell/FrmSelect.h"
#include "shell/FrmSide.h"
#include "shell/FrmTeamRoster.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace pk::shell_test {
namespace {

// Checks the tool panel and the chooser it fills. A press on Load or Remove sets gTool and puts a
// title, button text, prompt and list of names for the current gMode into frmSide; the release
// then opens the chooser and the tool panel stays disabled until Cancel. Load lists names held in
// memory since the last read, while Remove reads the database file again and so also renews what
// Load lists next. Tests that change the file do so after start_program, which makes that
// difference visible.
class ToolPanelTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        start_program(small_tables());
    }

    // The chooser hands the tool panel back, as its Cancel does.
    void cancel_chooser() { driver.click(frmSide().btnCancel); }

    // The chooser's entries in list order, so comparisons with it check order as well as content.
    Names listed() const { return frmSide().cmbSelect.items(); }
};

TEST_F(ToolPanelTest, PaintShowsTheChosenModeAndHidesTheOrderIcon)
{
    struct Row {
        int mode;
        int picture;
        const char* name;
    };
    // The badge shown is the first of the mode's nine frames, 9 * (mode - 1) + 1: mode 3 gives 19.
    for (const Row& row : { Row { 1, 1, "Pennantkeeper" }, Row { 2, 10, "Coach" }, Row { 3, 19, "Player" }, Row { 4, 28, "Accolade" } }) {
        SCOPED_TRACE(row.name);
        restart();
        choose_mode(row.mode);
        FrmSelect& tools = frmSelect();
        EXPECT_TRUE(tools.picMode.is_visible());
        EXPECT_EQ(tools.picMode.picture(), pictures::pearl(row.picture));
        EXPECT_EQ(tools.lblMode.caption(), row.name);
        EXPECT_EQ(tools.lblModeD.caption(), "Please select tool from below");
        EXPECT_FALSE(frmBrevolt().imgOrder.is_visible());
        EXPECT_FALSE(frmBrevolt().lblOrder.is_visible());
    }
    // Back shows the icon again and hides the badge.
    driver.click(frmSelect().picTool4);
    EXPECT_TRUE(frmBrevolt().imgOrder.is_visible());
    EXPECT_FALSE(frmSelect().picMode.is_visible());
    EXPECT_FALSE(frmSelect().is_visible());
}

TEST_F(ToolPanelTest, HoverShowsTheToolsTipUntilAnotherToolIsHovered)
{
    choose_mode(1);
    FrmSelect& tools = frmSelect();
    struct Row {
        const char* marker;
        const char* status;
    };
    const Row rows[FrmSelect::kToolCount] {
        { "LOAD LEAGUE", "Selecting this tool will allow you to load" },
        { "Create League", "Selecting this tool will allow you to create" },
        { "Delete League", "Selecting this tool will allow you to remove" },
        { "Cancel", "Selecting this tool will allow you to back-up" },
    };
    const char* tips[FrmSelect::kToolCount] { " Load ", " Create ", " Remove ", " Back " };
    EXPECT_EQ(tools.lblHeader.caption(), "Label1");
    // The header is not on show; its caption serves here as a marker of the tool hovered last.
    EXPECT_FALSE(tools.lblHeader.is_visible());
    // No tool comes twice in a row, because hovering the tool hovered last does nothing. Starting
    // with 1 also moves both up and down the row.
    for (int hovered : { 1, 0, 3, 2 }) {
        SCOPED_TRACE(rows[hovered].marker);
        driver.move(*tools.tool(hovered).picture);
        driver.move(tools, 0, 0, ui::Point { 1500, 4000 }); // off the tool: the tip stays
        for (int i = 0; i < FrmSelect::kToolCount; ++i) {
            EXPECT_EQ(tools.tool(i).tip->is_visible(), i == hovered) << i;
            EXPECT_EQ(tools.tool(i).tip->caption(), tips[i]);
        }
        EXPECT_EQ(tools.lblHeader.caption(), rows[hovered].marker);
        EXPECT_EQ(frmBrevolt().lblStatus.caption(), rows[hovered].status);
    }
}

// The memo outlives the panel: the tool hovered last does nothing, even after
// Back and a new mode.
TEST_F(ToolPanelTest, HoverMemoSurvivesHidingThePanel)
{
    choose_mode(1);
    driver.move(frmSelect().picTool1);
    driver.click(frmSelect().picTool4);
    // Writes another status text, so that a second reaction to picTool1 would be seen.
    driver.move(frmMode().picMode2);
    choose_mode(2);
    driver.move(frmSelect().picTool1);
    // Still the badge's text: the panel remembered picTool1 from before Back and ignored the
    // hover. The tip from that first hover is showing all the same.
    EXPECT_EQ(frmBrevolt().lblStatus.caption(), "Selecting this button will enable Coach Mode");
    EXPECT_TRUE(frmSelect().lblLoad.is_visible());
}

// What Load and Remove put into the chooser, by mode.
struct FillCase {
    int mode;
    int tool; // 1 Load, 3 Remove
    const char* title;
    const char* button;
    const char* prompt;
    Names names;
};

// GoogleTest finds this by argument lookup when it prints a parameter, so it must stay in the
// namespace of FillCase. Without it a failure would show the struct as raw bytes.
void PrintTo(const FillCase& c, std::ostream* out)
{
    *out << (c.tool == 1 ? "Load" : "Remove") << " in mode " << c.mode;
}

class ToolFillTest : public ToolPanelTest, public ::testing::WithParamInterface<FillCase> { };

TEST_P(ToolFillTest, FillsTheChooserForTheModeAndTool)
{
    const FillCase& c = GetParam();
    choose_mode(c.mode);
    FrmSelect& tools = frmSelect();
    ui::PictureBox& tool = c.tool == 1 ? tools.picTool1 : tools.picTool3;
    // A leftover entry that the press has to clear; if the fill merely appended, the comparison of
    // the whole list would fail.
    frmSide().cmbSelect.add_item("left from before");
    driver.press(tool);

    EXPECT_EQ(gTool, c.tool);
    FrmSide& side = frmSide();
    EXPECT_EQ(side.lblZero.caption(), c.title);
    EXPECT_EQ(side.btnStar.caption(), c.button);
    EXPECT_EQ(side.lblOne.caption(), c.prompt);
    EXPECT_EQ(listed(), c.names);
    EXPECT_FALSE(side.is_visible()) << "the press fills, it does not open";
}

// In mode 1 Remove offers Coaches League but Load does not, and mode 4 loads the same leagues as
// mode 1. Mode 4 has no Remove row because its panel hides that tool.
INSTANTIATE_TEST_SUITE_P(ModesAndTools, ToolFillTest,
    ::testing::Values(
        FillCase { 1, 1, "LOAD LEAGUE", "Load", "Please select League...", { "Tellumvale League", "Zephyr League" } },
        FillCase { 2, 1, "LOAD TEAM", "Load", "Please Select Team...", { "Night Owls", "Tellumvale Software" } },
        FillCase { 3, 1, "LOAD PLAYER", "Load", "Please Select Player...", { "Joe Example", "Mo O'Neil" } },
        FillCase { 4, 1, "LOAD LEAGUE", "Load", "Please select League...", { "Tellumvale League", "Zephyr League" } },
        FillCase { 1, 3, "Remove League", "Remove", "Please select League...",
            { "Coaches League", "Tellumvale League", "Zephyr League" } },
        FillCase { 2, 3, "Remove Team", "Remove", "Please select Team...", { "Night Owls", "Tellumvale Software" } },
        FillCase { 3, 3, "Remove Player", "Remove", "Please select Player...", { "Joe Example", "Mo O'Neil" } }),
    [](const ::testing::TestParamInfo<FillCase>& info) {
        // Tool and mode together make each name unique, such as RemoveInMode2.
        return std::string(info.param.tool == 1 ? "Load" : "Remove") + "InMode" + std::to_string(info.param.mode);
    });

TEST_F(ToolPanelTest, LoadFillsOnThePressAndOpensOnTheReleaseOfAnyButton)
{
    for (int button : { ui::LeftButton, ui::RightButton, ui::MiddleButton }) {
        SCOPED_TRACE(button);
        restart();
        choose_mode(1);
        FrmSelect& tools = frmSelect();
        driver.press(tools.picTool1, button);
        // Load disables the panel at the press, before the chooser is open.
        EXPECT_FALSE(tools.is_enabled());
        EXPECT_EQ(listed(), (Names { "Tellumvale League", "Zephyr League" }));
        EXPECT_FALSE(frmSide().is_visible());

        driver.release(tools.picTool1, button);
        FrmSide& side = frmSide();
        EXPECT_TRUE(side.is_visible());
        EXPECT_TRUE(side.is_enabled());
        EXPECT_EQ(side.left(), 105);
        EXPECT_EQ(side.top(), 1725);
        // The tool panel stays disabled under the open chooser.
        driver.click(tools.picTool4);
        EXPECT_TRUE(tools.is_visible());
    }
}

TEST_F(ToolPanelTest, RemoveRefillsOnAnyPressButOpensOnlyOnALeftClick)
{
    choose_mode(2);
    FrmSelect& tools = frmSelect();
    for (int button : { ui::RightButton, ui::MiddleButton }) {
        SCOPED_TRACE(button);
        // Emptied on each pass so the names found below come from this press and not from the one
        // before.
        frmSide().cmbSelect.clear();
        driver.click(tools.picTool3, button);
        EXPECT_EQ(gTool, 3);
        EXPECT_EQ(frmSide().lblZero.caption(), "Remove Team");
        EXPECT_EQ(listed(), (Names { "Night Owls", "Tellumvale Software" }));
        EXPECT_FALSE(frmSide().is_visible());
        // A press of Remove with another button leaves the panel usable, unlike Load, which any
        // button opens.
        EXPECT_TRUE(tools.is_enabled());
    }
    // The left button is the default for click, and it alone opens the chooser here.
    driver.click(tools.picTool3);
    EXPECT_TRUE(frmSide().is_visible());
    EXPECT_EQ(frmSide().left(), 105);
    EXPECT_EQ(frmSide().top(), 1725);
    EXPECT_FALSE(tools.is_enabled());
}

TEST_F(ToolPanelTest, ATipActsAsItsTool)
{
    choose_mode(1);
    FrmSelect& tools = frmSelect();

    // Hovering the tool brings up its tip, which is then the control that gets the click.
    driver.move(tools.picTool2);
    driver.click(tools.lblCreate);
    EXPECT_EQ(driver.beeps(), 1);

    driver.move(tools.picTool3);
    driver.press(tools.lblDelete, ui::RightButton);
    EXPECT_EQ(gTool, 3);
    EXPECT_EQ(frmSide().lblZero.caption(), "Remove League");
    // The right press has filled the chooser, but its release must not open it; the left click
    // that follows does.
    driver.release(tools.lblDelete, ui::RightButton);
    EXPECT_FALSE(frmSide().is_visible());
    driver.click(tools.lblDelete);
    EXPECT_TRUE(frmSide().is_visible());
    // Cancel enables the tool panel again, which the next steps need.
    cancel_chooser();
    ASSERT_TRUE(tools.is_enabled());

    driver.move(tools.picTool1);
    // On Load's tip the right button goes all the way: the press fills and disables, the release
    // opens.
    driver.press(tools.lblLoad, ui::RightButton);
    EXPECT_EQ(gTool, 1);
    EXPECT_EQ(frmSide().lblZero.caption(), "LOAD LEAGUE");
    EXPECT_FALSE(tools.is_enabled());
    driver.release(tools.lblLoad, ui::RightButton);
    EXPECT_TRUE(frmSide().is_visible());
    cancel_chooser();
    ASSERT_TRUE(tools.is_enabled());

    driver.move(tools.picTool4);
    driver.click(tools.lblCancel);
    EXPECT_FALSE(tools.is_visible());
    EXPECT_TRUE(frmMode().is_visible());
}

TEST_F(ToolPanelTest, CreateOnlyBeeps)
{
    choose_mode(1);
    FrmSelect& tools = frmSelect();
    driver.click(tools.picTool2);
    driver.click(tools.picTool2, ui::RightButton);
    EXPECT_EQ(driver.beeps(), 1) << "Create reacts to a left click only";
    // Create leaves gTool at 0, so it does not count as a chosen tool.
    EXPECT_EQ(gTool, 0);
    EXPECT_TRUE(tools.is_enabled());
    EXPECT_FALSE(forms::is_loaded<FrmSide>() && frmSide().is_visible());
}

// Remove reads the file at the press; Load lists what was read last.
TEST_F(ToolPanelTest, RemoveReadsTheFileAfreshWhileLoadListsTheSnapshot)
{
    {
        // The program has already read its lists, so this edit reaches the file but not the names
        // in memory. The block ends the handle's scope before the panel is used.
        auto database = db::Database::open(database_path().string());
        database->execute("INSERT INTO BREVOLT (LEAGUENAME, TEAMNAME, PLAYERNAME) VALUES (?, ?, ?);",
            { std::string("Aurora League"), std::string("Comets"), std::string("xxx") });
        database->execute("DELETE FROM BREVOLT WHERE LEAGUENAME = ?;", { std::string("Zephyr League") });
    }
    choose_mode(1);
    FrmSelect& tools = frmSelect();
    driver.click(tools.picTool1);
    // Zephyr League is gone from the file and Aurora League is in it, yet Load still shows the
    // older names.
    EXPECT_EQ(listed(), (Names { "Tellumvale League", "Zephyr League" }));
    cancel_chooser();

    // A right press reads and fills without opening the chooser.
    driver.press(tools.picTool3, ui::RightButton);
    // The press has read the file: Aurora League is in, Zephyr League is out, and Coaches League
    // appears as Remove lists it too.
    EXPECT_EQ(listed(), (Names { "Aurora League", "Coaches League", "Tellumvale League" }));
    driver.release(tools.picTool3, ui::RightButton);

    // Load now lists the lists the Remove press read.
    driver.click(tools.picTool1);
    EXPECT_EQ(listed(), (Names { "Aurora League", "Tellumvale League" }));
}

TEST_F(ToolPanelTest, AccoladeLoadAlsoEmptiesTheTeamChooser)
{
    // A marker entry that tells whether a press emptied this other chooser.
    frmTeamRoster().cmbSelect.add_item("Hawks");
    choose_mode(1);
    driver.press(frmSelect().picTool1);
    EXPECT_EQ(frmTeamRoster().cmbSelect.list_count(), 1) << "only the Accolade load empties it";
    driver.release(frmSelect().picTool1);
    // The tool panel is disabled while the chooser is open, so Cancel must come before Back.
    cancel_chooser();
    driver.click(frmSelect().picTool4);

    choose_mode(4);
    driver.press(frmSelect().picTool1);
    EXPECT_EQ(frmTeamRoster().cmbSelect.list_count(), 0);
}

// Rows another program added without a name (NULL, and empty) in the column
// the mode's list names: the tool panel lists every other name but never an
// empty one, on Remove and on the Load after it.
TEST_F(ToolPanelTest, ARowWithoutANameIsNotListed)
{
    struct Case {
        int mode;
        const char* table;
        const char* column;
        Names removed;
        Names loaded;
    };
    const Case cases[] {
        { 1, "BREVOLT", "LEAGUENAME", { "Coaches League", "Tellumvale League", "Zephyr League" },
            { "Tellumvale League", "Zephyr League" } },
        { 2, "COACH", "TEAMNAME", { "Night Owls", "Tellumvale Software" }, { "Night Owls", "Tellumvale Software" } },
        { 3, "PLAYER", "PLAYERNAME", { "Joe Example", "Mo O'Neil" }, { "Joe Example", "Mo O'Neil" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        {
            auto database = db::Database::open(database_path().string());
            for (const char* value : { "NULL", "''" }) {
                // Table and column names cannot be bound as SQL parameters, hence the joined text.
                // The row goes in with "-" in all three columns, so the update below blanks just
                // the one the mode lists.
                database->execute(std::string("INSERT INTO ") + c.table + " (LEAGUENAME, TEAMNAME, PLAYERNAME) VALUES ('-', '-', '-');");
                // last_insert_rowid() belongs to the connection, so the insert and this update
                // must run on the same open database.
                database->execute(std::string("UPDATE ") + c.table + " SET " + c.column + " = " + value
                    + " WHERE rowid = last_insert_rowid();");
            }
        }
        choose_mode(c.mode);
        FrmSelect& tools = frmSelect();
        // Remove goes first because its press reads the new rows into memory; a Load before it
        // would not have met them.
        driver.press(tools.picTool3);
        EXPECT_EQ(listed(), c.removed);
        driver.release(tools.picTool3);
        cancel_chooser();
        driver.click(tools.picTool1);
        EXPECT_EQ(listed(), c.loaded);
        cancel_chooser();
        // Back returns to the mode panel so the next case can choose its mode in the same run.
        driver.click(tools.picTool4);
    }
}

TEST_F(ToolPanelTest, AnEmptyListLeavesTheChooserEmptyAndItStillOpens)
{
    {
        auto database = db::Database::open(database_path().string());
        // With no players left, the read at the press succeeds and yields an empty list, which is
        // not treated as a failure.
        database->execute("DELETE FROM PLAYER;");
    }
    choose_mode(3);
    driver.press(frmSelect().picTool3);
    driver.release(frmSelect().picTool3);
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(frmSide().is_visible());
}

// Remove cannot read the file: a refusal, and the chooser, still holding the
// Load's fill, does not open under Remove's name.
TEST_F(ToolPanelTest, RemoveThatCannotReadTheFileIsRefused)
{
    // Errors thrown by a handler now go to report_failure, so the failed press comes back as a
    // refusal and the test can carry on.
    app.on_handler_error = report_failure;
    choose_mode(1);
    FrmSelect& tools = frmSelect();
    // Load fills the chooser first, so there is something on it that Remove could wrongly open
    // with.
    driver.click(tools.picTool1);
    cancel_chooser();
    std::filesystem::remove(database_path());

    driver.click(tools.picTool3);
    EXPECT_EQ(driver.beeps(), 1);
    EXPECT_FALSE(frmSide().is_visible());
    EXPECT_TRUE(tools.is_enabled());
    // gTool and the title are still Load's: the failed read changed neither of them.
    EXPECT_EQ(gTool, 1);
    EXPECT_EQ(frmSide().lblZero.caption(), "LOAD LEAGUE");
    // SQLite can create a missing file when it opens one, so this checks that the press left no
    // new database behind.
    EXPECT_FALSE(std::filesystem::exists(database_path()));

    // The program goes on: Load still lists what was read last.
    driver.click(tools.picTool1);
    EXPECT_TRUE(frmSide().is_visible());
    EXPECT_EQ(listed(), (Names { "Tellumvale League", "Zephyr League" }));
}

}
}
