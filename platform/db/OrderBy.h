#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace db {

// The number columns a caller lets a list be ordered or filtered by: its own
// fixed list, checked on every call, so no other text reaches the SQL this
// way.
using NumberColumns = std::span<const std::string_view>;

// The SQL for the value of one of `allowed` as Recordset::integer reads it,
// so that a filter or an order sees what the grid shows: the engine's own
// reading as a whole number (NULL 0, a fraction dropped, a text its leading
// whole number, 0 when it has none), held within -32768..32767. Anything but
// one of `allowed` throws db::Error.
std::string shown_number(std::string_view column, NumberColumns allowed);

// A filter that keeps the rows whose shown number of `column` is at least
// `minimum`: its SQL, with one `?`, and the value to bind there. Cheaper for
// the engine than comparing shown_number(column), with the same outcome.
struct AtLeast {
    std::string sql;
    std::int64_t bound;
};
AtLeast shown_number_at_least(std::string_view column, std::int16_t minimum, NumberColumns allowed);

// "ORDER BY <the shown number of column> <DESC|ASC>" for one of `allowed`
// and a direction of "DESC" or "ASC" in any case ("Desc" too). Rows that read
// the same come in the engine's order. Anything else throws db::Error.
std::string order_by_clause(std::string_view column, std::string_view direction, NumberColumns allowed);

}
