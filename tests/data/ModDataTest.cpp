/*
 * Runs the open calls of the data module against a small database that SetUp writes before each
 * test. The calls take no arguments: they read gTableName, gLeagueName and gTeamName, so a test
 * sets these first, and they leave their results in gDb and the rs pointers. The tests then walk
 * or search those recordsets, or open again to see what reached the file.
 */
#include "data/modData.h"
#include "platform/db/Error.h"
#include "tests/support/Fixture.h"

namespace {

using namespace pk;

class ModDataTest : public pktest::Fixture {
protected:
    void SetUp() override
    {
        pktest::Fixture::SetUp();
        // The repeats and quotes matter to the tests. North League stands in three BREVOLT rows,
        // Tellumvale Software in three COACH rows and Joe Example in two PLAYER rows, so a
        // distinct list has something to drop.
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

    // Rewinds first, so it works wherever the recordset stands, and leaves it past the last row.
    static std::vector<std::string> walk(db::Recordset& rs)
    {
        std::vector<std::string> out;
        for (rs.move_first(); !rs.is_eof(); rs.move_next())
            out.push_back(rs.text(0));
        return out;
    }
};

TEST_F(ModDataTest, ResetPutsEveryVariableBackToItsStartValue)
{
    gMode = 4;
    gTool = 3;
    gTableName = "COACH";
    gLeagueName = gTeamName = gPlayerName = gTeamAbbrev = "x";
    gSortColumn = gAccoladeSortColumn = "HITS";
    gSortOrder = "ASC";
    gEditExisting = gRow = gCol = gRateTmp = gGameMinimum = 7;
    for (std::int16_t* minimum : { &gMinAVG, &gMinSLG, &gMinOBP, &gMinAB, &gMinR, &gMinH, &gMin2B, &gMin3B, &gMinHR, &gMinRBI, &gMinSO, &gMinBB, &gMinSB })
        *minimum = 5;
    gFadeLeague = gFadeCoach = gFadePlayer = gFadeAccolade = 1;
    // Each pointer gets a recordset before the reset, with the names the opens read set ahead of
    // them. None of these opens fills rsAccolade, so it borrows rsTable.
    OPENLISTS();
    gTableName = "BREVOLT";
    OPENTABLE();
    gTeamName = "Hawks";
    gLeagueName = "North League";
    OPENTEAMLEAGUES();
    OPENLEAGUETEAMS();
    rsAccolade = rsTable;

    reset_program_state();

    for (std::int16_t v : { gMode, gTool, gEditExisting, gRow, gCol, gRateTmp, gGameMinimum, gMinAVG, gMinSLG, gMinOBP, gMinAB, gMinR, gMinH, gMin2B, gMin3B, gMinHR, gMinRBI, gMinSO, gMinBB, gMinSB, gFadeLeague, gFadeCoach, gFadePlayer, gFadeAccolade })
        EXPECT_EQ(v, 0);
    for (const std::string& v : { gTableName, gLeagueName, gTeamName, gPlayerName, gSortColumn, gAccoladeSortColumn, gSortOrder, gTeamAbbrev })
        EXPECT_EQ(v, "");
    EXPECT_EQ(gDb, nullptr);
    for (const auto& rs : { rsTable, rsPlayerNames, rsCoachTeams, rsLeagueNames, rsLeagueTeams, rsTeamLeagues, rsAccolade })
        EXPECT_EQ(rs, nullptr);
}

TEST_F(ModDataTest, OpenListsReadsTheThreeDistinctLists)
{
    OPENLISTS();
    // Names come in the order of their first rows, not by alphabet: Joe Example stands before Hal
    // O'Neil.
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
    // Owls is listed although the only player in its row is "xxx".
    EXPECT_EQ(walk(*rsLeagueTeams), (std::vector<std::string> { "Rays", "Owls" }));

    gTeamName = "Tellumvale Software";
    OPENTEAMLEAGUES();
    // North League has two rows for this team, Ed Ellison's and Gus Garza's, but is listed once.
    EXPECT_EQ(walk(*rsTeamLeagues), (std::vector<std::string> { "North League", "Shamrock's League" }));
    gTeamName = "O'Hara Electric";
    OPENTEAMLEAGUES();
    EXPECT_EQ(walk(*rsTeamLeagues), std::vector<std::string> { "North League" });

    gTableName = "BREVOLT";
    OPENTABLE();
    rsTable->find_first("PLAYERNAME = ? AND TEAMNAME = ?", { "Bo O'Brien", "Murphy's Tavern" });
    ASSERT_FALSE(rsTable->no_match());
    // Fields 0 to 2 are the league, team and player, so field 6 is the fourth number of the row:
    // 333, 400, 350, then 30.
    EXPECT_EQ(rsTable->integer(6), 30);

    gTableName = "PLAYER";
    OPENTABLE();
    // The return value is the number of rows removed; field 2 is the player's name.
    EXPECT_EQ(rsTable->remove_all_equal(2, "Hal O'Neil"), 1);
    EXPECT_EQ(names("PLAYER", 2), (std::vector<std::string> { "Joe Example", "Joe Example" }));
}

TEST_F(ModDataTest, EveryOpenReplacesTheDatabaseAndOlderListsStillWalk)
{
    OPENLISTS();
    // This copy keeps the old database object alive, so the next one cannot reuse its address and
    // the comparison below means something.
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
    // Drops the test's own hold on the first database, so the old list has to walk without it.
    first.reset();
    // The old list keeps the three leagues it was read with; only the list opened after the write
    // has West League, last because its row was added last.
    EXPECT_EQ(walk(*old_leagues), (std::vector<std::string> { "North League", "Shamrock's League", "Coaches League" }));
    EXPECT_EQ(walk(*rsLeagueNames), (std::vector<std::string> { "North League", "Shamrock's League", "Coaches League", "West League" }));
}

TEST_F(ModDataTest, RowAddedWithTheSixTextsReadsZeroInEveryNumber)
{
    gTableName = "COACH";
    OPENTABLE();
    rsTable->add_new();
    // Fields 3 to 15, the numbers, are deliberately left unset.
    const std::pair<int, const char*> texts[] {
        { 0, "North League" }, { 1, "Tellumvale Software" }, { 2, "Jo Jarvis" },
        { 16, "unlisted" }, { 17, "(---) --------" }, { 18, "(---) --------" },
    };
    for (const auto& [ordinal, text] : texts)
        rsTable->set_text(ordinal, text);
    rsTable->update();

    // Opening again reads the row back from the file rather than from the recordset that added it.
    gTableName = "COACH";
    OPENTABLE();
    rsTable->find_first("PLAYERNAME = ? AND LEAGUENAME = ?", { "Jo Jarvis", "North League" });
    ASSERT_FALSE(rsTable->no_match());
    for (int ordinal = 3; ordinal <= 15; ++ordinal) {
        EXPECT_EQ(rsTable->integer(ordinal), 0) << "field " << ordinal;
        // The text tells a stored 0 from a NULL, which would read as empty.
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
    // The failed open must not leave a new, empty database where the file was.
    EXPECT_FALSE(std::filesystem::exists(database_path()));
}

// OPENTABLE opens only a table the modes keep, whatever else the file holds:
// the name is never taken as SQL, and the table last opened stays current.
TEST_F(ModDataTest, OpenTableRefusesEveryOtherTable)
{
    {
        // STANDINGS really exists, so its refusal below cannot come from a missing table. The
        // inner block lets go of this connection before the module opens the file.
        auto file = db::Database::open(database_path().string());
        file->execute("CREATE TABLE STANDINGS (LEAGUENAME TEXT);");
    }
    gTableName = "COACH";
    OPENTABLE();
    const auto coach = rsTable;
    // In turn: a real table that no mode keeps, SQLite's own catalogue, a kept name in the wrong
    // letter case, which SQL itself would accept, and a kept name with a second statement behind
    // it.
    for (const char* name : { "STANDINGS", "sqlite_master", "coach", "BREVOLT; DROP TABLE BREVOLT" }) {
        gTableName = name;
        EXPECT_THROW(OPENTABLE(), db::Error) << name;
        EXPECT_EQ(rsTable, coach) << name;
    }
    gTableName = "BREVOLT";
    OPENTABLE();
    // All six rows are still there, so the DROP in the last name was not run, and a refusal does
    // not stop a later valid open.
    EXPECT_EQ(walk(*rsTable).size(), 6u);
}

}
