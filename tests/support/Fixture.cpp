/*
 * Gives a test a database file of its own, with ways to fill it, read it back and alter it past
 * the program. Set-up and tear-down both reset the program-wide state, so nothing carries over
 * between tests. Reading and altering go through a connection opened for that call, so a test
 * compares what the file holds, not what a form or record set shows.
 */
#include "tests/support/Fixture.h"

#include "data/modData.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <iterator>

namespace pktest {

namespace {

// The statistics record's columns, in its order.
constexpr const char* kColumns[] { "LEAGUENAME", "TEAMNAME", "PLAYERNAME", "AVG", "SLG", "OBP", "AB", "RUNS", "HITS",
    "DOUBLE", "TRIPLE", "HOMERUN", "RBI", "SO", "BB", "SB", "ADDRESS", "HOMEPHONE", "WORKPHONE" };

}

void Fixture::SetUp()
{
    m_folder = std::make_unique<TempFolder>();
    pk::reset_program_state();
}

void Fixture::TearDown()
{
    // The program-wide record sets hold the file open: let go first.
    pk::reset_program_state();
    m_folder.reset();
}

void Fixture::write_database(const Tables& tables)
{
    // Removing a file that is not there is no error, so a first write and a rewrite take the same
    // path.
    std::filesystem::remove(database_path());
    sample::write_database(database_path().string(), tables);
}

void Fixture::write_sample_database()
{
    std::filesystem::remove(database_path());
    sample::write_sample(database_path().string());
}

std::vector<Row> Fixture::rows(std::string_view table) const
{
    auto database = db::Database::open(database_path().string());
    return sample::read_rows(*database, table);
}

std::vector<std::string> Fixture::names(std::string_view table, int ordinal) const
{
    std::vector<std::string> out;
    for (const Row& row : rows(table)) {
        switch (ordinal) {
        case 0:
            out.push_back(row.league);
            break;
        case 1:
            out.push_back(row.team);
            break;
        case 2:
            out.push_back(row.player);
            break;
        case 16:
            out.push_back(row.address);
            break;
        case 17:
            out.push_back(row.home_phone);
            break;
        case 18:
            out.push_back(row.work_phone);
            break;
        default:
            // Fails the test without stopping it, and only once a row is reached: on an empty
            // table the ordinal goes unchecked.
            ADD_FAILURE() << "field " << ordinal << " holds no name";
            return out;
        }
    }
    return out;
}

void Fixture::change_file(const std::vector<std::string>& statements) const
{
    auto database = db::Database::open(database_path().string());
    for (const std::string& statement : statements)
        database->execute(statement);
}

void Fixture::redeclare_name_columns(const std::string& declaration) const
{
    std::string columns;
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
        // Columns 0 to 2 take the declaration, 3 to 15 are numbers and 16 to 18 plain text.
        const bool name = i < 3;
        const bool number = !name && i < 16;
        columns += std::string(i ? ", " : "") + kColumns[i] + " "
            + (name ? declaration : number ? "INTEGER NOT NULL DEFAULT 0" : "TEXT");
    }
    // SELECT * fills columns by position, so kColumns has to keep the order of the old table.
    // Rowids are given out afresh: rows 1 and 4 become 1 and 2.
    for (std::string table : { "BREVOLT", "COACH", "PLAYER" }) {
        change_file({
            "ALTER TABLE " + table + " RENAME TO OLD_" + table + ";",
            "CREATE TABLE " + table + " (" + columns + ");",
            "INSERT INTO " + table + " SELECT * FROM OLD_" + table + " ORDER BY rowid;",
            "DROP TABLE OLD_" + table + ";",
        });
    }
}

std::vector<std::string> Fixture::raw_rows(std::string_view table) const
{
    // quote() turns NULL into the word NULL; joined bare, one NULL field would make the whole line
    // NULL. A row without a team starts 2|'Tellumvale League'|NULL|.
    std::string fields = "quote(rowid)";
    for (const char* name : kColumns)
        fields += std::string(" || '|' || quote(") + name + ")";
    auto database = db::Database::open(database_path().string());
    auto rows = database->open_query("SELECT " + fields + " FROM " + std::string(table) + " ORDER BY rowid;");
    std::vector<std::string> out;
    for (; !rows->is_eof(); rows->move_next())
        out.push_back(rows->text(0));
    return out;
}

}
