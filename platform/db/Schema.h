#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace db {

class Database;

// One column of a table as the file declares it.
struct ColumnShape {
    std::string name;
    // The declared type as written ("TEXT", "INTEGER NOT NULL" gives
    // "INTEGER"); empty when the column has none.
    std::string declared_type {};
};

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
    // Of an ordinary table: the columns in the order "SELECT *" gives them,
    // as the file spells them. Empty for every other kind.
    std::vector<ColumnShape> columns {};
};

// How `name` stands in `database` (letter case aside, as the engine looks
// names up). Throws db::Error when the schema cannot be read.
TableShape describe_table(Database& database, const std::string& name);

// What a column does with the values written into it, decided by the engine
// from its declared type alone: Text keeps every value as text; Numeric,
// Integer and Real turn a text that reads as a number into that number
// ("0123" becomes 123); Blob (also a column without a declared type) keeps
// each value as it is given.
enum class Affinity { Text, Numeric, Integer, Real, Blob };
Affinity affinity_of(std::string_view declared_type);

// The file's schema version: another program that changes any table, index
// or view changes it. Reading it costs one look at the file's header.
std::int64_t schema_version(Database& database);

}
