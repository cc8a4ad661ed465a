// The load and remove chooser: what every action does first, the four loads
// and their refusals, the protected sample names, "Are you sure?" with Yes and
// No, the deletions and the lists read again, the game-minimum counter, and
// the locked states beside the roster window and the leaders view.

#include "tests/shell/ChooserFixture.h"

#include "platform/db/Database.h"
#include "shell/FrmBrevolt.h"

#include <algorithm>
#include <string>
#include <vector>

namespace pk::shell_test {
namespace {

// Each test drives the chooser with simulated clicks and keys, then checks the windows, the
// globals, the beep count and the rows left in the file. The usual path is open_chooser with a
// mode and a tool (1 loads, 3 removes), a name put in the box, and a click on btnStar, a double
// click or Enter. Modes 1 to 3 work on leagues, coach teams and players, and mode 4 loads the
// leaders. A removal takes a second step, since nothing is deleted until btnYes answers the
// question. Tests that loop over cases call restart(tables()) for each row, so a deletion or a
// changed global does not reach the next case.
class ChooserTest : public ChooserFixture { };

// The ways the user starts the action.
enum class Trigger { Button, DoubleClick, Enter };

// Stale rates and a stray team entry are planted first, so the reset shows up as a change. The
// refused rows prove that the reset comes before the checks on the name. Successful loads in modes
// 1 and 2 are left out because they fill the team chooser again, and its list would then not be
// empty.
TEST_F(ChooserTest, EveryActionFirstResetsTheTeamRatesAndEmptiesTheTeamChooser)
{
    struct Row {
        int mode;
        int tool;
        const char* text;
        Trigger trigger;
        int beeps;
    };
    const Row cases[] {
        { 1, 1, "", Trigger::Button, 1 },                    // refused: no text
        { 2, 3, "", Trigger::Enter, 1 },                     // refused: no text
        { 1, 3, "Tellumvale League", Trigger::Button, 1 },   // refused: protected
        { 1, 1, "Nowhere League", Trigger::Enter, 1 },       // refused: no such league
        { 2, 3, "Night Owls", Trigger::DoubleClick, 0 },     // asks
        { 3, 1, "Joe Example", Trigger::DoubleClick, 0 },    // roster, no team rates
        { 3, 1, "Nobody", Trigger::Enter, 0 },               // empty roster
        { 4, 1, "Harbor League", Trigger::Enter, 0 },        // leaders
    };
    for (const Row& row : cases) {
        SCOPED_TRACE(std::string(row.text) + " in mode " + std::to_string(row.mode));
        restart(tables());
        open_chooser(row.mode, row.tool);
        // The stale values are planted after open_chooser, so opening the window cannot be what
        // clears them and only the action itself can.
        set_team_rates("1.234");
        frmTeamRoster().cmbSelect.add_item("left from before");
        const int before = driver.beeps();

        switch (row.trigger) {
        case Trigger::Button:
            type_into(frmSide().cmbSelect, row.text);
            driver.click(frmSide().btnStar);
            break;
        case Trigger::DoubleClick:
            double_pick(frmSide().cmbSelect, row.text);
            break;
        case Trigger::Enter:
            type_into(frmSide().cmbSelect, row.text);
            driver.key(ui::key::Return);
            break;
        }

        EXPECT_EQ(team_rates(), (Names { ".000", ".000", ".000" }));
        EXPECT_EQ(frmTeamRoster().cmbSelect.list_count(), 0);
        EXPECT_EQ(driver.beeps() - before, row.beeps);
        // The pointer is checked on every row, so a refusal that returned early and left the
        // hourglass showing would fail here.
        EXPECT_EQ(frmSide().mouse_pointer(), ui::MousePointer::Arrow);
    }
}

// The typed name is one that loads, so a key wrongly taken as Enter would hide this window and
// show the team chooser.
TEST_F(ChooserTest, OtherKeysReleasedInTheBoxDoNothing)
{
    open_chooser(1, 1);
    type_into(frmSide().cmbSelect, "Harbor League");
    driver.key(ui::key::Escape);
    driver.key(ui::key::Space);
    EXPECT_FALSE(frmTeamRoster().is_visible());
    EXPECT_TRUE(frmSide().is_visible());
    EXPECT_EQ(driver.beeps(), 0);
}

TEST_F(ChooserTest, EmptyTextBeepsAndFocusesTheBox)
{
    open_chooser(1, 3);
    driver.click(frmSide().btnStar);
    EXPECT_EQ(driver.beeps(), 1);
    EXPECT_EQ(app.focused(), &frmSide().cmbSelect);
    EXPECT_FALSE(frmSide().picSure.is_visible());
    // An unchanged list shows that the empty text was turned away before any removal or refill.
    EXPECT_EQ(frmSide().cmbSelect.items(), remove_list(1));
}

TEST_F(ChooserTest, LeagueAndCoachTeamLoadsHandOnToTheTeamChooser)
{
    struct Row {
        int mode;
        const char* name;
        Names listed;
    };
    // Mode 1 lists the teams of the league, and mode 2 lists the leagues in which the coach team
    // has players. The names with an apostrophe matter: pasted unescaped into a quoted SQL text,
    // "Mo's League" would end the literal after "Mo" and break the query.
    const Row cases[] {
        { 1, "Harbor League", { "Gulls", "Piers", "Terns" } },
        { 1, "Mo's League", { "O'Neil Oaks" } },
        { 2, "Night Owls", { "Harbor League", "Zephyr League" } },
    };
    for (const Row& row : cases) {
        SCOPED_TRACE(row.name);
        restart(tables());
        open_chooser(row.mode, 1, row.mode == 1 ? league_list() : coach_list());
        pick(frmSide().cmbSelect, row.name);
        driver.click(frmSide().btnStar);

        FrmTeamRoster& teams = frmTeamRoster();
        EXPECT_EQ(teams.cmbSelect.items(), row.listed);
        EXPECT_TRUE(teams.is_visible());
        EXPECT_TRUE(teams.is_enabled());
        EXPECT_EQ(teams.left(), 105);
        EXPECT_EQ(teams.top(), 1725);
        EXPECT_FALSE(frmSide().is_visible());
        // The mode decides which global takes the name: gLeagueName in mode 1, gTeamName in mode
        // 2. In mode 2 the league is still open at this point and is picked next in the team
        // chooser.
        EXPECT_EQ(row.mode == 1 ? gLeagueName : gTeamName, row.name);
        EXPECT_EQ(driver.beeps(), 0);
    }
}

TEST_F(ChooserTest, ATypedNameThatIsNotInTheFileIsRefused)
{
    struct Row {
        int mode;
        const char* typed;
    };
    // "harbor league" differs from a stored name only in letter case, so this row pins the load to
    // an exact match.
    for (const Row& row : { Row { 1, "Nowhere League" }, Row { 1, "harbor league" }, Row { 2, "Nobody's Team" } }) {
        SCOPED_TRACE(row.typed);
        restart(tables());
        open_chooser(row.mode, 1);
        type_into(frmSide().cmbSelect, row.typed);
        const int before = driver.beeps();
        driver.click(frmSide().btnStar);

        EXPECT_EQ(driver.beeps() - before, 1);
        // An unknown name is wiped from the box, unlike a protected name refused by Remove, which
        // stays there.
        EXPECT_EQ(frmSide().cmbSelect.text(), "");
        EXPECT_EQ(app.focused(), &frmSide().cmbSelect);
        EXPECT_FALSE(frmTeamRoster().is_visible());
        EXPECT_TRUE(frmSide().is_visible());
        EXPECT_TRUE(frmSide().btnStar.is_enabled());
        // The variable keeps the refused text.
        EXPECT_EQ(row.mode == 1 ? gLeagueName : gTeamName, row.typed);
    }
}

TEST_F(ChooserTest, AccoladeLoadShowsTheLeadersAndLocksTheChooser)
{
    open_chooser(4, 1, league_list());
    pick(frmSide().cmbSelect, "Harbor League");
    driver.click(frmSide().btnStar);

    EXPECT_TRUE(frmAccolade().is_visible());
    EXPECT_EQ(rsAccolade->record_count(), 4);
    EXPECT_EQ(gAccoladeSortColumn, "AVG");
    // The comparison is exact, letter case included. The leaders load leaves "Desc" in gSortOrder,
    // while the team chooser's load leaves "DESC" in the same global.
    EXPECT_EQ(gSortOrder, "Desc");
    FrmSide& side = frmSide();
    EXPECT_TRUE(side.is_visible());
    // Here the whole window is disabled as well as its controls. Beside the roster window the
    // chooser itself stays enabled and only the controls are locked, so the two ways back have
    // different things to restore.
    EXPECT_FALSE(side.is_enabled());
    EXPECT_EQ(enabled_states(), (Enabled { false, false, false }));

    // The leaders view's Done gives the chooser back.
    driver.click("frmAccolade.picDone");
    EXPECT_FALSE(frmAccolade().is_visible());
    EXPECT_TRUE(side.is_enabled());
    EXPECT_EQ(enabled_states(), (Enabled { true, true, true }));
    driver.click(side.btnCancel);
    EXPECT_FALSE(side.is_visible());
    EXPECT_TRUE(frmSelect().is_enabled());
}

TEST_F(ChooserTest, AccoladeLoadThatListsNoPlayerIsRefused)
{
    struct Row {
        const char* league;
        std::int16_t min_ab;
    };
    // The two rows reach an empty result by different routes. A minimum of 31 shuts out every
    // player of a league that otherwise lists four, while the minimum of 0 in the second row
    // leaves the unknown name as the only cause.
    for (const Row& row : { Row { "Harbor League", 31 }, Row { "Nowhere League", 0 } }) {
        SCOPED_TRACE(row.league);
        restart(tables());
        gMinAB = row.min_ab;
        open_chooser(4, 1);
        type_into(frmSide().cmbSelect, row.league);
        const int before = driver.beeps();
        driver.click(frmSide().btnStar);

        EXPECT_EQ(driver.beeps() - before, 1);
        EXPECT_EQ(frmSide().cmbSelect.text(), "");
        EXPECT_EQ(app.focused(), &frmSide().cmbSelect);
        EXPECT_FALSE(frmAccolade().is_visible());
        EXPECT_TRUE(frmSide().is_enabled());
        EXPECT_EQ(enabled_states(), (Enabled { true, true, true }));
    }
}

// The lock is tested twice over: by the reported states, and by sending input that must have no
// effect. The load after the hand-back then shows that the controls work again and do not merely
// look enabled.
TEST_F(ChooserTest, PlayerLoadLocksTheChooserBesideTheRosterUntilDone)
{
    open_chooser(3, 1, { "Gil Gray", "Joe Example", "Mo O'Neil" });
    pick(frmSide().cmbSelect, "Gil Gray");
    driver.click(frmSide().btnStar);

    FrmRoster& roster = frmRoster();
    EXPECT_TRUE(roster.is_visible());
    EXPECT_TRUE(roster.is_enabled());
    EXPECT_EQ(gPlayerName, "Gil Gray");
    EXPECT_EQ(roster.grdRoster.cell(0, 1), "Zephyr League") << "best AVG first";
    EXPECT_EQ(roster.grdRoster.cell(1, 1), "Harbor League");
    // An empty third row proves that the player has exactly two entries and that no row of an
    // earlier fill is left below them.
    EXPECT_EQ(roster.grdRoster.cell(2, 1), "");
    EXPECT_FALSE(frmTeamRoster().is_enabled());

    FrmSide& side = frmSide();
    EXPECT_TRUE(side.is_visible());
    EXPECT_TRUE(side.is_enabled());
    EXPECT_EQ(enabled_states(), (Enabled { false, false, false }));
    driver.dbl_click(side.cmbSelect);
    driver.click(side.btnStar);
    EXPECT_EQ(driver.beeps(), 0) << "a locked chooser takes no input";

    // The roster's Done hands the chooser back.
    give_chooser_back();
    EXPECT_EQ(enabled_states(), (Enabled { true, true, true }));
    pick(side.cmbSelect, "Joe Example");
    driver.click(side.btnStar);
    EXPECT_EQ(gPlayerName, "Joe Example");
}

// Mode 3 does not refuse an unknown name as the other three modes do. It opens the roster with
// nothing in it, without a beep.
TEST_F(ChooserTest, PlayerLoadOfAnUnknownNameOpensAnEmptyRoster)
{
    open_chooser(3, 1);
    type_into(frmSide().cmbSelect, "Nobody");
    driver.key(ui::key::Return);
    EXPECT_TRUE(frmRoster().is_visible());
    EXPECT_EQ(frmRoster().grdRoster.cell(0, 1), "");
    EXPECT_EQ(driver.beeps(), 0);
}

TEST_F(ChooserTest, RemoveRefusesTheSampleEntries)
{
    struct Row {
        int mode;
        const char* name;
    };
    // Each sample name is paired with the mode that protects it. Protection goes by mode, so the
    // same text can be asked about in another one.
    for (const Row& row : { Row { 1, "Tellumvale League" }, Row { 2, "Tellumvale Software" }, Row { 3, "Joe Example" } }) {
        SCOPED_TRACE(row.name);
        restart(tables());
        open_chooser(row.mode, 3, remove_list(row.mode));
        pick(frmSide().cmbSelect, row.name);
        const int before = driver.beeps();
        driver.click(frmSide().btnStar);

        EXPECT_EQ(driver.beeps() - before, 1);
        EXPECT_FALSE(frmSide().picSure.is_visible());
        // The refused name stays in the box and the controls stay enabled, so the user can go
        // straight on to another entry.
        EXPECT_EQ(frmSide().cmbSelect.text(), row.name);
        EXPECT_EQ(enabled_states(), (Enabled { true, true, true }));
    }
    EXPECT_EQ(rows("BREVOLT"), tables().brevolt);
    EXPECT_EQ(rows("COACH"), tables().coach);
    EXPECT_EQ(rows("PLAYER"), tables().player);
}

// While the question is up the box, btnStar and btnCancel are all locked, so the only ways on are
// Yes and No. The click on Cancel checks that the lock holds against real input.
TEST_F(ChooserTest, RemoveAsksAndLocksTheChooserWhileAsking)
{
    open_chooser(1, 3, remove_list(1));
    pick(frmSide().cmbSelect, "Harbor League");
    driver.click(frmSide().btnStar);

    FrmSide& side = frmSide();
    EXPECT_TRUE(side.picSure.is_visible());
    EXPECT_EQ(side.lblSure.caption(), "Are you sure?");
    EXPECT_EQ(enabled_states(), (Enabled { false, false, false }));
    driver.click(side.btnCancel);
    EXPECT_TRUE(side.is_visible()) << "Cancel is locked while asking";
}

// Yes deletes every row whose column equals the name, letter case included:
// an unknown name, or the protected league typed in other letters, asks and
// then deletes nothing. The list is read again in full either way.
TEST_F(ChooserTest, RemoveThenYesDeletesEveryRowOfTheNameFromTheModesTableOnly)
{
    struct Row {
        int mode;
        const char* name;
        Names listed_after;
    };
    // The listed names are what the refilled box must show. Modes 2 and 3 keep the entry "xxx",
    // which the league list of mode 1 does not have. The unknown and the capitalised league leave
    // all five leagues listed.
    const Row cases[] {
        { 1, "Harbor League", { "Coaches League", "Mo's League", "Tellumvale League", "Zephyr League" } },
        { 1, "Nowhere League", { "Coaches League", "Harbor League", "Mo's League", "Tellumvale League", "Zephyr League" } },
        { 1, "TELLUMVALE LEAGUE", { "Coaches League", "Harbor League", "Mo's League", "Tellumvale League", "Zephyr League" } },
        { 2, "Night Owls", { "Tellumvale Software", "xxx" } },
        { 3, "Gil Gray", { "Joe Example", "Mo O'Neil", "xxx" } },
        { 3, "Mo O'Neil", { "Gil Gray", "Joe Example", "xxx" } },
    };
    // Modes start at 1, so the empty first entry only fills index 0. Mode 4 has no table here
    // because it is not used with Remove in these tests.
    const char* const table_of_mode[] { "", "BREVOLT", "COACH", "PLAYER" };
    for (const Row& row : cases) {
        SCOPED_TRACE(row.name);
        restart(tables());
        const sample::Tables before = tables();
        open_chooser(row.mode, 3, remove_list(row.mode));
        // The name is typed and not picked because two of the cases are not in the list.
        type_into(frmSide().cmbSelect, row.name);
        driver.click(frmSide().btnStar);
        // The test stops here if no question appears, since the checks after Yes would mean
        // nothing without it.
        ASSERT_TRUE(frmSide().picSure.is_visible());
        driver.click(frmSide().btnYes);

        const sample::Tables after { rows("BREVOLT"), rows("COACH"), rows("PLAYER") };
        // The last argument is the column that holds the name: 0 for the league, 1 for the coach
        // team, 2 for the player. A null name stands for a table the mode must not touch. For
        // "Night Owls" in mode 2, only COACH may lose rows, those with that name in column 1,
        // while BREVOLT and PLAYER must equal their state before.
        EXPECT_EQ(after.brevolt, without(before.brevolt, row.mode == 1 ? row.name : nullptr, 0));
        EXPECT_EQ(after.coach, without(before.coach, row.mode == 2 ? row.name : nullptr, 1));
        EXPECT_EQ(after.player, without(before.player, row.mode == 3 ? row.name : nullptr, 2));
        EXPECT_EQ(gTableName, table_of_mode[row.mode]);

        FrmSide& side = frmSide();
        EXPECT_EQ(side.cmbSelect.items(), row.listed_after);
        EXPECT_EQ(side.cmbSelect.text(), "");
        EXPECT_FALSE(side.picSure.is_visible());
        EXPECT_EQ(enabled_states(), (Enabled { true, true, true }));
        EXPECT_EQ(driver.beeps(), 0);
    }
}

TEST_F(ChooserTest, TheListReadAfterADeletionIsTheOneTheToolPanelsLoadLists)
{
    open_chooser(3, 3, remove_list(3));
    pick(frmSide().cmbSelect, "Gil Gray");
    driver.click(frmSide().btnStar);
    driver.click(frmSide().btnYes);

    Names listed;
    // This walk moves the cursor of the shared record set and leaves it at the end.
    for (rsPlayerNames->move_first(); !rsPlayerNames->is_eof(); rsPlayerNames->move_next())
        listed.push_back(rsPlayerNames->text(0));
    // Sorting makes the check independent of the record set's own order. "xxx" comes last because
    // capitals sort before small letters.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (Names { "Joe Example", "Mo O'Neil", "xxx" }));
}

TEST_F(ChooserTest, RemoveThenNoDeletesNothing)
{
    open_chooser(2, 3, remove_list(2));
    pick(frmSide().cmbSelect, "Night Owls");
    // The list is copied before the question is raised, so the later comparison covers both asking
    // and answering No.
    const Names listed = frmSide().cmbSelect.items();
    driver.click(frmSide().btnStar);
    driver.click(frmSide().btnNo);

    FrmSide& side = frmSide();
    EXPECT_FALSE(side.picSure.is_visible());
    EXPECT_EQ(side.cmbSelect.items(), listed);
    // No leaves the name in the box, whereas a completed Yes empties it.
    EXPECT_EQ(side.cmbSelect.text(), "Night Owls");
    EXPECT_EQ(enabled_states(), (Enabled { true, true, true }));
    EXPECT_EQ(rows("COACH"), tables().coach);
}

// The walk runs in one transaction: the engine refusing the third row of the
// league leaves the first two in the file too.
TEST_F(ChooserTest, ADeletionTheEngineRefusesMidwayDeletesNothing)
{
    {
        // The inner braces end this connection's scope before the chooser is opened, so the test
        // does not hold the file while the program works on it.
        auto file = db::Database::open(database_path().string());
        // RAISE(ABORT) undoes only the statement that hit the trigger. Rows deleted by earlier
        // statements of the same transaction stay deleted until it is rolled back, so the rollback
        // is what this test depends on.
        file->execute("CREATE TRIGGER keep_tad BEFORE DELETE ON BREVOLT WHEN old.PLAYERNAME = 'Tad Tate' "
                      "BEGIN SELECT RAISE(ABORT, 'Tad stays'); END;");
    }
    open_chooser(1, 3, remove_list(1));
    pick(frmSide().cmbSelect, "Harbor League");
    const Names listed = frmSide().cmbSelect.items();
    driver.click(frmSide().btnStar);
    driver.click(frmSide().btnYes);

    EXPECT_EQ(driver.beeps(), 1);
    // The chooser has no help line: the main window's status line says it.
    EXPECT_EQ(frmBrevolt().lblStatus.caption(), "The database refused: Tad stays");
    EXPECT_EQ(rows("BREVOLT"), tables().brevolt);
    FrmSide& side = frmSide();
    EXPECT_EQ(side.cmbSelect.items(), listed);
    EXPECT_EQ(side.cmbSelect.text(), "Harbor League");
    EXPECT_FALSE(side.picSure.is_visible());
    EXPECT_EQ(enabled_states(), (Enabled { true, true, true }));

    // Once the engine lets it, the same Remove goes through.
    db::Database::open(database_path().string())->execute("DROP TRIGGER keep_tad;");
    // No new pick is needed: the refusal left the name in the box and unlocked the controls, so
    // the same two clicks repeat the removal.
    driver.click(side.btnStar);
    driver.click(side.btnYes);
    EXPECT_EQ(without(tables().brevolt, "Harbor League", 0), rows("BREVOLT"));
    EXPECT_EQ(frmBrevolt().lblStatus.caption(), "") << "the status line no longer says the removal was refused";
}

// A file that carries out only part of a deletion (a trigger ignoring some
// rows) keeps every row of the name, and the main window's status line says
// so; the name stays listed and picked.
TEST_F(ChooserTest, ADeletionTheFileCarriesOutInPartIsTakenBack)
{
    // RAISE(IGNORE) skips the row and reports no error, unlike the ABORT of the test before. The
    // shortfall can be noticed only by checking what was really removed.
    change_file({ "CREATE TRIGGER keep_tad BEFORE DELETE ON BREVOLT WHEN old.PLAYERNAME = 'Tad Tate' "
                  "BEGIN SELECT RAISE(IGNORE); END;" });
    open_chooser(1, 3, remove_list(1));
    pick(frmSide().cmbSelect, "Harbor League");
    driver.click(frmSide().btnStar);
    driver.click(frmSide().btnYes);

    EXPECT_EQ(rows("BREVOLT"), tables().brevolt);
    EXPECT_EQ(driver.beeps(), 1);
    EXPECT_EQ(frmBrevolt().lblStatus.caption(), "Nothing was removed: the file would remove only part of the rows of \"Harbor League\"");
    EXPECT_EQ(frmSide().cmbSelect.items(), remove_list(1));
    EXPECT_FALSE(frmSide().picSure.is_visible());
}

// The rows of the name as the list shows it go, and no other: a file whose
// name columns take letter case as equal keeps a league spelt otherwise.
TEST_F(ChooserTest, ADeletionMatchesTheNameByteForByte)
{
    change_file({ "UPDATE BREVOLT SET LEAGUENAME = 'HARBOR LEAGUE' WHERE TEAMNAME = 'Terns';" });
    // With NOCASE on the columns, a plain SQL comparison finds "HARBOR LEAGUE" equal to "Harbor
    // League" and would delete the Terns too. The match therefore has to be made on the exact
    // bytes.
    redeclare_name_columns("TEXT COLLATE NOCASE");
    // The expected rows are read from the changed file, because tables() no longer describes it.
    const std::vector<sample::Row> before = rows("BREVOLT");
    open_chooser(1, 3);
    pick(frmSide().cmbSelect, "Harbor League");
    driver.click(frmSide().btnStar);
    driver.click(frmSide().btnYes);

    EXPECT_EQ(rows("BREVOLT"), without(before, "Harbor League", 0));
}

// The protected names are checked again when Yes deletes, for the mode
// that then holds: a name asked about in one mode is another mode's sample.
TEST_F(ChooserTest, YesChecksTheProtectedNamesOfTheModeItDeletesIn)
{
    open_chooser(1, 3, remove_list(1));
    // This name is the sample of mode 2, so in mode 1 it is not protected and the question does
    // come up.
    type_into(frmSide().cmbSelect, "Tellumvale Software");
    driver.click(frmSide().btnStar);
    ASSERT_TRUE(frmSide().picSure.is_visible());
    // The mode is switched under the open question. Yes must then judge the name by mode 2, beep,
    // and leave both tables as they were.
    gMode = 2;
    driver.click(frmSide().btnYes);

    EXPECT_EQ(driver.beeps(), 1);
    EXPECT_EQ(rows("COACH"), tables().coach);
    EXPECT_EQ(rows("BREVOLT"), tables().brevolt);
}

// The right button held on the list while Enter asks "Are you sure?", then a
// left press on the protected league while the right still holds the mouse:
// the locked list picks nothing, and Yes deletes the league it asked about.
TEST_F(ChooserTest, APressOnTheLockedListCannotChangeWhatYesDeletes)
{
    open_chooser(1, 3, remove_list(1));
    FrmSide& side = frmSide();
    pick(side.cmbSelect, "Harbor League");
    // Both points are worked out while the list is still unlocked, and checked before use because
    // an entry might have no point on view.
    const auto harbor = entry_point(side.cmbSelect, "Harbor League");
    const auto protected_league = entry_point(side.cmbSelect, "Tellumvale League");
    ASSERT_TRUE(harbor && protected_league);
    // The order of events is the test. The right button goes down and stays down, Enter raises the
    // question and locks the list, and only then does the left press reach the other entry.
    driver.press(side.cmbSelect, ui::RightButton, 0, *harbor);
    driver.key(ui::key::Return);
    ASSERT_TRUE(side.picSure.is_visible());
    driver.press(side.cmbSelect, ui::LeftButton, 0, *protected_league);
    driver.release(side.cmbSelect, ui::LeftButton, 0, *protected_league);
    // The right button is let go over the protected league too, so neither release may move the
    // selection there.
    driver.release(side.cmbSelect, ui::RightButton, 0, *protected_league);
    EXPECT_EQ(side.cmbSelect.text(), "Harbor League");
    driver.click(side.btnYes);

    EXPECT_EQ(rows("BREVOLT"), without(tables().brevolt, "Harbor League", 0));
    EXPECT_EQ(driver.beeps(), 0);
}

// Whatever the box shows by the time Yes is clicked, the name asked about
// is the one deleted.
TEST_F(ChooserTest, YesDeletesTheNameItAskedAbout)
{
    open_chooser(1, 3, remove_list(1));
    FrmSide& side = frmSide();
    pick(side.cmbSelect, "Zephyr League");
    driver.click(side.btnStar);
    // Setting the text from code gets past the lock that stops the user. The new text is a
    // protected name, so a Yes that read the box again would not remove the Zephyr rows.
    side.cmbSelect.set_text("Tellumvale League");
    driver.click(side.btnYes);
    EXPECT_EQ(rows("BREVOLT"), without(tables().brevolt, "Zephyr League", 0));
}

// The count goes up by one on a left click, down by one on a right click, and ignores the middle
// button. From 0, left then middle gives 1, and a further left and right go to 2 and back to 1.
TEST_F(ChooserTest, ReleasesOverTheQuestionCountGames)
{
    open_chooser(1, 3, remove_list(1));
    FrmSide& side = frmSide();
    pick(side.cmbSelect, "Harbor League");
    driver.click(side.btnStar);

    driver.click(side.lblSure, ui::LeftButton);
    driver.click(side.lblSure, ui::MiddleButton);
    EXPECT_EQ(side.lblSure.caption(), "1 game minimum");
    driver.click(side.lblSure, ui::LeftButton);
    driver.click(side.lblSure, ui::RightButton);
    EXPECT_EQ(side.lblSure.caption(), "1 game minimum");
    EXPECT_EQ(gGameMinimum, 1);
    driver.click(side.btnNo);

    // The box keeps the count for the next Remove.
    pick(side.cmbSelect, "Zephyr League");
    driver.click(side.btnStar);
    EXPECT_TRUE(side.picSure.is_visible());
    // The caption does not return to "Are you sure?" when the question is raised again, so the box
    // must not be recognised by its wording.
    EXPECT_EQ(side.lblSure.caption(), "1 game minimum");
    EXPECT_EQ(rows("BREVOLT"), tables().brevolt);
}

TEST_F(ChooserTest, TheGameCounterStopsAtTheEndsOfItsRange)
{
    struct Row {
        std::int16_t start;
        int button;
        std::int16_t after;
        const char* caption;
        int beeps;
    };
    // The count is a 16-bit value from -32768 to 32767. One step short of an end the click still
    // counts, as 32766 becomes 32767. At the end it beeps, the value stays, and the caption keeps
    // the question because no new count is written.
    const Row cases[] {
        { 0, ui::RightButton, -1, "-1 game minimum", 0 },
        { 32766, ui::LeftButton, 32767, "32767 game minimum", 0 },
        { 32767, ui::LeftButton, 32767, "Are you sure?", 1 },
        { -32767, ui::RightButton, -32768, "-32768 game minimum", 0 },
        { -32768, ui::RightButton, -32768, "Are you sure?", 1 },
    };
    for (const Row& row : cases) {
        SCOPED_TRACE(row.start);
        restart(tables());
        // The start value is set after restart and before the window opens, so each row begins
        // from its own count.
        gGameMinimum = row.start;
        open_chooser(1, 3, remove_list(1));
        pick(frmSide().cmbSelect, "Harbor League");
        driver.click(frmSide().btnStar);
        const int before = driver.beeps();
        driver.click(frmSide().lblSure, row.button);
        EXPECT_EQ(gGameMinimum, row.after);
        EXPECT_EQ(frmSide().lblSure.caption(), row.caption);
        EXPECT_EQ(driver.beeps() - before, row.beeps);
    }
}

TEST_F(ChooserTest, CancelHidesTheChooserAndGivesTheToolPanelBack)
{
    open_chooser(1, 1, league_list());
    pick(frmSide().cmbSelect, "Harbor League");
    driver.click(frmSide().btnCancel);
    EXPECT_FALSE(frmSide().is_visible());
    EXPECT_TRUE(frmSelect().is_enabled());
    EXPECT_FALSE(frmTeamRoster().is_visible());
    // Cancel hides the window without clearing it, so the picked name is still in the box.
    EXPECT_EQ(frmSide().cmbSelect.text(), "Harbor League");
}

}
}
