#pragma once

#include <string>
#include <vector>

namespace db {

class Database;

// What a file holds under one table name, read from the file's own schema
// without touching its rows.
struct TableShape {
    enum class Kind {
        Missing,      // nothing of that name
        Table,        // an ordinary table, its rows keyed by rowid
        WithoutRowid, // a table declared WITHOUT ROWID
        View,
        Other,        // a virtual or shadow table
    };

    Kind kind { Kind::Missing };
    // Of an ordinary table: the column names in the order "SELECT *" gives
    // them, as the file spells them. Empty for every other kind.
    std::vector<std::string> columns {};
};

// How `name` stands in `database` (letter case aside, as the engine looks
// names up). Throws db::Error when the schema cannot be read.
TableShape describe_table(Database& database, const std::string& name);

}
