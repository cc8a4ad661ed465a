#pragma once

// The roster fills: CLRROSTER and one fill per mode, which turn the rows of
// one roster into the roster window (its grid, title, totals and entry
// count), and the team SLG text of the totals line. LISTPLAYER's refusal
// writes the chooser's box.

#include "data/Modes.h"
#include "data/modData.h"

#include <cstdint>
#include <string>

namespace pk {

// ---- 1. Team rates ---------------------------------------------------------

// The team SLG text of total bases over at bats (at bats not 0): at 1 or more
// the shortest decimal text of the quotient cut after its fifth character
// (5/4 "1.25", 2469/2000 "1.234", 30/10 "3"); below 1 FormatRate of its whole
// thousandths.
std::string team_slg_text(std::int64_t total_bases, std::int64_t at_bats);

// ---- 2. The roster fills ---------------------------------------------------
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

// The query a fill sends as the program-wide state stands (the names, the
// order): the mode's records with their keys, in the order asked. Empty for
// ModeFill::None.
FillQuery roster_query(ModeFill fill);

// The fill of the current mode's row (data/Modes.h): LISTLEAGUE in league
// building, LISTCOACH in Coach, LISTPLAYER in Player, nothing in any other
// mode. The choosers' loads and every write refill the roster this way.
void fill_roster_of_mode();

}
