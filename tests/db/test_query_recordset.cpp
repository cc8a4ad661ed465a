/*
 * Tests the record sets that queries return: walking, reading fields as numbers, texts and views,
 * and above all keeping the result as it stood at opening while others write. Walk::Again, also
 * the default, can go back to its first row; Walk::Once cannot after it has moved. Several tests
 * stop in the middle of a walk, write through the same or another connection, and then finish it,
 * because a write makes the set take its remaining rows into memory. Both ways of reading, from
 * the engine and from memory, must give equal values.
 */
#include "data/Statistics.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/OrderBy.h"
#include "platform/db/Recordset.h"
#include "tests/support/Fixture.h"

#include "platform/db/Transaction.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using sample::kAB;
using sample::kAVG;
using sample::kHITS;

// Opens a fresh connection on four players for each test. Their rowids are 1 to 4, so rows added
// later start at 5.
class QueryRecordsetTest : public pktest::Fixture {
protected:
    void SetUp() override
    {
        pktest::Fixture::SetUp();
        // The file's order differs from the order by average, which in the North League is 333,
        // 250, 200, so a missing sort shows. Only the first player has an address and telephone
        // numbers; for the others these fields read as empty texts.
        write_database({
            .brevolt = {
                { "North League", "Hawks", "Al Abbott", { 250, 300, 310, 40, 5, 10 }, "1 Oak Street", "(503) 555-0101", "(503) 555-0102" },
                { "North League", "Hawks", "Bo O'Brien", { 333, 400, 350, 30, 4, 10 } },
                { "North League", "Owls", "Cy Carver", { 200, 210, 220, 50, 6, 10 } },
                { "South League", "Rays", "Di Delgado", { 300, 350, 360, 20, 3, 6 } },
            },
        });
        database = db::Database::open("BREVOLT.MDB");
    }

    // Starts with move_first(), so it gives the whole result wherever the set stood, and leaves it
    // at its end. A set walked once that has already moved cannot be passed here.
    std::vector<std::string> walk(db::Recordset& rs, int ordinal)
    {
        std::vector<std::string> out;
        for (rs.move_first(); !rs.is_eof(); rs.move_next())
            out.push_back(rs.text(ordinal));
        return out;
    }

    // `rows` players of "Big League", "Player 0" to "Player <rows - 1>",
    // whose at bats are their numbers.
    void add_big_league(int rows)
    {
        // One transaction for all the inserts spares a commit for each row. Without the commit()
        // at the end the destructor would take them all back.
        db::Transaction transaction(*database);
        for (int i = 0; i < rows; ++i)
            database->execute("INSERT INTO BREVOLT (LEAGUENAME, TEAMNAME, PLAYERNAME, AB) VALUES ('Big League', 'Team', ?, ?);",
                { "Player " + std::to_string(i), std::int64_t { i } });
        transaction.commit();
    }

    std::shared_ptr<db::Database> database;
};

TEST_F(QueryRecordsetTest, WalksTheRowsInTheQuerysOrderReadingEveryField)
{
    // The league is a bound value, but a column name cannot be bound in SQL, so that part comes
    // from order_by_clause, which accepts only listed columns.
    auto rs = database->open_query("SELECT * FROM BREVOLT WHERE LEAGUENAME = ? " + db::order_by_clause("AVG", "Desc", pk::kStatisticColumns) + ";", { "North League" });
    ASSERT_FALSE(rs->is_eof());
    EXPECT_EQ(rs->field_count(), 19);
    // The count covers the whole result and leaves the set on its first row, as the reads below
    // show.
    EXPECT_EQ(rs->record_count(), 3);
    EXPECT_EQ(rs->text(2), "Bo O'Brien");
    EXPECT_EQ(rs->integer(kAVG), 333);
    EXPECT_EQ(rs->text(kAVG), "333");
    EXPECT_EQ(rs->text(16), "");
    rs->move_next();
    EXPECT_EQ(rs->text(2), "Al Abbott");
    EXPECT_EQ(rs->integer(kHITS), 10);
    EXPECT_EQ(rs->text(16), "1 Oak Street");
    EXPECT_EQ(rs->text(18), "(503) 555-0102");
    rs->move_next();
    EXPECT_EQ(rs->text(2), "Cy Carver");
    rs->move_next();
    EXPECT_TRUE(rs->is_eof());
    EXPECT_EQ(rs->record_count(), 3);

    // Walking again gives the same rows.
    EXPECT_EQ(walk(*rs, 2), (std::vector<std::string> { "Bo O'Brien", "Al Abbott", "Cy Carver" }));
    auto ascending = database->open_query("SELECT * FROM BREVOLT " + db::order_by_clause("AB", "ASC", pk::kStatisticColumns) + ";");
    EXPECT_EQ(walk(*ascending, 2), (std::vector<std::string> { "Di Delgado", "Bo O'Brien", "Al Abbott", "Cy Carver" }));

    // A run of fields read as views, in both walks, is each field's text.
    for (const auto kind : { db::Database::Walk::Again, db::Database::Walk::Once }) {
        auto rows = database->open_query("SELECT * FROM BREVOLT;", {}, kind);
        for (; !rows->is_eof(); rows->move_next()) {
            std::string_view run[19];
            rows->read_text_views(0, run);
            // The views are compared only after text() has been called on the same row, so those
            // calls must not disturb them.
            for (int ordinal = 0; ordinal < 19; ++ordinal)
                ASSERT_EQ(run[ordinal], rows->text(ordinal)) << ordinal;
        }
    }
}

TEST_F(QueryRecordsetTest, EmptyResultIsAtItsEndAtOnce)
{
    auto rs = database->open_query("SELECT DISTINCT TEAMNAME FROM BREVOLT WHERE LEAGUENAME = ?;", { "West League" });
    EXPECT_TRUE(rs->is_eof());
    EXPECT_EQ(rs->record_count(), 0);
    // Going to the first row of an empty result is no error; the set simply stays at its end.
    rs->move_first();
    EXPECT_TRUE(rs->is_eof());
}

TEST_F(QueryRecordsetTest, NoCurrentRowAndBadOrdinalsAreErrors)
{
    auto rs = database->open_query("SELECT DISTINCT LEAGUENAME FROM BREVOLT;");
    EXPECT_THROW(rs->text(1), db::Error);
    EXPECT_THROW(rs->integer(-1), db::Error);
    EXPECT_FALSE(rs->text_view(0).empty());
    // The result has one column, so 1 is the first ordinal past the end. The two extremes catch a
    // range check whose arithmetic would overflow.
    for (int ordinal : { -1, 1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max() }) {
        EXPECT_THROW(rs->text_view(ordinal), db::Error) << ordinal;
        EXPECT_THROW(rs->integer(ordinal), db::Error) << ordinal;
        EXPECT_THROW(rs->integer64(ordinal), db::Error) << ordinal;
    }
    // There are two leagues: the second move reaches the end, and only a further move from there
    // throws.
    rs->move_next();
    rs->move_next();
    ASSERT_TRUE(rs->is_eof());
    EXPECT_THROW(rs->text(0), db::Error);
    EXPECT_THROW(rs->move_next(), db::Error);
}

TEST_F(QueryRecordsetTest, IsReadOnly)
{
    auto rs = database->open_query("SELECT * FROM BREVOLT;");
    // Even a plain SELECT * over one table cannot be changed through its record set, and searching
    // is refused as well.
    EXPECT_FALSE(rs->is_updatable());
    EXPECT_THROW(rs->edit(), db::Error);
    EXPECT_THROW(rs->add_new(), db::Error);
    EXPECT_THROW(rs->remove(), db::Error);
    EXPECT_THROW(rs->find_first("PLAYERNAME = ?", { "Al Abbott" }), db::Error);
    EXPECT_EQ(rows("BREVOLT").size(), 4u);
}

TEST_F(QueryRecordsetTest, NameWithAQuoteIsBoundNotSpliced)
{
    auto rs = database->open_query("SELECT * FROM BREVOLT WHERE PLAYERNAME = ?;", { "Bo O'Brien" });
    EXPECT_EQ(rs->record_count(), 1);
    EXPECT_EQ(rs->text(1), "Hawks");
    // Spliced into the text this value would make the condition PLAYERNAME = 'x' OR '1' = '1',
    // true for every row. Bound, it is just a name that nobody has.
    auto none = database->open_query("SELECT * FROM BREVOLT WHERE PLAYERNAME = ?;", { "x' OR '1' = '1" });
    EXPECT_TRUE(none->is_eof());
}

TEST_F(QueryRecordsetTest, ListsStayAsTheyWereOpenedAndDoNotBlockWriters)
{
    // Standing on its first row the list has not read all of its rows yet.
    auto list = database->open_query("SELECT DISTINCT TEAMNAME FROM BREVOLT;");
    auto count = database->open_query("SELECT PLAYERNAME FROM BREVOLT;");
    ASSERT_EQ(list->text(0), "Hawks");

    auto writer = db::Database::open("BREVOLT.MDB");
    auto table = writer->open_table("BREVOLT");
    auto start = std::chrono::steady_clock::now();
    table->add_new();
    table->set_text(0, "North League");
    table->set_text(1, "Bats");
    table->set_text(2, "Ed Ellison");
    table->update();
    while (!table->is_eof()) {
        // After remove() the table can still move on, so rows may be deleted in the middle of a
        // walk.
        if (table->text(1) == "Owls")
            table->remove();
        table->move_next();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

    // The lists opened before the writes still have Owls and lack Bats, while a new query sees
    // both changes. The expected order is that of first appearance in the file, as the queries
    // have no ORDER BY.
    EXPECT_EQ(walk(*list, 0), (std::vector<std::string> { "Hawks", "Owls", "Rays" }));
    EXPECT_EQ(count->record_count(), 4);
    auto fresh = writer->open_query("SELECT DISTINCT TEAMNAME FROM BREVOLT;");
    EXPECT_EQ(walk(*fresh, 0), (std::vector<std::string> { "Hawks", "Rays", "Bats" }));
}

TEST_F(QueryRecordsetTest, LongResultsWalkAsTheyWereOpenedAcrossWrites)
{
    // Far more rows than a record set copies when it opens, so most of the
    // walk reads straight from the engine until the write comes.
    constexpr int kRows = 700;
    add_big_league(kRows);
    // Opens the same query anew at each call, so two results differ only by what was written
    // between the calls.
    auto query = [&] { return database->open_query("SELECT PLAYERNAME, AB FROM BREVOLT WHERE LEAGUENAME = ? ORDER BY AB ASC;", { "Big League" }); };
    auto rs = query();
    EXPECT_EQ(rs->record_count(), kRows);
    // Sorted by at bats, each row's number equals its position, so a skipped or repeated row shows
    // at once. After 500 moves the set stands on number 500.
    for (int i = 0; i < 500; ++i, rs->move_next())
        ASSERT_EQ(rs->integer(1), i);
    EXPECT_EQ(rs->text(0), "Player 500");

    auto other = db::Database::open("BREVOLT.MDB");
    auto start = std::chrono::steady_clock::now();
    // Takes out numbers 600 to 699, which the walk has not reached yet, and adds one row that
    // sorts last.
    other->execute("DELETE FROM BREVOLT WHERE LEAGUENAME = ? AND AB >= 600;", { "Big League" });
    other->execute("INSERT INTO BREVOLT (LEAGUENAME, PLAYERNAME, AB) VALUES ('Big League', 'Late Comer', 9999);");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

    // The rest must run from 500 to 699, with the deleted rows and without the late comer, so the
    // counter ends at 700.
    int walked = 500;
    for (; !rs->is_eof(); rs->move_next())
        ASSERT_EQ(rs->integer(1), walked++);
    EXPECT_EQ(walked, kRows);
    EXPECT_EQ(rs->record_count(), kRows);
    rs->move_first();
    EXPECT_EQ(rs->text(0), "Player 0");
    // A new query sees the writes: 700 - 100 + 1 = 601.
    EXPECT_EQ(query()->record_count(), 601);

    // Without a write in between, walking again reads the same rows again.
    auto fresh = query();
    std::vector<std::string> first;
    std::vector<std::string> second;
    for (; !fresh->is_eof(); fresh->move_next())
        first.push_back(fresh->text(0));
    for (fresh->move_first(); !fresh->is_eof(); fresh->move_next())
        second.push_back(fresh->text(0));
    EXPECT_EQ(first.size(), 601u);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.back(), "Late Comer");
}

// A fill's walk once: nothing kept, yet a write in the middle of it still
// leaves the rest of the walk as the query stood when it was opened.
TEST_F(QueryRecordsetTest, AWalkOnceGoesOnAsOpenedAcrossWrites)
{
    constexpr int kRows = 700;
    add_big_league(kRows);
    auto rs = database->open_query("SELECT PLAYERNAME, AB, rowid FROM BREVOLT WHERE LEAGUENAME = ? ORDER BY AB ASC;",
        { "Big League" }, db::Database::Walk::Once);
    // Allowed only because nothing has moved yet; the same call at the end of the test must throw.
    EXPECT_NO_THROW(rs->move_first()) << "before the first move it stands on its first row";
    for (int i = 0; i < 500; ++i, rs->move_next())
        ASSERT_EQ(rs->integer(1), i);
    EXPECT_EQ(rs->text(0), "Player 500");
    // The fixture's four players have rowids 1 to 4, so player 0 has 5 and player 500 has 505.
    EXPECT_EQ(rs->integer64(2), 4 + 500 + 1);

    auto other = db::Database::open("BREVOLT.MDB");
    other->execute("DELETE FROM BREVOLT WHERE LEAGUENAME = ? AND AB >= 600;", { "Big League" });
    other->execute("INSERT INTO BREVOLT (LEAGUENAME, PLAYERNAME, AB) VALUES ('Big League', 'Late Comer', 9999);");

    int walked = 500;
    for (; !rs->is_eof(); rs->move_next())
        ASSERT_EQ(rs->integer(1), walked++);
    EXPECT_EQ(walked, kRows);
    EXPECT_EQ(rs->record_count(), kRows);
    EXPECT_THROW(rs->move_first(), db::Error);
}

TEST_F(QueryRecordsetTest, ShortListsLeaveTheFileFreeForOtherPrograms)
{
    auto list = database->open_query("SELECT DISTINCT TEAMNAME FROM BREVOLT;");
    ASSERT_EQ(list->text(0), "Hawks");

    // POSIX file locks belong to a process, so a real second process shows whether the open list
    // still keeps others from writing.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int status = 1;
        try {
            // The child opens a connection of its own; an SQLite connection must not be used
            // across a fork.
            db::Database::open("BREVOLT.MDB")->execute("DELETE FROM BREVOLT WHERE TEAMNAME = 'Owls';");
            status = 0;
        } catch (...) {
        }
        // Leaves without running destructors or the rest of the test, so the child cannot clean up
        // the parent's fixture or report results twice. The catch above keeps exceptions from
        // getting past this line.
        _exit(status);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Status 0 is set only after the delete went through; an exception gives 1, and a child ended
    // by a signal fails WIFEXITED.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other program could not write";

    list->move_next();
    EXPECT_EQ(list->text(0), "Owls") << "the list still shows the names as they were";
}

TEST_F(QueryRecordsetTest, OddNumbersAreReadSafely)
{
    // A file from elsewhere: no defaults, no NOT NULL, anything in the numbers.
    database.reset();
    // create() refuses an existing file, so the fixture's own has to go first.
    std::filesystem::remove("BREVOLT.MDB");
    auto odd = db::Database::create("BREVOLT.MDB");
    odd->execute("CREATE TABLE T (N INTEGER, S TEXT);");
    struct Case {
        const char* sql_value;
        std::int16_t number;
        const char* text;
    };
    // integer() cuts fractions toward zero and holds the result within 16 bits: -2.9 gives -2 and
    // 40000 gives 32767. NULL and a text without a leading number give 0. text() keeps the stored
    // value in full, so 40000 still reads "40000".
    const Case cases[] {
        { "NULL", 0, "" },
        { "12", 12, "12" },
        { "-32768", -32768, "-32768" },
        { "40000", 32767, "40000" },
        { "-99999999999", -32768, "-99999999999" },
        { "6.6", 6, "6.6" },
        { "-2.9", -2, "-2.9" },
        { "'17'", 17, "17" },
        { "'seven'", 0, "seven" },
    };
    for (const auto walk : { db::Database::Walk::Again, db::Database::Walk::Once }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.sql_value << (walk == db::Database::Walk::Once ? ", walked once" : ""));
            odd->execute("DELETE FROM T;");
            // The same literal goes into both columns, but their declared types store it
            // differently: 12 stays a number in N and becomes text in S. Both must read alike.
            odd->execute(std::string("INSERT INTO T VALUES (") + c.sql_value + ", " + c.sql_value + ");");
            auto rs = odd->open_query("SELECT N, S FROM T;", {}, walk);
            EXPECT_EQ(rs->integer(0), c.number);
            EXPECT_EQ(rs->integer(1), c.number);
            EXPECT_EQ(rs->text(0), c.text);
            // Views of both fields, the first still good after the second
            // is read.
            auto views_read_as_texts = [&rs, &c] {
                const std::string_view n = rs->text_view(0);
                const std::string_view text = rs->text_view(1);
                EXPECT_EQ(n, c.text);
                EXPECT_EQ(text, c.text);
                std::string_view both[2];
                rs->read_text_views(0, both);
                EXPECT_EQ(both[0], c.text);
                EXPECT_EQ(both[1], c.text);
            };
            views_read_as_texts();
            // The same values once the record set has its rows in memory.
            odd->execute("DELETE FROM T WHERE N IS NULL AND N IS NOT NULL;");
            EXPECT_EQ(rs->integer(0), c.number);
            EXPECT_EQ(rs->text(0), c.text);
            views_read_as_texts();
        }
    }
}

}

namespace {

// Values of every width and storage class, and texts from empty to longer
// than a list's first block, over enough rows that the kept rows grow past
// a few megabytes: each reads back as stored, walked again as well, and a
// second list opened after the first has gone reads its own rows.
TEST_F(QueryRecordsetTest, ManyAndLongValuesReadBackWhole)
{
    database.reset();
    std::filesystem::remove("BREVOLT.MDB");
    auto file = db::Database::create("BREVOLT.MDB");
    file->execute("CREATE TABLE T (I INTEGER, S TEXT, N, R REAL);");
    constexpr int kRows = 600;
    // Row i holds i, a text of "i:" and (i * 37) % 12000 letters x, a number that depends on i %
    // 4, and i + 0.5. hex(zeroblob(n)) gives n pairs "00", each replaced by one x. Row 324 has the
    // longest run, 11988 letters, and row 325 drops back to 25. N has no declared type, so NULL
    // and integers of different widths stand there side by side.
    file->execute("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                  "INSERT INTO T SELECT i, i || ':' || replace(hex(zeroblob((i * 37) % 12000)), '00', 'x'), "
                  "CASE i % 4 WHEN 0 THEN NULL WHEN 1 THEN i * 100000 WHEN 2 THEN i * 1000000000000 ELSE -i END, "
                  "i + 0.5 FROM n;",
        { std::int64_t { kRows - 1 } });
    // These two repeat in C++ what the INSERT computes and must change together with it. For NULL
    // the number is 0, and the text check below expects an empty string.
    auto expected_text = [](int i) { return std::to_string(i) + ":" + std::string(static_cast<std::size_t>((i * 37) % 12000), 'x'); };
    auto expected_number = [](int i) -> std::int64_t {
        switch (i % 4) {
        case 0:
            return 0;
        case 1:
            return std::int64_t { i } * 100000;
        case 2:
            return std::int64_t { i } * 1000000000000;
        default:
            return -i;
        }
    };
    for (const char* order : { "ASC", "DESC" }) {
        SCOPED_TRACE(order);
        auto rs = file->open_query(std::string("SELECT I, S, N, R FROM T ORDER BY I ") + order + ";");
        // The second pass goes back over the same record set, so it shows that the first one left
        // the rows whole.
        for (int pass = 0; pass < 2; ++pass) {
            int walked = 0;
            for (rs->move_first(); !rs->is_eof(); rs->move_next(), ++walked) {
                // Going down, the first row is 599, so the row number is 599 less the rows already
                // walked.
                const int i = order[0] == 'A' ? walked : kRows - 1 - walked;
                ASSERT_EQ(rs->integer64(0), i);
                ASSERT_EQ(rs->text(1), expected_text(i));
                ASSERT_EQ(rs->text_view(1), expected_text(i));
                ASSERT_EQ(rs->integer64(2), expected_number(i));
                ASSERT_EQ(rs->text(2), i % 4 == 0 ? "" : std::to_string(expected_number(i)));
                ASSERT_EQ(rs->text(3), std::to_string(i) + ".5");
                ASSERT_EQ(rs->integer(3), i);
            }
            EXPECT_EQ(walked, kRows);
        }
    }
}

// A text's length is kept in one of two ways, short and long; a value read
// after a text of any length about the line between them, or of a length
// past 16 bits, is still its own value, in both walks.
TEST_F(QueryRecordsetTest, TextsOfEveryLengthAboutTheLineReadBackWithTheValuesAfterThem)
{
    database.reset();
    std::filesystem::remove("BREVOLT.MDB");
    auto file = db::Database::create("BREVOLT.MDB");
    file->execute("CREATE TABLE T (S TEXT, I INTEGER, R REAL, S2 TEXT);");
    // Lengths close together around the short and long forms, then around one byte, 255 and 256,
    // and around two bytes, 65535 and 65536.
    const int lengths[] { 0, 1, 245, 246, 247, 248, 249, 250, 255, 256, 65535, 65536, 70001 };
    // The other fields also follow from the length: for 65536 they are 65536, 65536.25 and 25
    // letters z, since 65536 % 251 is 25. If the first text's length were kept wrongly, the values
    // after it would be read from the wrong place.
    for (const int length : lengths)
        file->execute("INSERT INTO T VALUES (?, ?, ? + 0.25, ?);",
            { std::string(static_cast<std::size_t>(length), 'y'), std::int64_t { length }, std::int64_t { length }, std::string(static_cast<std::size_t>(length % 251), 'z') });
    for (const auto walk : { db::Database::Walk::Again, db::Database::Walk::Once }) {
        SCOPED_TRACE(walk == db::Database::Walk::Once ? "walked once, kept after the first row" : "walked again");
        auto rs = file->open_query("SELECT S, I, R, S2 FROM T ORDER BY rowid;", {}, walk);
        if (walk == db::Database::Walk::Once) {
            // A write keeps the rows still to come.
            file->execute("DELETE FROM T WHERE I < 0;");
        }
        for (const int length : lengths) {
            SCOPED_TRACE(length);
            ASSERT_FALSE(rs->is_eof());
            EXPECT_EQ(rs->text_view(0), std::string(static_cast<std::size_t>(length), 'y'));
            EXPECT_EQ(rs->integer64(1), length);
            // From 65535 on the length no longer fits 16 bits with a sign, so integer() stops at
            // 32767, while integer64() above gives it in full.
            EXPECT_EQ(rs->integer(2), std::min(length, 32767));
            EXPECT_EQ(rs->text(2), std::to_string(length) + ".25");
            EXPECT_EQ(rs->text(3), std::string(static_cast<std::size_t>(length % 251), 'z'));
            rs->move_next();
        }
        EXPECT_TRUE(rs->is_eof());
    }
}

}
