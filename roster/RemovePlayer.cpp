#include "roster/FrmRoster.h"

#include "data/modData.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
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
// keep one entry, the records it shows (`shown`, over `shown_name`), to count
// what would remain; the fill that shows the rest; and what the help line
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

int count_rows(db::Database& file, const std::string& table, const char* condition, const db::Params& params)
{
    const auto rows = file.open_query("SELECT COUNT(*) FROM " + table + " WHERE " + condition + ";", params);
    return rows->is_eof() ? 0 : static_cast<int>(rows->integer64(0));
}

}

// Every record of the chosen name in the roster's league goes, duplicates
// included, in one transaction: a deletion the engine refuses leaves every
// record in place. Where the roster must keep one entry, the records it shows
// are counted in the same transaction, so however many there are (and
// whatever another program did meanwhile) a removal that would leave none is
// refused. No question is asked; the roster comes back ordered by AVG.
void FrmRoster::mnuRplayer_click()
{
    const Removal* removal = nullptr;
    for (const Removal& row : kRemovals) {
        if (row.mode == gMode)
            removal = &row;
    }
    if (!removal)
        return;

    const std::string table = removal->table;
    db::Params matching { frmBrevolt().mnuMirtand.caption() };
    for (const std::string* name : removal->names) {
        if (name)
            matching.push_back(*name);
    }
    gTableName = table;
    OPENTABLE();
    db::Database& file = *rsTable->database();
    int removed = 0;
    {
        db::Transaction change(file);
        if (removal->shown) {
            const int shown = count_rows(file, table, removal->shown, { *removal->shown_name });
            const int going = count_rows(file, table, removal->matches, matching);
            if (going > 0 && going >= shown) {
                lblHelp.set_caption("You must keep one entry...");
                ui::beep();
                return;
            }
        }
        removed = file.execute("DELETE FROM " + table + " WHERE " + removal->matches + ";", matching);
        change.commit();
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
