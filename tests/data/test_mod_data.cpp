#include "data/modData.h"
#include "leaders/FrmAccolade.h"
#include "platform/db/Error.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ImageList.h"
#include "roster/FrmRoster.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"
#include "shell/FrmMode.h"
#include "shell/FrmSelect.h"
#include "shell/FrmSide.h"
#include "tests/support/Fixture.h"
#include "tests/support/ProgramFixture.h"

namespace {

using namespace pk;
using pktest::Names;

class ModDataTest : public pktest::Fixture {
protected:
    void SetUp() override
    {
        pktest::Fixture::SetUp();
        write_database({
            .brevolt = {
                { "North League", "Hawks", "Al Abbott", { 250, 300, 310, 40, 5, 10 } },
                { "North League", "Murphy's Tavern", "Bo O'Brien", { 333, 400, 350, 30, 4, 10 } },
                { "North League", "Hawks", "Cy Carver" },
                { "Shamrock's League", "Rays", "Di Delgado" },
                { "Shamrock's League", "Owls", "xxx" },
                { "Coaches League", "Bench", "xxx" },
            },
            .coach = {
                { "North League", "Tellumvale Software", "Ed Ellison" },
                { "Shamrock's League", "Tellumvale Software", "xxx" },
                { "North League", "O'Hara Electric", "Fay Fischer" },
                { "North League", "Tellumvale Software", "Gus Garza" },
            },
            .player = {
                { "North League", "Hawks", "Joe Example" },
                { "Shamrock's League", "Rays", "Joe Example" },
                { "North League", "Owls", "Hal O'Neil" },
            },
        });
    }

    static std::vector<std::string> walk(db::Recordset& rs)
    {
        std::vector<std::string> out;
        for (rs.move_first(); !rs.is_eof(); rs.move_next())
            out.push_back(rs.text(0));
        return out;
    }
};

TEST_F(ModDataTest, OpenListsReadsTheThreeDistinctLists)
{
    OPENLISTS();
    EXPECT_EQ(walk(*rsPlayerNames), (std::vector<std::string> { "Joe Example", "Hal O'Neil" }));
    EXPECT_EQ(walk(*rsCoachTeams), (std::vector<std::string> { "Tellumvale Software", "O'Hara Electric" }));
    EXPECT_EQ(walk(*rsLeagueNames), (std::vector<std::string> { "North League", "Shamrock's League", "Coaches League" }));
    rsLeagueNames->move_first();
    EXPECT_EQ(rsLeagueNames->record_count(), 3);
    OPENPLAYERS();
    EXPECT_EQ(rsPlayerNames->record_count(), 2);
}

TEST_F(ModDataTest, NamesWithAQuoteAreListedAndFound)
{
    gLeagueName = "Shamrock's League";
    OPENLEAGUETEAMS();
    EXPECT_EQ(walk(*rsLeagueTeams), (std::vector<std::string> { "Rays", "Owls" }));

    gTeamName = "Tellumvale Software";
    OPENTEAMLEAGUES();
    EXPECT_EQ(walk(*rsTeamLeagues), (std::vector<std::string> { "North League", "Shamrock's League" }));
    gTeamName = "O'Hara Electric";
    OPENTEAMLEAGUES();
    EXPECT_EQ(walk(*rsTeamLeagues), std::vector<std::string> { "North League" });

    gTableName = "BREVOLT";
    OPENTABLE();
    rsTable->find_first("PLAYERNAME = ? AND TEAMNAME = ?", { "Bo O'Brien", "Murphy's Tavern" });
    ASSERT_FALSE(rsTable->no_match());
    EXPECT_EQ(rsTable->integer(6), 30);

    gTableName = "PLAYER";
    OPENTABLE();
    EXPECT_EQ(rsTable->remove_all_equal(2, "Hal O'Neil"), 1);
    EXPECT_EQ(names("PLAYER", 2), (std::vector<std::string> { "Joe Example", "Joe Example" }));
}

TEST_F(ModDataTest, EveryOpenReplacesTheDatabaseAndOlderListsStillWalk)
{
    OPENLISTS();
    auto first = gDb;
    auto old_leagues = rsLeagueNames;

    gTableName = "BREVOLT";
    OPENTABLE();
    EXPECT_NE(gDb, first);
    EXPECT_EQ(rsTable->database(), gDb);
    auto second = gDb;

    // A write through the newer object while the old list stands on its
    // first row.
    rsTable->add_new();
    rsTable->set_text(0, "West League");
    rsTable->set_text(1, "Bats");
    rsTable->set_text(2, "Ike Isaacs");
    rsTable->update();

    OPENLISTS();
    EXPECT_NE(gDb, second);
    first.reset();
    EXPECT_EQ(walk(*old_leagues), (std::vector<std::string> { "North League", "Shamrock's League", "Coaches League" }));
    EXPECT_EQ(walk(*rsLeagueNames), (std::vector<std::string> { "North League", "Shamrock's League", "Coaches League", "West League" }));
}

TEST_F(ModDataTest, RowAddedWithTheSixTextsReadsZeroInEveryNumber)
{
    gTableName = "COACH";
    OPENTABLE();
    rsTable->add_new();
    const std::pair<int, const char*> texts[] {
        { 0, "North League" }, { 1, "Tellumvale Software" }, { 2, "Jo Jarvis" },
        { 16, "unlisted" }, { 17, "(---) --------" }, { 18, "(---) --------" },
    };
    for (const auto& [ordinal, text] : texts)
        rsTable->set_text(ordinal, text);
    rsTable->update();

    gTableName = "COACH";
    OPENTABLE();
    rsTable->find_first("PLAYERNAME = ? AND LEAGUENAME = ?", { "Jo Jarvis", "North League" });
    ASSERT_FALSE(rsTable->no_match());
    for (int ordinal = 3; ordinal <= 15; ++ordinal) {
        EXPECT_EQ(rsTable->integer(ordinal), 0) << "field " << ordinal;
        EXPECT_EQ(rsTable->text(ordinal), "0") << "field " << ordinal;
    }
    EXPECT_EQ(rsTable->text(17), "(---) --------");
}

TEST_F(ModDataTest, MissingFileOrTableGoesBackToTheCaller)
{
    gTableName = "NOSUCHTABLE";
    EXPECT_THROW(OPENTABLE(), db::Error);

    std::filesystem::remove(database_path());
    EXPECT_THROW(OPENLISTS(), db::Error);
    EXPECT_FALSE(std::filesystem::exists(database_path()));
}

// A run of the program after the reset that ends the run before: what the
// user then sees on one road (the mode panel, a roster, the leaders with
// their minimum strip) is what a fresh start shows, whatever the run before
// left behind.
class ProgramResetTest : public pktest::ProgramFixture {
protected:
    // AVG SLG OBP AB RUNS HITS DOUBLE TRIPLE HOMERUN ...
    static sample::Tables tables()
    {
        return { .brevolt = {
                     { "Alpha League", "Hawks", "Al Abbott", { 300, 400, 350, 10, 1, 3, 0, 0, 1 } },
                     { "Alpha League", "Hawks", "Bo Baker", { 450, 450, 450, 20, 3, 9 } },
                     { "Alpha League", "Owls", "Cy Cole", { 100, 900, 100, 4, 0, 0, 0, 0, 2 } },
                 } };
    }

    // The leaders of `league`, from the mode panel on: the Accolade badge,
    // the tool panel's Load, the league picked and the chooser's Load.
    void open_leaders(const std::string& league)
    {
        choose_mode(4);
        driver.click(frmSelect().picTool1);
        app.run_posted();
        pick(frmSide().cmbSelect, league);
        driver.click(frmSide().btnStar);
        app.run_posted();
    }

    // The road, from the mode panel on.
    Names what_a_road_shows()
    {
        Names seen;
        const ui::ImageList& pearls = frmBrevolt().imgListPearl;
        for (int m = 0; m < 4; ++m) {
            ui::PictureBox& badge = *frmMode().badge(m).picture;
            seen.push_back(badge.is_visible() && badge.picture() == pearls.picture(1 + 9 * m) ? "badge" : "faded badge");
        }

        open_roster(1, "Alpha League", "Hawks");
        const FrmRoster& roster = frmRoster();
        for (int row = 0; row < 3; ++row)
            seen.push_back(roster.grdRoster.cell(row, 1));
        seen.push_back(roster.lblHelp.caption());

        back_to_mode_panel();
        open_leaders("Alpha League");
        const ui::Grid& leaders = frmAccolade().grdAccolade;
        for (int row = 0; row < 4; ++row)
            seen.push_back(leaders.cell(row, 1));
        for (const ui::Label* minimum : frmAccolade().strip.minimums)
            seen.push_back(minimum->caption());
        back_to_mode_panel();
        return seen;
    }

    // A run that leaves what it can behind: the roster ordered by home runs
    // worst first, the leaders' minimum at bats raised and their order by
    // home runs worst first, and a badge pressed with its fade unfinished.
    void leave_state_behind()
    {
        open_roster(1, "Alpha League", "Hawks");
        driver.click(frmRoster().lblHR, ui::RightButton);
        back_to_mode_panel();
        open_leaders("Alpha League");
        ASSERT_TRUE(frmAccolade().is_visible());
        for (int i = 0; i < 2; ++i)
            driver.click(*frmAccolade().strip.minimums[3], ui::LeftButton, ui::ShiftMask);
        ASSERT_EQ(frmAccolade().strip.minimums[3]->caption(), "20");
        back_to_mode_panel();
        driver.press(*frmMode().badge(1).picture);
        driver.release(*frmMode().badge(1).picture);
        driver.advance(35);
    }
};

TEST_F(ProgramResetTest, ANewRunShowsWhatAFreshStartShows)
{
    start_program(tables());
    const Names fresh = what_a_road_shows();
    // Best average first in the roster and the leaders, every player past
    // minimums of 0.
    EXPECT_EQ(fresh, (Names { "badge", "badge", "badge", "badge", "Bo Baker", "Al Abbott", "", "Select Player to update",
                         "Bo Baker", "Al Abbott", "Cy Cole", "", ".000", ".000", ".000", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0" }));

    restart();
    leave_state_behind();
    restart();
    EXPECT_EQ(what_a_road_shows(), fresh);
}

// OPENTABLE opens only a table the modes keep, whatever else the file holds:
// the name is never taken as SQL, and the table last opened stays current.
TEST_F(ModDataTest, OpenTableRefusesEveryOtherTable)
{
    {
        auto file = db::Database::open(database_path().string());
        file->execute("CREATE TABLE STANDINGS (LEAGUENAME TEXT);");
    }
    gTableName = "COACH";
    OPENTABLE();
    const auto coach = rsTable;
    for (const char* name : { "STANDINGS", "sqlite_master", "coach", "BREVOLT; DROP TABLE BREVOLT" }) {
        gTableName = name;
        EXPECT_THROW(OPENTABLE(), db::Error) << name;
        EXPECT_EQ(rsTable, coach) << name;
    }
    gTableName = "BREVOLT";
    OPENTABLE();
    EXPECT_EQ(walk(*rsTable).size(), 6u);
}

}
