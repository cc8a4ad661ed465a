#pragma once

#include "roster/RosterLine.h"

#include <span>

namespace pk {

// What Remove Player's change to the file came to.
enum class RemovalOutcome {
    Removed,
    NoMode,       // not a roster mode: nothing is done
    OtherLeague,  // the line belongs to a same-named team of another league
    Gone,         // the picked line's record is no longer in the file
    Changed,      // a record to go no longer holds what its line showed
    KeepOne,      // the roster of a league team or a career would be empty
    OnlyInPart,   // the file would carry out only part of the deletion
};

// The rows of a league team that the check for one entry left walks, one `?`
// for the team: the rows the team's roster reads, its name compared as the
// program reads it.
inline constexpr const char* kTeamRowsQuery = "SELECT LEAGUENAME, TEAMNAME, PLAYERNAME FROM BREVOLT WHERE CAST(TEAMNAME AS TEXT) = ?";

// Remove Player's change to the file, without what the roster window shows
// of it. What goes is the record of `picked` and those of the other `lines`
// (the roster on view) of the same league, team and name (Player mode: the
// same league, whatever the team), found by their keys; names are compared
// byte for byte, as the roster shows them. In one transaction each record is
// checked against its line, removed, and where the roster must keep one
// entry (league building: the league's team; Player mode: the career) the
// file is searched for one that remains; a refusal takes everything back.
// Throws db::Error when the engine refuses; nothing is removed then. Sets
// gTableName and runs OPENTABLE, as every write does.
RemovalOutcome remove_line_entries(const RosterLine& picked, std::span<const RosterLine> lines);

}
