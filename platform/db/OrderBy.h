#pragma once

#include <array>
#include <string>
#include <string_view>

namespace db {

// The statistic columns a list may be ordered by, in the record's order.
inline constexpr std::array<std::string_view, 13> kSortColumns {
    "AVG", "SLG", "OBP", "AB", "RUNS", "HITS", "DOUBLE", "TRIPLE", "HOMERUN", "RBI", "SO", "BB", "SB"
};

bool is_sort_column(std::string_view column);

// "ORDER BY <column> <DESC|ASC>" for one of kSortColumns and a direction of
// "DESC" or "ASC" in any case ("Desc" too). Anything else throws db::Error,
// so no other text can reach the SQL this way.
std::string order_by_clause(std::string_view column, std::string_view direction);

}
