#pragma once

#include "data/modData.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace db {
class Recordset;
}

namespace pk {

// The record one roster line was read from: its key in the mode's table and
// what the fill read of it. Names repeat across teams and leagues, so a
// write for a line goes by the key; and since another program may have
// given a freed key to a new row, renamed the row, changed its counts or
// renumbered every key, what the line read tells whether the record under
// the key is still the one the user saw.
struct RosterLine {
    std::int64_t key { 0 };
    // LEAGUENAME, TEAMNAME, PLAYERNAME, each as Recordset::text reads it (a
    // NULL as "", a number as its decimal text).
    std::array<std::string, 3> names {};
    // AVG to SB, as Recordset::integer reads them.
    std::array<std::int16_t, field::SB - field::AVG + 1> numbers {};
    // ADDRESS, HOMEPHONE, WORKPHONE, as the names.
    std::array<std::string, 3> details {};

    const std::string& league() const { return names[field::LEAGUENAME]; }
    const std::string& team() const { return names[field::TEAMNAME]; }
    const std::string& player() const { return names[field::PLAYERNAME]; }
};

// Each roster query selects the row's key under this name beside the
// record's fields ("SELECT *, rowid AS LINEKEY ..."); it is read by name, so
// a column another program added cannot stand in for it.
inline constexpr std::string_view kLineKey = "LINEKEY";

// The current row of `rows`, a roster query, as a line. A fill reads the
// same fields, in pieces, as it writes the row's cells.
RosterLine read_line(const db::Recordset& rows);

// What the record under a line's key holds now.
enum class LineRecord {
    Holds,   // every field as the line showed it
    Gone,    // no record has the key
    Changed, // a record has the key, but not what the line showed
};

// Makes the record under the line's key the current record of `table`, a
// whole-table record set of the mode's table, and tells whether it is still
// the line's. Only a record that Holds is one to write; for the others the
// current record is none to write.
LineRecord find_line_record(db::Recordset& table, const RosterLine& line);

// The first of the rates and counts (fields AVG to SB) of `record`'s current
// record that holds a value the program's 16-bit fields cannot hold as it
// stands: outside 0 to 32767, not a whole number, or text. A NULL reads as 0
// and is held. Writing such a record would put the value it was read as
// (32767, -32768, 0) over the real one.
std::optional<int> field_past_range(const db::Recordset& record);

// Why a write on the line's record is refused, or nothing when it may go
// ahead: `state` as find_line_record found the record, then the rates and
// counts of `record`'s current record. Each reason ends with `nothing_done`
// (": nothing was posted").
std::optional<std::string> write_refusal(LineRecord state, const db::Recordset& record, const std::string& nothing_done);

// The words for a record that does not hold the line: "That entry is no
// longer in the file" or "That entry has changed in the file".
std::string line_record_words(LineRecord record);

}
