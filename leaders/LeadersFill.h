#pragma once

// The leaders fill: the leaders query over the league table and the
// writing of its rows into the leaders view (frmAccolade).

#include "data/modData.h"

#include <string>
#include <string_view>

namespace pk {

// The rows the leaders grid shows at rest; a fill grows it beyond them.
inline constexpr int kAccoladeRows = 24;

// The leaders query as it stands in the program-wide state: the players of
// gLeagueName in BREVOLT, placeholders left out, whose every statistic, read
// as the grid shows it (an empty or non-number value as 0), is at least its
// minimum (tested in the order of kStatistics), ordered by gAccoladeSortColumn in the direction gSortOrder. The league and the minimums travel as bound values; the ORDER BY
// text comes from the fixed list, so an unknown column or direction throws
// db::Error here, before any file is opened.
FillQuery accolade_query();

// The leaders view's title for a league: "ACCOLADE - " and the league's name,
// upper-cased as the roster's title is.
std::string accolade_title(std::string_view league);

// Sets the leaders grid to 24 rows and empties every cell of them.
void CLRACCOLADE();

// Runs the leaders query into rsAccolade (on a new gDb) and writes the leaders
// view: the title, one grid row per player (number, name, team, rates and
// counts) and the player count in lblTools. rsAccolade is left at its end, so
// its record count is the number of players listed; gRow is that number plus
// one (held at 32767 for larger leagues). Throws db::Error when the file or
// the query fails; the grid is then as it was, or as far as the walk got.
void LISTACCOLADE();

}
