#pragma once

// Files as a database browser leaves them: a statistics table whose numbers
// take any value (no NOT NULL), and single values written in as SQL literals
// (NULL, 'twelve', 12.7), past the program.

#include "platform/db/Database.h"

#include <filesystem>
#include <string>

namespace pktest {

// Declares `table` of the file again with its thirteen numbers as
// "INTEGER DEFAULT 0", keeping its rows in their order.
inline void let_numbers_take_any_value(const std::filesystem::path& file, const std::string& table)
{
    auto database = db::Database::open(file.string());
    std::string columns = "LEAGUENAME TEXT, TEAMNAME TEXT, PLAYERNAME TEXT";
    for (const char* name : { "AVG", "SLG", "OBP", "AB", "RUNS", "HITS", "DOUBLE", "TRIPLE", "HOMERUN", "RBI", "SO", "BB", "SB" })
        columns += std::string(", ") + name + " INTEGER DEFAULT 0";
    columns += ", ADDRESS TEXT, HOMEPHONE TEXT, WORKPHONE TEXT";
    database->execute("ALTER TABLE " + table + " RENAME TO OLD_ROWS;");
    database->execute("CREATE TABLE " + table + " (" + columns + ");");
    database->execute("INSERT INTO " + table + " SELECT * FROM OLD_ROWS ORDER BY rowid;");
    database->execute("DROP TABLE OLD_ROWS;");
    database->close();
}

// Writes the SQL literal `value` into `column` of the rows of `player`.
inline void store_value(const std::filesystem::path& file, const std::string& table, const std::string& player,
    const std::string& column, const std::string& value)
{
    auto database = db::Database::open(file.string());
    database->execute("UPDATE " + table + " SET " + column + " = " + value + " WHERE PLAYERNAME = ?;", { player });
    database->close();
}

}
