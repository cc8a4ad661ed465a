// What keeps writes cheap must not change what the record sets show: a long
// list walked to its end still shows its rows as opened after a write, the
// whole-table record set walks and finds only the rows it opened with and its
// own additions, and a removal by several fields takes exactly the rows whose
// fields all read those texts.

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "tests/support/Fixture.h"

namespace {

// Checks that open record sets keep their view of the rows while the same file is written through
// another open of it, and counts what a removal by several fields takes. SetUp writes four BREVOLT
// rows before the database is opened, so the tests can rely on their order and on row ids 1 to 4.
// Writes from elsewhere go through a second Database::open of the same file. walk() collects one
// field from the first row on and leaves the record set at its end, so a test that needs a current
// row afterwards has to find one.
class WriteCostTest : public pktest::Fixture {
protected:
    void SetUp() override
    {
        pktest::Fixture::SetUp();
        write_database({
            .brevolt = {
                { "North League", "Hawks", "Al Abbott" },
                { "North League", "Hawks", "Bo Baker" },
                { "South League", "Hawks", "Al Abbott" },
                { "North League", "Owls", "Al Abbott" },
            },
        });
        database = db::Database::open("BREVOLT.MDB");
    }

    void add_players(int count)
    {
        // One transaction spans all the inserts, so other opens of the file see the added rows
        // together after the commit, not one by one.
        db::Transaction transaction(*database);
        for (int i = 0; i < count; ++i)
            database->execute("INSERT INTO BREVOLT (LEAGUENAME, TEAMNAME, PLAYERNAME) VALUES ('Big League', 'Team', ?);",
                { "Player " + std::to_string(i) });
        transaction.commit();
    }

    static std::vector<std::string> walk(db::Recordset& rs, int ordinal)
    {
        std::vector<std::string> out;
        for (rs.move_first(); !rs.is_eof(); rs.move_next())
            out.push_back(rs.text(ordinal));
        return out;
    }

    std::shared_ptr<db::Database> database;
};

TEST_F(WriteCostTest, ALongListWalkedToItsEndShowsItsRowsAsOpenedAfterWrites)
{
    add_players(700);
    auto list = database->open_query("SELECT DISTINCT PLAYERNAME FROM BREVOLT WHERE LEAGUENAME = ?;", { "Big League" });
    // This walk has to come before the writes: its result is what the walk after them is compared
    // with.
    const std::vector<std::string> opened = walk(*list, 0);
    ASSERT_EQ(opened.size(), 700u);

    auto writer = db::Database::open("BREVOLT.MDB");
    writer->execute("DELETE FROM BREVOLT WHERE PLAYERNAME = 'Player 3';");
    writer->open_table("BREVOLT")->remove_all_equal(2, "Player 650");
    writer->execute("INSERT INTO BREVOLT (LEAGUENAME, PLAYERNAME) VALUES ('Big League', 'Late Comer');");

    EXPECT_EQ(walk(*list, 0), opened);
    EXPECT_EQ(list->record_count(), 700);
    // A fresh query does see the writes: 700 names, less Player 3 and Player 650, plus Late Comer,
    // make 699.
    EXPECT_EQ(writer->open_query("SELECT DISTINCT PLAYERNAME FROM BREVOLT WHERE LEAGUENAME = ?;", { "Big League" })->record_count(), 699);
}

TEST_F(WriteCostTest, TheTableWalksAndFindsTheRowsItOpenedWithAndItsOwnAdditions)
{
    auto table = database->open_table("BREVOLT");
    auto elsewhere = db::Database::open("BREVOLT.MDB")->open_table("BREVOLT");
    elsewhere->add_new();
    elsewhere->set_text(2, "Cy Elsewhere");
    elsewhere->update();
    table->add_new();
    table->set_text(2, "Di Own");
    table->update();

    // Cy Elsewhere is added first and takes row id 5, so Di Own gets 6. The walk must step over id
    // 5 between two ids it does show, giving 4 opened rows and 1 own addition.
    EXPECT_EQ(walk(*table, 2), (std::vector<std::string> { "Al Abbott", "Bo Baker", "Al Abbott", "Al Abbott", "Di Own" }));
    EXPECT_EQ(table->record_count(), 5);
    table->find_first("PLAYERNAME = ?", { "Cy Elsewhere" });
    EXPECT_TRUE(table->no_match());
    table->find_first("PLAYERNAME = ?", { "Di Own" });
    ASSERT_FALSE(table->no_match());
    table->move_next();
    EXPECT_TRUE(table->is_eof());

    // By key: the row itself, and the walk goes on from it.
    table->find_first("rowid = ?", { std::int64_t { 3 } });
    ASSERT_FALSE(table->no_match());
    EXPECT_EQ(table->text(0), "South League");
    table->move_next();
    EXPECT_EQ(table->text(1), "Owls");
    table->find_first("rowid = ?", { std::int64_t { 5 } });
    EXPECT_TRUE(table->no_match()) << "a row added elsewhere after the open";
    // The failed search leaves the current row where the last move put it, on row 4.
    EXPECT_EQ(table->text(1), "Owls");
}

TEST_F(WriteCostTest, RemovingByFieldsTakesTheRowsWhoseFieldsAllReadTheTexts)
{
    database->execute("INSERT INTO BREVOLT (LEAGUENAME, TEAMNAME, PLAYERNAME) VALUES ('North League', NULL, 'Al Abbott');");
    database->execute("INSERT INTO BREVOLT (LEAGUENAME, TEAMNAME, PLAYERNAME) VALUES ('North League', 42, 'Al Abbott');");
    auto table = database->open_table("BREVOLT");
    table->add_new();
    table->set_text(0, "North League");
    table->set_text(1, "Hawks");
    table->set_text(2, "Al Abbott");
    table->update();

    struct Case {
        db::Recordset::FieldValues fields;
        int removed;
    };
    // The cases run in order, each on the rows the earlier ones left. Of seven rows, the first
    // case takes none because the match is case-sensitive, the second takes the opening row and
    // the one added through the table, the third takes the row inserted with a NULL team, and the
    // last takes the row inserted with the number 42. Three rows remain.
    const Case cases[] {
        { { { 2, "Al Abbott" }, { 0, "North League" }, { 1, "hawks" } }, 0 },
        { { { 2, "Al Abbott" }, { 0, "North League" }, { 1, "Hawks" } }, 2 },
        { { { 2, "Al Abbott" }, { 1, "" } }, 1 },
        { { { 1, "42" } }, 1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(table->remove_all_equal(c.fields), c.removed);
    EXPECT_TRUE(table->is_eof());
    EXPECT_EQ(names("BREVOLT", 1), (std::vector<std::string> { "Hawks", "Hawks", "Owls" }));
    EXPECT_EQ(names("BREVOLT", 0), (std::vector<std::string> { "North League", "South League", "North League" }));
}

}
