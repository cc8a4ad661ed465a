// View Player: the panel opened in its view layout on the chosen entry's
// record, with its statistics strip, in each mode; and a chosen name that
// another program removed meanwhile.

#include "tests/player/PlayerFixture.h"

#include "platform/db/Database.h"

namespace pk::player_test {
namespace {

class ViewPlayerTest : public PlayerFixture { };

TEST_F(ViewPlayerTest, FillsTheBoxesAndTheStripByMode)
{
    struct Case {
        int mode;
        const char* chosen;
        Names boxes; // txtName, txtAddress, txtHome, txtWork or txtTeam
        Names strip; // lblUAVG to lblUSB
    };
    const Case cases[] {
        { 1, "Al Abbott", { "Al Abbott", "1 Elm St", "(555) 123-4567", "(555) 765-4321" },
            { ".333", ".500", ".400", "12", "2", "4", "1", "0", "1", "3", "2", "3", "1" } },
        { 1, "Bo O'Brien", { "Bo O'Brien", "", "(---) --------", "(---) --------" },
            { ".250", ".250", ".250", "8", "1", "2", "0", "0", "0", "0", "0", "0", "0" } },
        { 2, "Ed Ek", { "Ed Ek", "", "(---) --------", "(---) --------" },
            { ".100", ".100", ".100", "10", "0", "1", "0", "0", "0", "0", "0", "0", "0" } },
        { 3, "Alpha League", { "Alpha League", "", "(---) --------", "Hawks" },
            { ".045", "1.234", "1.000", "20", "3", "1", "0", "0", "0", "0", "0", "0", "0" } },
        { 3, "Beta League", { "Beta League", "", "(---) --------", "-" },
            { ".000", ".000", ".000", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        if (c.mode == 3)
            load(3, "", "", "Joe Example");
        else
            load(c.mode, "Alpha League", c.mode == 1 ? "Hawks" : "Cubs");
        view(c.chosen);
        ASSERT_TRUE(panel().is_visible());
        EXPECT_EQ(gEditExisting, 1);
        EXPECT_FALSE(panel().txtName.is_enabled());
        EXPECT_EQ(panel().left(), 3065);
        EXPECT_EQ(panel().top(), 3685);
        EXPECT_FALSE(frmRoster().is_enabled());
        EXPECT_EQ(frmRoster().grdRoster.fore_colour(), ui::colour::MidGrey);
        // The address, shown as "-", was cleared by the focus arriving in it.
        ui::TextBox& fourth = c.mode == 3 ? panel().txtTeam : panel().txtWork;
        EXPECT_EQ((Names { panel().txtName.text(), panel().txtAddress.text(), panel().txtHome.text(), fourth.text() }), c.boxes);
        Names strip;
        for (std::size_t i = 0; i < kStatistics.size(); ++i)
            strip.push_back(panel().value(i).caption());
        EXPECT_EQ(strip, c.strip);
        EXPECT_EQ(panel().chosenName, c.chosen);
        EXPECT_EQ(rsTable->database(), panel().viewDb);
        driver.click(panel().lblBack);
    }
}

// Names repeat: two records of one player and team, and a same-named team
// of another league on the same roster. Each line shows its own record.
TEST_F(ViewPlayerTest, EachLineShowsItsOwnRecord)
{
    open_main_window({ .brevolt = {
                           { "Alpha League", "Hawks", "Al", { 100 }, "first" },
                           { "Alpha League", "Hawks", "Al", { 900 }, "second" },
                           { "Beta League", "Hawks", "Al", { 500 }, "beta" },
                       } });
    load(1, "Alpha League", "Hawks");
    ASSERT_EQ(roster_names(), (Names { "Al", "Al", "Al" }));
    const struct {
        int line;
        const char* address;
        const char* avg;
    } cases[] { { 0, "second", ".900" }, { 1, "beta", ".500" }, { 2, "first", ".100" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        view_line(c.line);
        EXPECT_TRUE(panel().is_visible());
        EXPECT_EQ(panel().txtAddress.text(), c.address);
        EXPECT_EQ(panel().lblUAVG.caption(), c.avg);
        driver.click(panel().lblBack);
    }
    EXPECT_EQ(driver.beeps(), 0);
}

TEST_F(ViewPlayerTest, EachViewOpensTheFileAnew)
{
    load(1, "Alpha League", "Hawks");
    view("Al Abbott");
    const auto first = panel().viewDb;
    driver.click(panel().lblBack);
    view("Al Abbott");
    EXPECT_NE(panel().viewDb, first);
    EXPECT_NE(panel().viewDb, gDb);
}

TEST_F(ViewPlayerTest, ARecordGoneMeanwhileGivesTheRosterBack)
{
    load(1, "Alpha League", "Hawks");
    // Another program removes the record the line was read from.
    db::Database::open(database_path().string())->execute("DELETE FROM BREVOLT WHERE PLAYERNAME = 'Al Abbott';");
    view("Al Abbott");
    EXPECT_FALSE(panel().is_visible());
    EXPECT_EQ(driver.beeps(), 1);
    EXPECT_EQ(frmRoster().lblHelp.caption(), "That entry is no longer in the file");
    EXPECT_TRUE(frmRoster().is_enabled());
    EXPECT_EQ(frmRoster().grdRoster.fore_colour(), ui::colour::DarkGreen);
    EXPECT_EQ(panel().lblUAVG.caption(), ".000");
}

}
}
