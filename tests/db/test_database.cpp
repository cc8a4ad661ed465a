/*
 * Runs the database layer against real files in the fixture's folder: opening, creating, locking,
 * closing and transactions. Most tests write two players, open "BREVOLT.MDB" by its bare name, act
 * through one or two connections, and then check through the fixture's rows() what the file really
 * holds. Failures must arrive as db::Error, and where the cause matters the engine's code is
 * compared too. Time limits turn a wait for a lock into a failure.
 */
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "tests/support/Fixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

// SQLite's primary result codes. code() is compared exactly, so an extended code such as 526 for a
// failed open would not pass for 14.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteNotADb = 26;

class DatabaseTest : public pktest::Fixture {
protected:
    // Hawks come first and Owls second, and tests rely on that order. The numbers are left out, so
    // field 6, the at bats, reads 0 until a test sets it.
    void write_two_players()
    {
        write_database({ .brevolt = {
                             { "North League", "Hawks", "Al Abbott" },
                             { "North League", "Owls", "Bo Barlow" },
                         } });
    }
};

TEST_F(DatabaseTest, MissingFileIsAnErrorAndNoFileAppears)
{
    try {
        db::Database::open("BREVOLT.MDB");
        FAIL() << "opened a file that does not exist";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.code(), kSqliteCantOpen);
        EXPECT_NE(std::string(e.what()).find("BREVOLT.MDB"), std::string::npos) << e.what();
    }
    // A failed open must leave nothing behind; an open that is allowed to create would put a new
    // BREVOLT.MDB here.
    EXPECT_TRUE(std::filesystem::is_empty(folder()));
}

TEST_F(DatabaseTest, FileThatIsNoDatabaseIsRefusedAtOpen)
{
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // open(). SQLite looks into a file only when its content is first needed, so open() has to
    // read something for the refusal to come here and not at a later query.
    std::ofstream("BREVOLT.MDB") << "League standings, written down by hand: not a database at all.\n"
                                 << std::string(4096, 'x');
    try {
        db::Database::open("BREVOLT.MDB");
        FAIL() << "opened a text file";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.code(), kSqliteNotADb);
        EXPECT_FALSE(e.engine_message().empty());
    }
}

TEST_F(DatabaseTest, MissingTableIsAnError)
{
    db::Database::create("BREVOLT.MDB")->execute("CREATE TABLE BREVOLT (LEAGUENAME TEXT);");
    auto database = db::Database::open("BREVOLT.MDB");
    EXPECT_THROW(database->open_table("COACH"), db::Error);
    EXPECT_THROW(database->open_query("SELECT DISTINCT TEAMNAME FROM COACH;"), db::Error);
    // The engine's own tables cannot be opened whole, and a name is never
    // taken as SQL text.
    EXPECT_THROW(database->open_table("sqlite_master"), db::Error);
    EXPECT_THROW(database->open_table("BREVOLT; DROP TABLE BREVOLT"), db::Error);
}

TEST_F(DatabaseTest, CreateRefusesAnExistingFile)
{
    write_two_players();
    // Size and row count together show that the refused create neither emptied nor replaced the
    // file.
    auto before = std::filesystem::file_size(database_path());
    EXPECT_THROW(db::Database::create("BREVOLT.MDB"), db::Error);
    EXPECT_EQ(std::filesystem::file_size(database_path()), before);
    EXPECT_EQ(rows("BREVOLT").size(), 2u);
}

TEST_F(DatabaseTest, FileLockedByAnotherConnectionGivesAnErrorNotAHang)
{
    write_two_players();
    struct Case {
        const char* lock;
        bool open_fails;
    };
    // An exclusive lock shuts out readers, so open itself fails. An immediate one lets them in, so
    // the error must come later, from the write.
    const Case cases[] {
        { "BEGIN EXCLUSIVE;", true },
        { "BEGIN IMMEDIATE;", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lock);
        auto holder = db::Database::open("BREVOLT.MDB");
        holder->execute(c.lock);
        holder->execute("UPDATE BREVOLT SET AB = 99;");

        auto start = std::chrono::steady_clock::now();
        try {
            auto database = db::Database::open("BREVOLT.MDB");
            EXPECT_FALSE(c.open_fails) << "opened a file held exclusively";
            // Reading still works under a write lock; writing does not.
            auto rs = database->open_table("BREVOLT");
            // The holder's 99 is not committed, so another connection still reads 0.
            EXPECT_EQ(rs->integer(6), 0);
            rs->edit();
            rs->set_integer(6, 5);
            rs->update();
            ADD_FAILURE() << "wrote into a file another connection is writing";
        } catch (const db::Error& e) {
            EXPECT_EQ(e.code(), kSqliteBusy) << e.what();
        }
        // Leaves room for a limited wait on the lock, but not for an endless one.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        // Frees the lock for the next case and undoes the 99, which is why the last check finds 0.
        holder->execute("ROLLBACK;");
    }
    EXPECT_EQ(rows("BREVOLT")[0].number(6), 0);
}

TEST_F(DatabaseTest, RecordSetKeepsItsDatabaseAlive)
{
    write_two_players();
    auto database = db::Database::open("BREVOLT.MDB");
    auto list = database->open_query("SELECT DISTINCT TEAMNAME FROM BREVOLT;");
    auto table = database->open_table("BREVOLT");
    // Drops the test's own handle while both record sets are open; reading, moving and writing
    // must go on without it.
    database.reset();

    EXPECT_EQ(list->text(0), "Hawks");
    list->move_next();
    EXPECT_EQ(list->text(0), "Owls");
    table->move_next();
    table->edit();
    table->set_integer(6, 7);
    table->update();
    EXPECT_EQ(rows("BREVOLT")[1].number(6), 7);
}

TEST_F(DatabaseTest, ClosedDatabaseRefusesItsRecordSetsAndFreesTheFile)
{
    write_two_players();
    auto database = db::Database::open("BREVOLT.MDB");
    auto list = database->open_query("SELECT PLAYERNAME FROM BREVOLT;");
    // A field read before the close: every read after it is refused still.
    EXPECT_FALSE(list->text_view(0).empty());
    database->close();
    // A second close does nothing and does not throw.
    database->close();
    EXPECT_FALSE(database->is_open());
    EXPECT_THROW(list->text(0), db::Error);
    EXPECT_THROW(list->text_view(0), db::Error);
    EXPECT_THROW(list->integer(0), db::Error);
    EXPECT_THROW(list->integer64(0), db::Error);
    EXPECT_THROW(list->is_eof(), db::Error);
    EXPECT_THROW(list->move_next(), db::Error);
    EXPECT_THROW(database->open_table("BREVOLT"), db::Error);

    // The half-walked list no longer holds the file: another open can write.
    auto other = db::Database::open("BREVOLT.MDB");
    auto start = std::chrono::steady_clock::now();
    other->execute("DELETE FROM BREVOLT;");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(DatabaseTest, TransactionTakesBackWhatWasNotCommitted)
{
    write_two_players();
    auto database = db::Database::open("BREVOLT.MDB");
    {
        // No commit comes before the scope ends, so the destructor rolls the delete back and both
        // rows return.
        db::Transaction transaction(*database);
        database->execute("DELETE FROM BREVOLT WHERE TEAMNAME = ?;", { "Hawks" });
    }
    EXPECT_EQ(rows("BREVOLT").size(), 2u);
    {
        db::Transaction transaction(*database);
        database->execute("DELETE FROM BREVOLT WHERE TEAMNAME = ?;", { "Hawks" });
        transaction.commit();
    }
    EXPECT_EQ(pktest::Fixture::names("BREVOLT", 2), std::vector<std::string> { "Bo Barlow" });
}

TEST_F(DatabaseTest, ParametersMustMatchTheMarks)
{
    write_two_players();
    auto database = db::Database::open("BREVOLT.MDB");
    // Refused in turn: a mark without a value, a value without a mark, and a second statement
    // after the first.
    EXPECT_THROW(database->open_query("SELECT * FROM BREVOLT WHERE TEAMNAME = ?;"), db::Error);
    EXPECT_THROW(database->open_query("SELECT * FROM BREVOLT;", { "Hawks" }), db::Error);
    EXPECT_THROW(database->execute("DELETE FROM BREVOLT; DELETE FROM COACH;"), db::Error);
}

}
