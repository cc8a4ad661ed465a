#include "roster/RemovePlayer.h"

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
#include <cstdint>
#include <exception>
#include <string>

// Remove Player, the roster popup's third item: the chosen entry's records
// leave the mode's table without a question, and the roster is refilled.

namespace pk {

namespace {

// What Remove Player takes out in each mode: the records that `matches`
// (the chosen name for the first `?`, then `names`); where the roster must
// keep one entry, the records it shows (`shown`, over `shown_name`), to see
// that one remains; the fill that shows the rest; and what the help line
// says when nothing matched.
struct Removal {
    std::int16_t mode;
    const char* table;
    const char* matches;
    std::array<const std::string*, 2> names;
    const char* shown;
    const std::string* shown_name;
    void (*fill)();
    const char* nothing_removed;
};

const Removal kRemovals[] {
    { 1, "BREVOLT", "PLAYERNAME = ? AND LEAGUENAME = ? AND TEAMNAME = ?", { &gLeagueName, &gTeamName },
        "TEAMNAME = ? AND PLAYERNAME <> 'xxx'", &gTeamName, &LISTLEAGUE, "Nothing was removed: that entry is of another league" },
    { 2, "COACH", "PLAYERNAME = ? AND TEAMNAME = ? AND LEAGUENAME = ?", { &gTeamName, &gLeagueName }, nullptr, nullptr,
        &LISTCOACH, "Nothing was removed: that entry is no longer in the file" },
    { 3, "PLAYER", "LEAGUENAME = ? AND PLAYERNAME = ?", { &gPlayerName, nullptr }, "PLAYERNAME = ? AND PLAYERNAME <> 'xxx'",
        &gPlayerName, &LISTPLAYER, "Nothing was removed: that entry is no longer in the file" },
};

// Whether any record of `table` meets `condition`.
bool any_row(db::Database& file, const std::string& table, const char* condition, const db::Params& params)
{
    const auto rows = file.open_query("SELECT EXISTS (SELECT 1 FROM " + table + " WHERE " + condition + ");", params);
    return !rows->is_eof() && rows->integer64(0) != 0;
}

const Removal* removal_of_mode()
{
    for (const Removal& row : kRemovals) {
        if (row.mode == gMode)
            return &row;
    }
    return nullptr;
}

}

int remove_chosen_entries(const std::string& chosen)
{
    const Removal* removal = removal_of_mode();
    if (!removal)
        return 0;
    const std::string table = removal->table;
    db::Params matching { chosen };
    for (const std::string* name : removal->names) {
        if (name)
            matching.push_back(*name);
    }
    gTableName = table;
    OPENTABLE();
    db::Database& file = *rsTable->database();
    db::Transaction change(file);
    const int removed = file.execute("DELETE FROM " + table + " WHERE " + removal->matches + ";", matching);
    // Nothing of the roster left: the transaction takes the deletion back.
    if (removal->shown && removed > 0 && !any_row(file, table, removal->shown, { *removal->shown_name }))
        return -1;
    change.commit();
    return removed;
}

// Every record of the chosen name in the roster's league goes, duplicates
// included; however many there are (and whatever another program did
// meanwhile) a removal that would leave the roster of a league team or a
// career empty is refused. No question is asked; the roster comes back
// ordered by AVG.
void FrmRoster::mnuRplayer_click()
{
    const Removal* removal = removal_of_mode();
    if (!removal)
        return;
    const int removed = remove_chosen_entries(frmBrevolt().mnuMirtand.caption());
    if (removed < 0) {
        lblHelp.set_caption("You must keep one entry...");
        ui::beep();
        return;
    }
    gSortColumn = "AVG";
    try {
        removal->fill();
    } catch (const std::exception& e) {
        report_refill_failure(lblHelp, "The entry was removed.", e);
        return;
    }
    if (removed == 0) {
        ui::beep();
        lblHelp.set_caption(removal->nothing_removed);
    } else {
        clear_refusal(lblHelp);
    }
}

}
