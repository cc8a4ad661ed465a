#pragma once

// Files as a database browser leaves them: a statistics table whose numbers
// take any value (no NOT NULL), and single values written in as SQL literals
// (NULL, 'twelve', 12.7), past the program; and a file broken in one page.

#include "platform/db/Database.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// Breaks the page of the file that holds the last copy of `text` (an index
// made after the rows lies behind them): no b-tree page has kind 0. False
// when the file does not hold `text`.
inline bool break_page_holding(const std::filesystem::path& file, const std::string& text)
{
    std::fstream bytes_of(file, std::ios::in | std::ios::out | std::ios::binary);
    const std::string bytes { std::istreambuf_iterator<char>(bytes_of), {} };
    const std::size_t at = bytes.rfind(text);
    if (bytes.size() < 100 || at == std::string::npos)
        return false;
    const std::size_t page_size = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    bytes_of.clear();
    bytes_of.seekp(static_cast<std::streamoff>(at - at % page_size));
    bytes_of.put('\0');
    return true;
}

}
