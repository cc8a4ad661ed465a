/*
 * Exercises a record set opened on a whole table: walking, searching, editing, adding and removing
 * rows, and the errors raised when calls come in the wrong order. SetUp writes five rows and opens
 * the table on the first of them, so a test that edits or reads at once works on Al Abbott.
 * Changes go through edit() or add_new(), then the setters, then update(). The tests then read the
 * file back with rows() or names(), which shows what was stored and not just what the record set
 * reports.
 */
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "tests/support/Fixture.h"

namespace {

using sample::kAB;
using sample::kAVG;
using sample::kHITS;
using sample::kSB;

class TableRecordsetTest : public pktest::Fixture {
protected:
    void SetUp() override
    {
        pktest::Fixture::SetUp();
        // The data holds near duplicates on purpose of the searches: Bo O'Brien plays for Hawks in
        // two leagues, so name and team alone match two rows, and the apostrophe would end a
        // quoted SQL text if it were pasted into the statement. In table order the rows have
        // indexes 0 to 4, which the tests use with rows().
        write_database({
            .brevolt = {
                { "North League", "Hawks", "Al Abbott", { 250, 300, 310, 40, 5, 10 }, "1 Oak Street", "(503) 555-0101", "(503) 555-0102" },
                { "North League", "Hawks", "Bo O'Brien", { 333, 400, 350, 30, 4, 10 } },
                { "South League", "Hawks", "Bo O'Brien", { 0, 0, 0, 3 } },
                { "North League", "Owls", "Cy Carver", { 200, 210, 220, 50, 6, 10 } },
                { "South League", "Rays", "xxx" },
            },
        });
        database = db::Database::open("BREVOLT.MDB");
        table = database->open_table("BREVOLT");
    }

    std::shared_ptr<db::Database> database;
    std::shared_ptr<db::Recordset> table;
};

TEST_F(TableRecordsetTest, WalksTheWholeTableInTableOrder)
{
    EXPECT_TRUE(table->is_updatable());
    EXPECT_EQ(table->record_count(), 5);
    std::vector<std::string> players;
    for (; !table->is_eof(); table->move_next())
        players.push_back(table->text(2));
    EXPECT_EQ(players, (std::vector<std::string> { "Al Abbott", "Bo O'Brien", "Bo O'Brien", "Cy Carver", "xxx" }));
    table->move_first();
    EXPECT_EQ(table->text(16), "1 Oak Street");
    EXPECT_EQ(table->integer(kAB), 40);
    // Views of every field read as their texts, each still good after the
    // others are read.
    std::vector<std::string_view> views;
    for (int ordinal = 0; ordinal < table->field_count(); ++ordinal)
        views.push_back(table->text_view(ordinal));
    for (int ordinal = 0; ordinal < table->field_count(); ++ordinal)
        EXPECT_EQ(views[static_cast<std::size_t>(ordinal)], table->text(ordinal)) << ordinal;
    EXPECT_EQ(views[16], "1 Oak Street");
    // The same as one run of fields.
    std::vector<std::string_view> run(static_cast<std::size_t>(table->field_count()));
    table->read_text_views(0, run);
    for (int ordinal = 0; ordinal < table->field_count(); ++ordinal)
        EXPECT_EQ(run[static_cast<std::size_t>(ordinal)], table->text(ordinal)) << ordinal;
    // The run is field_count() long, so starting at ordinal 1 it would need one field more than
    // the row has.
    EXPECT_THROW(table->read_text_views(1, run), db::Error) << "past the last field";
}

TEST_F(TableRecordsetTest, FindFirstTakesTheFirstMatchInTableOrder)
{
    // Rows 2 and 3 both match, and the North League one comes first in the table.
    table->find_first("PLAYERNAME = ? AND TEAMNAME = ?", { "Bo O'Brien", "Hawks" });
    ASSERT_FALSE(table->no_match());
    EXPECT_EQ(table->text(0), "North League");

    table->find_first("LEAGUENAME = ? AND PLAYERNAME = ?", { "South League", "Bo O'Brien" });
    ASSERT_FALSE(table->no_match());
    EXPECT_EQ(table->integer(kAB), 3);

    // No match: the flag says so and the current row stays.
    table->find_first("PLAYERNAME = ?", { "Bo O''Brien" });
    EXPECT_TRUE(table->no_match());
    EXPECT_EQ(table->text(0), "South League");
    EXPECT_EQ(table->text(2), "Bo O'Brien");

    // An unknown column is an error, unlike a search without a match, which just sets the flag.
    EXPECT_THROW(table->find_first("NOSUCHCOLUMN = ?", { "x" }), db::Error);
}

TEST_F(TableRecordsetTest, EditAndUpdateWriteTheCurrentRow)
{
    table->find_first("PLAYERNAME = ? AND LEAGUENAME = ?", { "Cy Carver", "North League" });
    table->edit();
    table->set_integer(kAB, 60);
    table->set_integer(kHITS, 15);
    table->set_text(kAVG, "250");
    table->set_text(16, "9 Elm Street");
    EXPECT_EQ(table->integer(kAB), 60) << "reads the edit before update";
    table->update();
    EXPECT_EQ(table->integer(kAB), 60);

    // Index 3 is Cy Carver, the fourth row written. The player name is checked as well, since a
    // field that was not set must keep its value.
    auto row = rows("BREVOLT")[3];
    EXPECT_EQ(row.number(kAB), 60);
    EXPECT_EQ(row.number(kHITS), 15);
    EXPECT_EQ(row.number(kAVG), 250);
    EXPECT_EQ(row.address, "9 Elm Street");
    EXPECT_EQ(row.player, "Cy Carver");

    // A move drops an edit that was not updated.
    table->edit();
    table->set_integer(kAB, 1);
    table->move_first();
    EXPECT_EQ(rows("BREVOLT")[3].number(kAB), 60);
}

TEST_F(TableRecordsetTest, ValuesAreConvertedToTheColumnsType)
{
    table->edit();
    table->set_text(kAVG, "6.6");
    table->set_text(kSB, "12");
    table->set_integer(17, 42);
    // The refused text fails at the setter, not at update(), and does not end the edit: the values
    // set before it are still written, and AB keeps its 40.
    EXPECT_THROW(table->set_text(kAB, "lots"), db::Error);
    table->update();
    auto row = rows("BREVOLT")[0];
    // The fraction is cut off, not rounded: 6.6 becomes 6, where rounding would give 7.
    EXPECT_EQ(row.number(kAVG), 6);
    EXPECT_EQ(row.number(kSB), 12);
    EXPECT_EQ(row.home_phone, "42");
    EXPECT_EQ(row.number(kAB), 40);
}

TEST_F(TableRecordsetTest, AddNewTakesTheDefaultsAndIsWalkedLast)
{
    // Moving to the second row first makes the later check meaningful, because it tells a kept
    // position from a jump back to the first row or on to the new one.
    table->move_next();
    table->add_new();
    table->set_text(0, "North League");
    table->set_text(1, "Owls");
    table->set_text(2, "Dee Dunbar");
    table->set_text(16, "-");
    table->set_text(17, "-");
    table->set_text(18, "-");
    table->update();
    EXPECT_EQ(table->text(2), "Bo O'Brien") << "the row current before add_new stays current";
    EXPECT_EQ(table->record_count(), 6);

    auto added = rows("BREVOLT").back();
    EXPECT_EQ(added.player, "Dee Dunbar");
    // None of the thirteen numbers was set, so they come from the column defaults as zeros.
    EXPECT_EQ(added.numbers, (std::array<std::int16_t, 13> {}));
    EXPECT_EQ(added.work_phone, "-");

    std::string last;
    for (; !table->is_eof(); table->move_next())
        last = table->text(2);
    EXPECT_EQ(last, "Dee Dunbar");

    // At its end, the record set stays there after an add.
    table->add_new();
    table->update();
    EXPECT_TRUE(table->is_eof());
    // Five rows to begin with, Dee Dunbar, and this last row with no field set make 7.
    EXPECT_EQ(rows("BREVOLT").size(), 7u);
}

TEST_F(TableRecordsetTest, RemoveThenMoveNextGoesOnToTheFollowingRow)
{
    table->move_next();
    table->remove();
    // After a removal there is no current row to read or edit until the next move, but the
    // position is kept, so move_next() reaches the row after the removed one and skips none.
    EXPECT_THROW(table->text(2), db::Error);
    EXPECT_THROW(table->edit(), db::Error);
    table->move_next();
    EXPECT_EQ(table->text(0), "South League");
    EXPECT_EQ(table->text(2), "Bo O'Brien");
    EXPECT_EQ(table->record_count(), 4);
    EXPECT_EQ(names("BREVOLT", 2), (std::vector<std::string> { "Al Abbott", "Bo O'Brien", "Cy Carver", "xxx" }));
}

TEST_F(TableRecordsetTest, RowsChangedElsewhereAreReadAfresh)
{
    // The table was opened in SetUp, before these writes. Unlike the DISTINCT query list, whose
    // rows stay as opened, it picks up a changed value and drops a deleted row when it moves.
    auto other = db::Database::open("BREVOLT.MDB")->open_table("BREVOLT");
    other->edit();
    other->set_integer(kAB, 77);
    other->update();
    other->move_next();
    other->remove();

    table->move_first();
    EXPECT_EQ(table->integer(kAB), 77);
    table->move_next();
    EXPECT_EQ(table->text(0), "South League") << "a row deleted elsewhere is passed over";
}

TEST_F(TableRecordsetTest, UpdateWithoutEditOrAddIsAnError)
{
    EXPECT_THROW(table->update(), db::Error);
    // A setter also needs an open edit or add; being on a row is not enough.
    EXPECT_THROW(table->set_integer(kAB, 1), db::Error);
    while (!table->is_eof())
        table->move_next();
    EXPECT_THROW(table->edit(), db::Error);
    EXPECT_THROW(table->remove(), db::Error);
}

TEST_F(TableRecordsetTest, RemoveAllEqualTakesEveryRowOfTheName)
{
    EXPECT_EQ(table->remove_all_equal(2, "Bo O'Brien"), 2);
    // The removal leaves the record set at its end, so a caller that wants to go on reading must
    // move or search first.
    EXPECT_TRUE(table->is_eof());
    EXPECT_EQ(table->record_count(), 3);
    EXPECT_EQ(names("BREVOLT", 2), (std::vector<std::string> { "Al Abbott", "Cy Carver", "xxx" }));
    EXPECT_EQ(table->remove_all_equal(0, "West League"), 0);
}

TEST_F(TableRecordsetTest, FailureInTheMiddleOfADeletionWalkDeletesNothing)
{
    // The engine refuses to delete the third row of the walk, after two
    // rows of the same league have gone.
    database->execute(
        "CREATE TRIGGER refuse BEFORE DELETE ON BREVOLT WHEN OLD.PLAYERNAME = 'Cy Carver' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    // The North League rows are the first, second and fourth of the table, so Cy Carver is the
    // third one to go.
    table = database->open_table("BREVOLT");
    try {
        table->remove_all_equal(0, "North League");
        FAIL() << "the walk went through";
    } catch (const db::Error& e) {
        EXPECT_NE(e.engine_message().find("refused"), std::string::npos) << e.what();
    }
    // In SQLite, RAISE(ABORT) undoes just the statement that hit it and leaves earlier ones in the
    // transaction standing. All five rows still being here therefore means the whole removal was
    // undone, not merely its last step.
    EXPECT_EQ(rows("BREVOLT").size(), 5u);

    // The record set still walks every row, and writing works again.
    EXPECT_EQ(table->record_count(), 5);
    table->move_first();
    EXPECT_EQ(table->text(2), "Al Abbott");
    // Neither South League row sets off the trigger, so this removal succeeds and 5 - 2 leaves 3.
    // It would fail if the refused one had left a transaction open that blocks writing.
    EXPECT_EQ(table->remove_all_equal(0, "South League"), 2);
    EXPECT_EQ(rows("BREVOLT").size(), 3u);
}

}
