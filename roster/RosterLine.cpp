/*
 * Seeks a roster line's record by rowid, then compares its three names.
 */
#include "roster/RosterLine.h"

#include "data/modData.h"
#include "platform/db/Recordset.h"

namespace pk {

bool find_line_record(db::Recordset& table, const RosterLine& line)
{
    table.find_first("rowid = ?", { line.key });
    // Testing no_match first means no field is read after a failed search.
    return !table.no_match() && table.text(field::LEAGUENAME) == line.league && table.text(field::TEAMNAME) == line.team
        && table.text(field::PLAYERNAME) == line.player;
}

}
