#pragma once

// The texts and rates that the grids and panels share: the text of a stored
// rate, entry numbers, upper-cased titles and team columns, and whole
// thousandths.

#include <cstdint>
#include <string>
#include <string_view>

namespace pk {

// ---- 1. Texts of a grid row -----------------------------------------------

// The text of a stored rate in thousandths: 0 ".000", 7 ".007", 45 ".045",
// 333 ".333", 1000 "1.000", 3800 "3.800". Every digit before the point is
// kept (12345 "12.345"), and a negative value, which only a broken file
// holds, keeps its sign (-45 "-.045").
std::string FormatRate(std::int16_t v);
// The same rule for a rate that may lie outside the 16-bit range (a team
// rate over large totals).
std::string format_thousandths(std::int64_t v);

// Column 0 of grid row `row` (1-based): "01" to "09", then "10", "11", ...
std::string entry_number_text(int row);

// The UTF-8 text with every letter upper-cased ("Z\u00fcrich" "Z\u00dcRICH"), the
// same on every host whatever its locale (titles and team columns). A letter
// without a single upper-case letter of its own (\u00df) stays, and so does
// every byte that is not part of a well-formed character.
std::string upper_cased(std::string_view text);

// Column 2: the first three characters of the team, not bytes, upper-cased.
std::string team_abbreviation(std::string_view team);

// ---- 2. Rates --------------------------------------------------------------

// 1000 x numerator / denominator with the fraction dropped, exactly:
// (95, 1000) of 0.095 gives 95, never 94. The denominator must not be 0.
std::int64_t whole_thousandths(std::int64_t numerator, std::int64_t denominator);

}
