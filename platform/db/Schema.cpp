/*
 * Classifies a name by the engine's own table list, and goes on to read column names only when it
 * turns out to be an ordinary table.
 */
#include "platform/db/Schema.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/detail/Statement.h"

namespace db {

TableShape describe_table(Database& database, const std::string& name)
{
    if (!database.is_open())
        throw Error::misuse("the database " + database.path() + " is closed");
    // Kind starts as Missing, so a lookup that yields no row returns the shape unchanged.
    TableShape shape;
    {
        // The inner scope finalizes this query before the second one is prepared. The name is a
        // bound value, so quotes in it need no escaping.
        detail::Statement kind(database.handle(),
            "SELECT type, wr FROM pragma_table_list WHERE schema = 'main' AND name = ? COLLATE NOCASE;");
        kind.bind({ Param { name } });
        if (!kind.step())
            return shape;
        const std::string type { kind.column_text(0) };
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
    detail::Statement columns(database.handle(), "SELECT name FROM pragma_table_xinfo(?, 'main') ORDER BY cid;");
    columns.bind({ Param { name } });
    while (columns.step())
        shape.columns.emplace_back(columns.column_text(0));
    return shape;
}

}
