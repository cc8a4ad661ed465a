#pragma once

// The roster fills and the text forms they share with the leaders fill and the
// player panel.
//
//   1. Texts of a grid row: FormatRate, entry numbers, team abbreviations
//   2. Team rates
//   3. CLRROSTER and the three roster fills
//
// The fills write the roster window's grid, title, totals and entry count
// directly; LISTPLAYER's refusal writes the chooser's box.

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

// ---- 2. Team rates ---------------------------------------------------------

// 1000 x numerator / denominator with the fraction dropped, exactly:
// (95, 1000) of 0.095 gives 95, never 94. The denominator must not be 0.
std::int64_t whole_thousandths(std::int64_t numerator, std::int64_t denominator);

// The team SLG text of total bases over at bats (at bats not 0): at 1 or more
// the shortest decimal text of the quotient cut after its fifth character
// (5/4 "1.25", 2469/2000 "1.234", 30/10 "3"); below 1 FormatRate of its whole
// thousandths.
std::string team_slg_text(std::int64_t total_bases, std::int64_t at_bats);

// ---- 3. The roster fills ---------------------------------------------------
//
// Each fill opens the database file again into gDb, queries the mode's table
// ordered by gSortColumn and gSortOrder (which the caller sets), and writes
// one grid row per entry it shows, the ten count totals, the team rates and
// the entry count; it leaves gRow at the entries shown plus one, makes the
// grid visible and puts the roster window's pointer back to the arrow.
// LISTLEAGUE and LISTCOACH let every failure go to the caller; so does
// LISTPLAYER when the file or the query cannot be opened.

// Empties the roster grid: 13 rows, every cell "".
void CLRROSTER();

// Every player of the team gTeamName, whichever league holds it; the title
// is written first from gLeagueName and gTeamName.
void LISTLEAGUE();

// The players of the coach team gTeamName in the league gLeagueName.
void LISTCOACH();

// The league lines of the player gPlayerName. A failure once the grid is
// being cleared stops the fill where it stands: a beep, the chooser's box
// emptied and given the focus when it can take it.
void LISTPLAYER();

// The fill of the current mode: LISTLEAGUE in mode 1, LISTCOACH in mode 2,
// LISTPLAYER in mode 3, nothing in any other mode. The roster's header clicks
// and the player panel's writes refill the roster this way.
void fill_roster_of_mode();

}
