#pragma once

#include <cstdint>
#include <string>

namespace db {
class Recordset;
}

namespace pk {

// The record one roster line was read from: its key in the mode's table and
// the three names it held. Names repeat across teams and leagues, so a write
// for a line goes by the key, and the names make sure the key still names
// that record (a key freed by another program may have been given to a new
// row).
struct RosterLine {
    std::int64_t key { 0 };
    std::string league;
    std::string team;
    std::string player;
};

// Makes the line's record the current record of `table`, a whole-table record
// set of the mode's table. False when the record is gone or no longer holds
// the line's names: the current record is then none to write.
bool find_line_record(db::Recordset& table, const RosterLine& line);

}
