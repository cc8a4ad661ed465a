#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace db {

// The statistic columns a list may be ordered by, in the record's order.
inline constexpr std::array<std::string_view, 13> kSortColumns {
    "AVG", "SLG", "OBP", "AB", "RUNS", "HITS", "DOUBLE", "TRIPLE", "HOMERUN", "RBI", "SO", "BB", "SB"
};

bool is_sort_column(std::string_view column);

// The SQL for the value of one of kSortColumns as Recordset::integer reads
// it, so that a filter or an order sees what the grid shows: the engine's own
// reading as a whole number (NULL 0, a fraction dropped, a text its leading
// whole number, 0 when it has none), held within -32768..32767. Anything but
// one of kSortColumns throws db::Error.
std::string shown_number(std::string_view column);

// A filter that keeps the rows whose shown number of `column` is at least
// `minimum`: its SQL, with one `?`, and the value to bind there. Cheaper for
// the engine than comparing shown_number(column), with the same outcome.
struct AtLeast {
    std::string sql;
    std::int64_t bound;
};
AtLeast shown_number_at_least(std::string_view column, std::int16_t minimum);

// "ORDER BY <the shown number of column> <DESC|ASC>" for one of kSortColumns
// and a direction of "DESC" or "ASC" in any case ("Desc" too). Rows that read
// the same come in the engine's order. Anything else throws db::Error, so no
// other text can reach the SQL this way.
std::string order_by_clause(std::string_view column, std::string_view direction);

}
