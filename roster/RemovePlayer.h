#pragma once

#include <string>

namespace pk {

// Remove Player's change to the file, without what the roster window shows
// of it: every record of the current mode's table that matches `chosen` (the
// chosen name) in the roster on view goes, in one transaction. Where the
// roster must keep one entry (league building, Player mode) the records it
// shows are looked for in the same transaction, and a removal that would leave
// none is refused: the deletion is taken back and -1 comes back. Otherwise the
// number of records removed, 0 when none matched. Throws db::Error when the
// engine refuses; nothing is removed then. Sets gTableName and runs
// OPENTABLE, as every write does.
int remove_chosen_entries(const std::string& chosen);

}
