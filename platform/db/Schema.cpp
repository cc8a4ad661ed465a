#include "platform/db/Schema.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/detail/Statement.h"

#include <algorithm>
#include <cctype>

namespace db {

namespace {

void check_open(Database& database)
{
    if (!database.is_open())
        throw Error::misuse("the database " + database.path() + " is closed");
}

}

TableShape describe_table(Database& database, const std::string& name)
{
    check_open(database);
    TableShape shape;
    {
        detail::Statement kind(database.handle(),
            "SELECT type, wr FROM pragma_table_list WHERE schema = 'main' AND name = ? COLLATE NOCASE;");
        kind.bind({ Param { name } });
        // No row means no such name, and the shape goes back with its default kind, Missing.
        if (!kind.step())
            return shape;
        const std::string type { kind.column_text(0) };
        // The type is tested before the wr flag, so only a real table can be reported as
        // WithoutRowid.
        if (type == "view")
            shape.kind = TableShape::Kind::View;
        else if (type != "table")
            shape.kind = TableShape::Kind::Other;
        else if (kind.column_int64(1) != 0)
            shape.kind = TableShape::Kind::WithoutRowid;
        else
            shape.kind = TableShape::Kind::Table;
    }
    if (shape.kind != TableShape::Kind::Table)
        return shape;
    // In the order "SELECT *" gives them: declared order, computed columns
    // included.
    detail::Statement columns(database.handle(), "SELECT name, type FROM pragma_table_xinfo(?, 'main') ORDER BY cid;");
    columns.bind({ Param { name } });
    while (columns.step())
        shape.columns.push_back({ std::string(columns.column_text(0)), std::string(columns.column_text(1)) });
    return shape;
}

// The engine's rules, in their order: the first that the upper-cased type
// meets decides.
Affinity affinity_of(std::string_view declared_type)
{
    std::string type(declared_type);
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    auto has = [&](std::string_view part) { return type.find(part) != std::string::npos; };
    // The order matters when a type holds several of these parts: "FLOATING POINT" contains "INT"
    // and so is Integer, not Real. "VARCHAR(20)" is Text, and "DECIMAL(8,2)" matches nothing and
    // falls through to Numeric.
    if (has("INT"))
        return Affinity::Integer;
    if (has("CHAR") || has("CLOB") || has("TEXT"))
        return Affinity::Text;
    if (has("BLOB") || type.empty())
        return Affinity::Blob;
    if (has("REAL") || has("FLOA") || has("DOUB"))
        return Affinity::Real;
    return Affinity::Numeric;
}

std::int64_t schema_version(Database& database)
{
    check_open(database);
    detail::Statement version(database.handle(), "PRAGMA schema_version;");
    version.step();
    // Taken before reset, which gives up the row the value is read from.
    const std::int64_t value = version.column_int64(0);
    version.reset();
    return value;
}

}
