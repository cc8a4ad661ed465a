/*
 * Ties each mode to its table, record sets, queries and roster fill in one constant table, and
 * finds rows in it. Lookups without an argument read gMode at each call, so a row kept across a
 * mode change still describes the earlier mode. Rows hold addresses of program-wide record sets
 * and strings, so what they point at changes as the program runs.
 */
#include "data/Modes.h"

#include "data/modData.h"

#include <algorithm>

namespace pk {

namespace {

// BREVOLT and rsLeagueNames serve two modes, so neither identifies a row. The Accolade row holds
// null pointers that must be tested before use.
constexpr ModeRow kModeRows[] {
    { Mode::LeagueBuilding, "BREVOLT",
        &rsLeagueNames, "SELECT DISTINCT LEAGUENAME FROM BREVOLT;", field::LEAGUENAME, "Tellumvale League",
        ModeFill::League, Entry::Player, &gPlayerName,
        Chooser::TeamChooser, &OPENLEAGUETEAMS, &rsLeagueTeams, "", true },
    { Mode::Coach, "COACH",
        &rsCoachTeams, "SELECT DISTINCT TEAMNAME FROM COACH;", field::TEAMNAME, "Tellumvale Software",
        ModeFill::Coach, Entry::Player, &gPlayerName,
        Chooser::TeamChooser, &OPENTEAMLEAGUES, &rsTeamLeagues, "", false },
    { Mode::Player, "PLAYER",
        &rsPlayerNames, "SELECT DISTINCT PLAYERNAME FROM PLAYER;", field::PLAYERNAME, "Joe Example",
        ModeFill::Player, Entry::LeagueLine, &gLeagueName,
        Chooser::LoadChooser, &OPENPLAYERS, &rsPlayerNames, kPlaceholder, true },
    { Mode::Accolade, "BREVOLT",
        &rsLeagueNames, "SELECT DISTINCT LEAGUENAME FROM BREVOLT;", field::LEAGUENAME, "",
        ModeFill::None, Entry::Player, nullptr,
        Chooser::LoadChooser, nullptr, nullptr, "", false },
};

}

Mode current_mode()
{
    // The cast checks no range: whatever number gMode holds passes through.
    return static_cast<Mode>(gMode);
}

std::span<const ModeRow> mode_rows()
{
    // The span views static storage, so it stays valid after the call.
    return kModeRows;
}

const ModeRow* mode_row(Mode mode)
{
    return row_of_mode(kModeRows, mode);
}

const ModeRow* mode_row()
{
    return mode_row(current_mode());
}

const ModeRow* roster_mode_row()
{
    const ModeRow* row = mode_row();
    // One null test covers both a mode without a row and Accolade, whose fill is None.
    return row && row->fill != ModeFill::None ? row : nullptr;
}

bool is_record_table(std::string_view table)
{
    // The match is exact, case included: "COACH" passes, "coach" and an empty name do not.
    return std::any_of(std::begin(kModeRows), std::end(kModeRows), [&](const ModeRow& row) { return row.table == table; });
}

}
