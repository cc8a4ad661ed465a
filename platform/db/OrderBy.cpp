/*
 * Turns a column and a direction into an ORDER BY clause, checking both against fixed lists
 * because SQL cannot bind a column name to a placeholder.
 */
#include "platform/db/OrderBy.h"

#include "platform/db/Error.h"

#include <algorithm>
#include <cctype>

namespace db {

bool is_sort_column(std::string_view column)
{
    // The match is exact and case-sensitive: "AVG" passes, "avg" does not.
    return std::find(kSortColumns.begin(), kSortColumns.end(), column) != kSortColumns.end();
}

std::string order_by_clause(std::string_view column, std::string_view direction)
{
    if (!is_sort_column(column))
        throw Error::misuse("\"" + std::string(column) + "\" is not a column to order by");
    std::string upper(direction);
    // Taking unsigned char keeps negative char values out of toupper, where they are undefined.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (upper != "DESC" && upper != "ASC")
        throw Error::misuse("\"" + std::string(direction) + "\" is not an order direction");
    return "ORDER BY " + std::string(column) + " " + upper;
}

}
