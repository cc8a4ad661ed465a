#pragma once

#include "data/modData.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace db {
class Recordset;
}

namespace pk {

// The record one roster line was read from: its key in the mode's table and
// digests of what the line showed of it. Names repeat across teams and
// leagues, so a write for a line goes by the key; and since another program
// may have given a freed key to a new row, renamed the row, changed its
// counts or renumbered every key, what the line showed tells whether the
// record under the key is still the one the user saw. A line is small, since
// a roster may hold a million of them: what it showed is kept as a 64-bit
// digest, and the names it groups by as 32-bit ones, which only pick the
// lines whose records are then read and compared.
struct RosterLine {
    std::int64_t key { 0 };
    // The record's fields: LEAGUENAME, TEAMNAME, PLAYERNAME, ADDRESS,
    // HOMEPHONE and WORKPHONE as Recordset::text reads them (a NULL as "", a
    // number as its decimal text), AVG to SB as Recordset::integer reads
    // them. The roster shows the names and numbers, the player panel the
    // details too.
    std::uint64_t shown { 0 };
    // LEAGUENAME alone, and the three names together.
    std::uint32_t league { 0 };
    std::uint32_t names { 0 };
};

// A record's three names as Recordset::text reads them.
struct LineNames {
    std::string league;
    std::string team;
    std::string player;
};

// A record's texts as a line keeps them, read as Recordset::text reads
// them: its names (LEAGUENAME, TEAMNAME, PLAYERNAME) and its personal details
// (ADDRESS, HOMEPHONE, WORKPHONE). Views, for as long as the record set
// stands on the record.
struct LineTexts {
    std::array<std::string_view, 3> names;
    std::array<std::string_view, 3> details;
};

// The texts of `rows`' current record.
LineTexts texts_of(const db::Recordset& rows);

// What the line of a record with these texts and rates and counts (AVG to
// SB) keeps.
RosterLine line_of(std::int64_t key, const LineTexts& texts, std::span<const std::int16_t> numbers);

// Whether the line may be of `league`: false only when it is not.
bool may_be_of_league(const RosterLine& line, std::string_view league);

// The names of `rows`' current record.
LineNames names_of(const db::Recordset& rows);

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
