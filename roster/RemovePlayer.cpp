#include "roster/RemovePlayer.h"

#include "data/Modes.h"
#include "data/modData.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "roster/FrmRoster.h"
#include "roster/RosterFills.h"
#include "shell/Failures.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

// Remove Player, the roster popup's third item: the picked entry's records
// leave the mode's table without a question, and the roster is refilled.

namespace pk {

namespace {

// Whether the records of two lines go together.
enum class Together {
    SameLeagueTeamAndName,
    SameLeague, // a career's lines of one league, whatever their team
};

// Where the roster must keep one entry, the records that count are those
// the mode's fill would show whose `scope_field[i]` is `*scope_value[i]`,
// byte for byte. `scope_query` reads the rows the fill reads (for the file's
// collation may take letter case as equal, it may give more), with
// `query_name` for its `?` where it has one.
struct Removal {
    Mode mode;
    Together together;
    bool other_leagues_shown;
    const char* scope_query;
    const std::string* query_name;
    std::array<int, 2> scope_field;
    std::array<const std::string*, 2> scope_value;
};

const Removal kRemovals[] {
    { Mode::LeagueBuilding, Together::SameLeagueTeamAndName, true, kTeamRowsQuery, &gTeamName, { field::TEAMNAME, field::LEAGUENAME }, { &gTeamName, &gLeagueName } },
    { Mode::Coach, Together::SameLeagueTeamAndName, false, nullptr, nullptr, {}, {} },
    { Mode::Player, Together::SameLeague, false, "SELECT LEAGUENAME, TEAMNAME, PLAYERNAME FROM PLAYER", nullptr,
        { field::PLAYERNAME, field::PLAYERNAME }, { &gPlayerName, &gPlayerName } },
};

// The removal rule of gMode; the mode's row (data/Modes.h) names its table
// and its fill.
const Removal* removal_of_mode()
{
    return roster_mode_row() ? row_of_mode(kRemovals) : nullptr;
}

// Whether the records of two lines may go together, by what the lines keep
// of their names: false only when they do not.
bool may_go_together(const Removal& removal, const RosterLine& a, const RosterLine& b)
{
    if (a.league != b.league)
        return false;
    return removal.together == Together::SameLeague || a.names == b.names;
}

// Whether two records of these names go together.
bool go_together(const Removal& removal, const LineNames& a, const LineNames& b)
{
    if (a.league != b.league)
        return false;
    return removal.together == Together::SameLeague || (a.team == b.team && a.player == b.player);
}

// Whether the file still holds a record that the roster must keep.
bool one_entry_remains(db::Database& file, const Removal& removal)
{
    db::Params params;
    if (removal.query_name)
        params.push_back(*removal.query_name);
    const auto rows = file.open_query(std::string(removal.scope_query) + ";", params, db::Database::Walk::Once);
    for (; !rows->is_eof(); rows->move_next()) {
        bool in_scope = rows->text(field::PLAYERNAME) != kPlaceholder;
        for (std::size_t i = 0; in_scope && i < removal.scope_field.size(); ++i)
            in_scope = rows->text(removal.scope_field[i]) == *removal.scope_value[i];
        if (in_scope)
            return true;
    }
    return false;
}

}

RemovalOutcome remove_line_entries(const RosterLine& picked, std::span<const RosterLine> lines)
{
    const Removal* removal = removal_of_mode();
    if (!removal)
        return RemovalOutcome::NoMode;
    if (removal->other_leagues_shown && !may_be_of_league(picked, gLeagueName))
        return RemovalOutcome::OtherLeague;

    const std::string table(mode_row()->table);
    gTableName = table;
    OPENTABLE();
    db::Database& file = *rsTable->database();
    db::Transaction change(file);

    // The picked line's record must be there; a duplicate another program
    // removed meanwhile is gone already, as the user asked.
    const LineRecord picked_record = find_line_record(*rsTable, picked);
    if (picked_record != LineRecord::Holds)
        return picked_record == LineRecord::Gone ? RemovalOutcome::Gone : RemovalOutcome::Changed;
    const LineNames picked_names = names_of(*rsTable);
    if (removal->other_leagues_shown && picked_names.league != gLeagueName)
        return RemovalOutcome::OtherLeague;
    std::vector<std::int64_t> keys { picked.key };
    for (const RosterLine& line : lines) {
        if (line.key == picked.key || !may_go_together(*removal, line, picked))
            continue;
        const LineRecord record = find_line_record(*rsTable, line);
        if (record == LineRecord::Changed)
            return RemovalOutcome::Changed;
        if (record == LineRecord::Holds && go_together(*removal, names_of(*rsTable), picked_names))
            keys.push_back(line.key);
    }

    std::size_t removed = 0;
    for (std::int64_t key : keys)
        removed += static_cast<std::size_t>(file.execute("DELETE FROM " + table + " WHERE rowid = ?;", { key }));
    // A trigger that ignores a deletion leaves its row: the change is taken
    // back rather than left half done.
    if (removed != keys.size())
        return RemovalOutcome::OnlyInPart;
    if (removal->scope_query && !one_entry_remains(file, *removal))
        return RemovalOutcome::KeepOne;
    change.commit();
    return RemovalOutcome::Removed;
}

// The picked line's record and its duplicates go; however many there are
// (and whatever another program did meanwhile) a removal that would leave
// the roster of a league team or a career empty is refused. No question is
// asked; the roster comes back ordered by AVG. A refusal writes nothing and
// says why.
void FrmRoster::mnuRplayer_click()
{
    const Removal* removal = removal_of_mode();
    if (!removal)
        return;
    const RosterLine* picked = chosen_line();
    const RemovalOutcome outcome = picked ? remove_line_entries(*picked, { m_lines.data(), m_lines.size() }) : RemovalOutcome::Gone;

    struct Refusal {
        RemovalOutcome outcome;
        const char* words;
        bool refill; // the file is not as the roster shows it
    };
    static constexpr Refusal kRefusals[] {
        { RemovalOutcome::KeepOne, "You must keep one entry...", false },
        { RemovalOutcome::OtherLeague, "Nothing was removed: that entry is of another league", false },
        { RemovalOutcome::Gone, "Nothing was removed: that entry is no longer in the file", true },
        { RemovalOutcome::Changed, "Nothing was removed: that entry has changed in the file", true },
        { RemovalOutcome::OnlyInPart, "Nothing was removed: the file would remove only part of that entry", false },
    };
    for (const Refusal& refusal : kRefusals) {
        if (refusal.outcome != outcome)
            continue;
        if (refusal.refill) {
            gSortColumn = "AVG";
            fill_roster_of_mode();
        }
        if (outcome == RemovalOutcome::KeepOne) {
            lblHelp.set_caption(refusal.words);
            ui::beep();
        } else {
            show_refusal(lblHelp, refusal.words);
        }
        return;
    }

    gSortColumn = "AVG";
    try {
        fill_roster_of_mode();
    } catch (const std::exception& e) {
        report_refill_failure(lblHelp, "The entry was removed.", e);
        return;
    }
    clear_refusal(lblHelp);
}

}
