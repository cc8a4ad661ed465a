#include "roster/RosterLine.h"

#include "platform/db/Recordset.h"

#include <cstddef>

namespace pk {

namespace {

// The largest value of the record's 16-bit fields.
constexpr long kLargestHeld = 32767;

// Whether `text` is a whole number from 0 to kLargestHeld written plainly,
// as the engine writes an integer.
bool is_held_number(const std::string& text)
{
    if (text.empty())
        return true; // a NULL
    if (text.size() > 5)
        return false;
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return value <= kLargestHeld;
}

// The record's fields of the current row of `rows`, without its key.
RosterLine fields_of(const db::Recordset& rows)
{
    RosterLine line;
    for (int i = 0; i < static_cast<int>(line.names.size()); ++i)
        line.names[static_cast<std::size_t>(i)] = rows.text(field::LEAGUENAME + i);
    for (int i = 0; i < static_cast<int>(line.numbers.size()); ++i)
        line.numbers[static_cast<std::size_t>(i)] = rows.integer(field::AVG + i);
    for (int i = 0; i < static_cast<int>(line.details.size()); ++i)
        line.details[static_cast<std::size_t>(i)] = rows.text(field::ADDRESS + i);
    return line;
}

}

RosterLine read_line(const db::Recordset& rows)
{
    RosterLine line = fields_of(rows);
    line.key = rows.integer64(rows.ordinal_of(kLineKey));
    return line;
}

LineRecord find_line_record(db::Recordset& table, const RosterLine& line)
{
    table.find_first("rowid = ?", { line.key });
    if (table.no_match())
        return LineRecord::Gone;
    const RosterLine now = fields_of(table);
    const bool holds = now.names == line.names && now.numbers == line.numbers && now.details == line.details;
    return holds ? LineRecord::Holds : LineRecord::Changed;
}

std::optional<int> field_past_range(const db::Recordset& record)
{
    for (int ordinal = field::AVG; ordinal <= field::SB; ++ordinal) {
        if (!is_held_number(record.text(ordinal)))
            return ordinal;
    }
    return std::nullopt;
}

std::string line_record_words(LineRecord record)
{
    return record == LineRecord::Gone ? "That entry is no longer in the file" : "That entry has changed in the file";
}

std::optional<std::string> write_refusal(LineRecord state, const db::Recordset& record, const std::string& nothing_done)
{
    if (state != LineRecord::Holds)
        return line_record_words(state) + nothing_done;
    if (const auto ordinal = field_past_range(record)) {
        return std::string(kFieldNames[static_cast<std::size_t>(*ordinal)])
            + " of that entry holds no number from 0 to 32767" + nothing_done;
    }
    return std::nullopt;
}

}
