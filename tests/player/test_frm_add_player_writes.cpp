// The player panel's writes: Done (add or change), Another, the duplicate
// check against the roster on view, the defaults of each path, and a write
// the database refuses.

#include "tests/player/PlayerFixture.h"

#include "platform/db/Database.h"

#include <algorithm>
#include <filesystem>

namespace pk::player_test {
namespace {

// The fixture supplies the panel, the roster and the click driver. The picture click is kept apart
// from the tests that click lblDone, so that both ways into a write are covered.
class PlayerWritesTest : public PlayerFixture {
protected:
    // A click on the picture of a button, right of its caption.
    void click_button(ui::PictureBox& button) { driver.click(button, ui::LeftButton, 0, ui::Point { 1100, 105 }); }
};

// Runs Done on a filled panel for each mode. A case with a message must leave the table as it was
// and the panel open; a case without one must add one row, close the panel and show the new name
// on the roster.
TEST_F(PlayerWritesTest, DoneWhileAdding)
{
    struct Case {
        int mode;
        const char* name;
        const char* message; // nullptr: the record is added
    };
    // The duplicate check compares exact text against the names on the roster shown. So "Al
    // Abbott" is refused, while "Al Abbott " with its blank and "al abbott" are added as new
    // names, as are names found only on other rosters.
    const Case cases[] {
        { 1, "", "Must fill Name information..." },
        { 1, "Al Abbott", "Player already exists..." },
        { 2, "Ed Ek", "Player already exists..." },
        { 3, "Beta League", "League already exists..." },
        { 1, "Cy Cole", nullptr },  // of another team
        { 1, "Eve Ray", nullptr },  // of another league
        { 1, "Al Abbott ", nullptr }, // a trailing blank
        { 1, "al abbott", nullptr },
        { 3, "Gamma League", nullptr },
        { 1, "Mo O'Neil", nullptr }, // pasted: no key judged it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " '" + c.name + "'");
        // Each case starts from fresh tables, so that a name added by one case can't turn up as a
        // duplicate in the next.
        restart(small_tables());
        if (c.mode == 3)
            load(3, "", "", "Joe Example");
        else
            load(c.mode, "Alpha League", c.mode == 1 ? "Hawks" : "Cubs");
        open_for_adding();
        // The mode picks the table that must grow: 1 writes BREVOLT, 2 writes COACH and 3 writes
        // PLAYER.
        const char* table = c.mode == 1 ? "BREVOLT" : c.mode == 2 ? "COACH" : "PLAYER";
        const std::size_t before = rows(table).size();
        panel().txtName.set_text(c.name);
        panel().txtAddress.set_text("5 Oak");
        panel().txtHome.set_text("(555) 1");
        panel().txtWork.set_text("(555) 2");
        panel().txtTeam.set_text("Rays");
        // The driver's beep count keeps running across the cases, so only the difference around
        // the click tells whether this one beeped.
        const int beeps = driver.beeps();
        driver.click(panel().picDone);
        if (c.message) {
            EXPECT_EQ(panel().lblHelp.caption(), c.message);
            EXPECT_EQ(driver.beeps() - beeps, 1);
            EXPECT_TRUE(panel().is_visible());
            EXPECT_FALSE(frmRoster().is_enabled());
            EXPECT_EQ(rows(table).size(), before);
            // The empty name is the one refusal here that isn't a duplicate. A duplicate clears
            // the name and address but keeps the phones and the team, while an empty name leaves
            // the typed address "5 Oak" in place.
            const bool duplicate = *c.name != '\0';
            EXPECT_EQ(panel().txtName.text(), duplicate ? "" : c.name);
            EXPECT_EQ(panel().txtAddress.text(), duplicate ? "" : "5 Oak");
            EXPECT_EQ(panel().txtHome.text(), "(555) 1");
            EXPECT_EQ(panel().txtWork.text(), "(555) 2");
            EXPECT_EQ(panel().txtTeam.text(), "Rays");
        } else {
            EXPECT_EQ(driver.beeps() - beeps, 0) << panel().lblHelp.caption();
            EXPECT_FALSE(panel().is_visible());
            EXPECT_TRUE(frmRoster().is_enabled());
            EXPECT_EQ(frmRoster().grdRoster.fore_colour(), ui::colour::DarkGreen);
            ASSERT_EQ(rows(table).size(), before + 1);
            // Relies on rows() giving the newest record last.
            const Row added = rows(table).back();
            // In mode 3 the typed name becomes the league, the player is the one whose roster is
            // loaded, and the team box fills both team and work phone: "Rays" lands in both and
            // "(555) 2" is ignored. In the other modes league and team come from the loaded
            // roster, so "Rays" is ignored instead.
            if (c.mode == 3) {
                EXPECT_EQ(added.league, c.name);
                EXPECT_EQ(added.team, "Rays");
                EXPECT_EQ(added.player, "Joe Example");
                EXPECT_EQ(added.work_phone, "Rays");
            } else {
                EXPECT_EQ(added.league, "Alpha League");
                EXPECT_EQ(added.team, "Hawks");
                EXPECT_EQ(added.player, c.name);
                EXPECT_EQ(added.work_phone, "(555) 2");
            }
            EXPECT_EQ(added.address, "5 Oak");
            EXPECT_EQ(added.home_phone, "(555) 1");
            EXPECT_EQ(added.numbers, pktest::Numbers {});
            // The roster has to be read again after the write, or the new name would be in the
            // table but not among the lines shown.
            const Names shown = roster_names();
            EXPECT_NE(std::find(shown.begin(), shown.end(), c.name), shown.end());
        }
    }
}

// Only the name is typed, so the other fields show what each button stores for a box left empty.
// Done stores "-", whereas Another stores "unlisted" or the blank phone pattern.
TEST_F(PlayerWritesTest, DefaultsOfDoneAndAnother)
{
    struct Case {
        int mode;
        bool by_done;
        const char* team;
        const char* address;
        const char* home;
        const char* work;
    };
    // In mode 3 the work phone follows the team box, so Another gives it the address default
    // "unlisted" and not the phone pattern, while the team itself stays empty.
    const Case cases[] {
        { 1, true, "Hawks", "-", "-", "-" },
        { 1, false, "Hawks", "unlisted", "(---) --------", "(---) --------" },
        { 3, true, "", "-", "-", "-" },
        { 3, false, "", "unlisted", "(---) --------", "unlisted" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + (c.by_done ? " Done" : " Another"));
        restart(small_tables());
        if (c.mode == 3)
            load(3, "", "", "Joe Example");
        else
            load(1, "Alpha League", "Hawks");
        open_for_adding();
        panel().txtName.set_text("New One");
        click_button(c.by_done ? panel().picDone : panel().picAnother);
        const Row added = rows(c.mode == 3 ? "PLAYER" : "BREVOLT").back();
        EXPECT_EQ(added.team, c.team);
        EXPECT_EQ(added.address, c.address);
        EXPECT_EQ(added.home_phone, c.home);
        EXPECT_EQ(added.work_phone, c.work);
    }
}

// Another adds without the duplicate check, so the same name goes in twice; Done does check, and
// refuses it the third time.
TEST_F(PlayerWritesTest, AnotherTwiceThenDoneWithTheSameName)
{
    load(1, "Alpha League", "Hawks");
    // Worst first, as the right button on the AVG header orders it.
    driver.click(frmRoster().lblAVG, ui::RightButton);
    ASSERT_EQ(gSortOrder, "ASC");
    open_for_adding();
    // The boxes are typed afresh on each pass because a successful Another empties them and puts
    // the focus back on the name.
    for (int i = 0; i < 2; ++i) {
        panel().txtName.set_text("Ann Arch");
        panel().txtAddress.set_text("5 Oak");
        click_button(panel().picAnother);
        EXPECT_TRUE(panel().is_visible());
        EXPECT_TRUE(panel().txtName.has_focus());
        for (ui::TextBox* box : { &panel().txtName, &panel().txtAddress, &panel().txtHome, &panel().txtWork, &panel().txtTeam })
            EXPECT_EQ(box->text(), "");
    }
    // Ordered by AVG in the direction last chosen: worst first.
    const Names shown = roster_names();
    // Three lines were on the roster before, and two were added. Bo at .250 and Al at .333 have
    // the highest averages, so with the worst first they take the last two places, 3 and 4.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Ann Arch"), 2);
    EXPECT_EQ(shown[3], "Bo O'Brien");
    EXPECT_EQ(shown[4], "Al Abbott");
    // The panel is still open after Another, so the roster must stay disabled and grey even though
    // its lines were just refreshed.
    EXPECT_FALSE(frmRoster().is_enabled());
    EXPECT_EQ(frmRoster().grdRoster.fore_colour(), ui::colour::MidGrey);

    panel().txtName.set_text("Ann Arch");
    driver.click(panel().lblDone);
    EXPECT_EQ(panel().lblHelp.caption(), "Player already exists...");
    // Five records to begin with plus two from Another make seven; the refused Done adds none.
    EXPECT_EQ(rows("BREVOLT").size(), 7u);
}

// Unlike Done, which keeps the other boxes when the name is missing, Another empties them along
// with showing the message.
TEST_F(PlayerWritesTest, AnotherWithAnEmptyNameEmptiesEveryBox)
{
    load(1, "Alpha League", "Hawks");
    open_for_adding();
    for (ui::TextBox* box : { &panel().txtAddress, &panel().txtHome, &panel().txtWork, &panel().txtTeam })
        box->set_text("x");
    click_button(panel().picAnother);
    EXPECT_EQ(panel().lblHelp.caption(), "Must fill Name information...");
    EXPECT_EQ(driver.beeps(), 1);
    for (ui::TextBox* box : { &panel().txtName, &panel().txtAddress, &panel().txtHome, &panel().txtWork, &panel().txtTeam })
        EXPECT_EQ(box->text(), "") << box->name();
    EXPECT_EQ(rows("BREVOLT").size(), 5u);
}

TEST_F(PlayerWritesTest, TheCheckCoversEveryRowShownBeyondThirteen)
{
    sample::Tables tables;
    for (int i = 0; i < 15; ++i)
        tables.brevolt.push_back({ "Alpha League", "Hawks", "P" + std::to_string(i), { static_cast<std::int16_t>(900 - i) } });
    open_main_window(tables);
    load(1, "Alpha League", "Hawks");
    open_for_adding();
    panel().txtName.set_text("P14");
    driver.click(panel().picDone);
    EXPECT_EQ(panel().lblHelp.caption(), "Player already exists...");
    // The walk ends on the last row shown, column 1.
    EXPECT_EQ(frmRoster().grdRoster.row(), 14);
    EXPECT_EQ(frmRoster().grdRoster.col(), 1);
}

// Past the 16-bit range of gRow the check still reads every line: the name
// of the very last one is a duplicate.
TEST_F(PlayerWritesTest, TheCheckCoversARosterOfMoreThan32767Lines)
{
    // The last line has index 32769, two past the largest 16-bit value 32767. The averages run
    // from 30000 down to -2769, which still fits 16 bits and keeps them distinct, so the order is
    // fixed.
    constexpr int kLines = 32770;
    sample::Tables tables;
    tables.brevolt.reserve(kLines);
    for (int i = 0; i < kLines; ++i)
        tables.brevolt.push_back({ "Alpha League", "Hawks", "P" + std::to_string(i), { static_cast<std::int16_t>(30000 - i) } });
    open_main_window(tables);
    load(1, "Alpha League", "Hawks");
    // Makes sure the name looked for really is on the last line; otherwise a check that stopped
    // early could still find it.
    ASSERT_EQ(frmRoster().grdRoster.cell(kLines - 1, 1), "P" + std::to_string(kLines - 1));
    open_for_adding();
    panel().txtName.set_text("P" + std::to_string(kLines - 1));
    driver.click(panel().picDone);
    EXPECT_EQ(panel().lblHelp.caption(), "Player already exists...");
    EXPECT_EQ(rows("BREVOLT").size(), static_cast<std::size_t>(kLines));
}

// A change updates the record in place: boxes left empty get the "unlisted" and blank phone
// defaults, and the statistics stay as they were.
TEST_F(PlayerWritesTest, ChangeWritesTheViewedRecord)
{
    load(1, "Alpha League", "Hawks");
    // Bo has no address or phones: they show "-" and "(---) --------"; the
    // focus on the address clears its "-".
    view("Bo O'Brien");
    ASSERT_TRUE(panel().is_visible());
    EXPECT_EQ(panel().txtAddress.text(), "");
    EXPECT_EQ(panel().txtHome.text(), "(---) --------");
    panel().txtWork.set_text("");
    driver.click(panel().picDone);
    EXPECT_FALSE(panel().is_visible());
    EXPECT_TRUE(frmRoster().is_enabled());
    EXPECT_EQ(panel().txtName.text(), "");
    const Row bo = rows("BREVOLT")[1];
    EXPECT_EQ(bo.player, "Bo O'Brien");
    EXPECT_EQ(bo.address, "unlisted");
    EXPECT_EQ(bo.home_phone, "(---) --------");
    EXPECT_EQ(bo.work_phone, "(---) --------");
    EXPECT_EQ(bo.numbers, (pktest::Numbers { 250, 250, 250, 8, 1, 2 }));
    EXPECT_EQ(rows("BREVOLT").size(), 5u);
}

// The team box feeds two columns. Left as "Hawks" it is written to both; emptied, the team becomes
// empty but the work phone becomes "unlisted".
TEST_F(PlayerWritesTest, PlayerModeChangeWritesTheTeamBox)
{
    for (const bool emptied : { false, true }) {
        SCOPED_TRACE(emptied);
        restart(small_tables());
        load(3, "", "", "Joe Example");
        view("Alpha League");
        EXPECT_EQ(panel().txtTeam.text(), "Hawks");
        if (emptied)
            panel().txtTeam.set_text("");
        driver.click(panel().lblDone);
        const Row line = rows("PLAYER")[0];
        EXPECT_EQ(line.team, emptied ? "" : "Hawks");
        EXPECT_EQ(line.work_phone, emptied ? "unlisted" : "Hawks");
        // Averages are stored in thousandths, so 45 is .045 and 1234 is 1.234; the change must
        // carry them over untouched.
        EXPECT_EQ(line.numbers, (pktest::Numbers { 45, 1234, 1000, 20, 3, 1 }));
    }
}

// The quote in the name must survive both the lookup that fills the panel and the write that
// follows, or the record would be missed or the statement broken.
TEST_F(PlayerWritesTest, AChosenLeagueWithAQuoteIsFoundAndChanged)
{
    load(3, "", "", "Joe Example");
    view("O'Hare League");
    ASSERT_TRUE(panel().is_visible());
    EXPECT_EQ(panel().txtAddress.text(), "Mo");
    panel().txtAddress.set_text("Flo");
    driver.click(panel().lblDone);
    const Row line = rows("PLAYER")[2];
    EXPECT_EQ(line.league, "O'Hare League");
    EXPECT_EQ(line.address, "Flo");
    EXPECT_EQ(line.team, "Cubs");
}

// The roster of Alpha League's Hawks lists Beta League's Hawks too: a change
// on Di Dunn's line is written into Di's own record, which stays in its
// league.
TEST_F(PlayerWritesTest, ChangeOfALineOfAnotherLeagueKeepsItsLeague)
{
    load(1, "Alpha League", "Hawks");
    view("Di Dunn");
    ASSERT_TRUE(panel().is_visible());
    panel().txtAddress.set_text("9 Bay Rd");
    driver.click(panel().picDone);
    // Index 3 is Di's place in the table, not on the roster.
    const Row di = rows("BREVOLT")[3];
    EXPECT_EQ(di.league, "Beta League");
    EXPECT_EQ(di.team, "Hawks");
    EXPECT_EQ(di.player, "Di Dunn");
    EXPECT_EQ(di.address, "9 Bay Rd");
    EXPECT_EQ(rows("BREVOLT").size(), 5u);
}

// The edit stays on the panel, so that nothing typed is lost; Back gives
// the roster back.
TEST_F(PlayerWritesTest, AChangeWhoseRecordIsGoneWritesNothing)
{
    load(1, "Alpha League", "Hawks");
    view("Al Abbott");
    ASSERT_TRUE(panel().is_visible());
    // Another program removes Al and adds a row of the same names.
    const auto file = db::Database::open(database_path().string());
    file->execute("DELETE FROM BREVOLT WHERE PLAYERNAME = 'Al Abbott';");
    // The new row has the same league, team and player as the deleted one, so a change matched on
    // names alone would overwrite its address 'new'.
    file->execute("INSERT INTO BREVOLT (LEAGUENAME, TEAMNAME, PLAYERNAME, ADDRESS) VALUES ('Alpha League', 'Hawks', 'Al Abbott', 'new');");
    // Taken after the outside edits, so the later comparison covers only what the panel does.
    const auto before = rows("BREVOLT");
    panel().txtAddress.set_text("changed");
    driver.click(panel().picDone);
    EXPECT_TRUE(panel().is_visible());
    EXPECT_EQ(panel().txtAddress.text(), "changed");
    EXPECT_EQ(panel().lblHelp.caption(), "That entry is no longer in the file: nothing was changed");
    EXPECT_EQ(driver.beeps(), 1);
    EXPECT_FALSE(frmRoster().is_enabled());
    EXPECT_EQ(rows("BREVOLT"), before);
    driver.click(panel().lblBack);
    EXPECT_TRUE(frmRoster().is_enabled());
}

// Once the engine takes a write it refused, the help line no longer says it
// refused; and a refusal about one entry is gone when the panel opens on
// the next.
TEST_F(PlayerWritesTest, AWriteThatGoesThroughAfterARefusalClearsIt)
{
    enum class Write { Done, Another, Change };
    const struct {
        const char* name;
        Write write;
        const char* trigger;
    } cases[] {
        { "Done", Write::Done, "BEFORE INSERT" },
        { "Another", Write::Another, "BEFORE INSERT" },
        { "Change", Write::Change, "BEFORE UPDATE" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart(small_tables());
        load(1, "Alpha League", "Hawks");
        // The trigger makes SQLite abort the write with the text 'not now', which the help line
        // shows after its own prefix.
        change_file({ std::string("CREATE TRIGGER not_now ") + c.trigger + " ON BREVOLT BEGIN SELECT RAISE(ABORT, 'not now'); END;" });
        if (c.write == Write::Change) {
            view("Bo O'Brien");
        } else {
            open_for_adding();
            panel().txtName.set_text("Ann Arch");
        }
        ui::PictureBox& button = c.write == Write::Another ? panel().picAnother : panel().picDone;
        click_button(button);
        ASSERT_EQ(panel().lblHelp.caption(), "The database refused: not now");
        change_file({ "DROP TRIGGER not_now;" });
        // Nothing is typed again before the second click, so it succeeds only if the refusal left
        // the panel's contents in place.
        click_button(button);
        EXPECT_EQ(panel().lblHelp.caption(), "");
    }

    // A change refused for its record: the next opening starts without it.
    load(1, "Alpha League", "Hawks");
    view("Bo O'Brien");
    // AB goes from 8 to 9 after the panel has read the record. The record still exists, so the
    // refusal says it has changed, not that it is gone.
    change_file({ "UPDATE BREVOLT SET AB = 9 WHERE PLAYERNAME = 'Bo O''Brien';" });
    click_button(panel().picDone);
    ASSERT_EQ(panel().lblHelp.caption(), "That entry has changed in the file: nothing was changed");
    driver.click(panel().lblBack);
    view("Bo O'Brien");
    EXPECT_EQ(panel().lblHelp.caption(), "");
    // Reopening reads the record anew, so the strip shows the outside value.
    EXPECT_EQ(panel().lblUAB.caption(), "9");
}

TEST_F(PlayerWritesTest, ARefusedWriteLosesNothingTyped)
{
    load(1, "Alpha League", "Hawks");
    open_for_adding();
    panel().txtName.set_text("Ann Arch");
    panel().txtAddress.set_text("5 Oak");
    std::filesystem::remove(database_path());
    // Another goes first and must not empty the boxes when its write fails, since Done then works
    // on the same text.
    for (ui::PictureBox* button : { &panel().picAnother, &panel().picDone }) {
        SCOPED_TRACE(button->name());
        const int before = driver.beeps();
        click_button(*button);
        EXPECT_EQ(driver.beeps() - before, 1);
        EXPECT_TRUE(panel().is_visible());
        EXPECT_EQ(panel().txtName.text(), "Ann Arch");
        EXPECT_EQ(panel().txtAddress.text(), "5 Oak");
        // Only the prefix is compared, because the rest is the reason given for the failure.
        EXPECT_NE(panel().lblHelp.caption().find("The database refused"), std::string::npos);
    }
}

}
}
