#include "platform/db/OrderBy.h"

#include "platform/db/Error.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace db {

namespace {

// Throws db::Error, in the words `what`, unless `column` is one of `allowed`.
void check_listed(std::string_view column, NumberColumns allowed, const char* what)
{
    if (std::find(allowed.begin(), allowed.end(), column) == allowed.end())
        throw Error::misuse("\"" + std::string(column) + "\" is not " + what);
}

}

std::string shown_number(std::string_view column, NumberColumns allowed)
{
    check_listed(column, allowed, "a statistic column");
    // CAST AS INTEGER is the reading sqlite3_column_int64 gives, but for NULL.
    return "MAX(-32768, MIN(32767, IFNULL(CAST(" + std::string(column) + " AS INTEGER), 0)))";
}

AtLeast shown_number_at_least(std::string_view column, std::int16_t minimum, NumberColumns allowed)
{
    check_listed(column, allowed, "a statistic column");
    // Holding the value within 16 bits changes its comparison with a 16-bit
    // minimum only at -32768, which every shown number reaches.
    std::int64_t bound = minimum;
    if (minimum == std::numeric_limits<std::int16_t>::min())
        bound = std::numeric_limits<std::int64_t>::min();
    return { "IFNULL(CAST(" + std::string(column) + " AS INTEGER), 0) >= ?", bound };
}

std::string order_by_clause(std::string_view column, std::string_view direction, NumberColumns allowed)
{
    check_listed(column, allowed, "a column to order by");
    std::string upper(direction);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (upper != "DESC" && upper != "ASC")
        throw Error::misuse("\"" + std::string(direction) + "\" is not an order direction");
    return "ORDER BY " + shown_number(column, allowed) + " " + upper;
}

}
