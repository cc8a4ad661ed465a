#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace db {

// A value bound to one `?` of an SQL text or a find criterion: a name (text)
// or a number. Names always travel this way, never spliced into the SQL.
using Param = std::variant<std::string, std::int64_t>;
using Params = std::vector<Param>;

}
