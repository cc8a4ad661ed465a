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

}

RosterLine read_line(const db::Recordset& rows)
{
    RosterLine line;
    for (std::size_t i = 0; i < line.fields.size(); ++i)
        line.fields[i] = rows.text(static_cast<int>(i));
    line.key = rows.integer64(kLineKey);
    return line;
}

LineRecord find_line_record(db::Recordset& table, const RosterLine& line)
{
    table.find_first("rowid = ?", { line.key });
    if (table.no_match())
        return LineRecord::Gone;
    for (std::size_t i = 0; i < line.fields.size(); ++i) {
        if (table.text(static_cast<int>(i)) != line.fields[i])
            return LineRecord::Changed;
    }
    return LineRecord::Holds;
}

std::optional<int> field_past_range(const RosterLine& line)
{
    for (int ordinal = field::AVG; ordinal <= field::SB; ++ordinal) {
        if (!is_held_number(line.fields[static_cast<std::size_t>(ordinal)]))
            return ordinal;
    }
    return std::nullopt;
}

std::string line_record_words(LineRecord record)
{
    return record == LineRecord::Gone ? "That entry is no longer in the file" : "That entry has changed in the file";
}

std::optional<std::string> write_refusal(LineRecord record, const RosterLine& line, const std::string& nothing_done)
{
    if (record != LineRecord::Holds)
        return line_record_words(record) + nothing_done;
    if (const auto ordinal = field_past_range(line)) {
        return std::string(kFieldNames[static_cast<std::size_t>(*ordinal)])
            + " of that entry holds no number from 0 to 32767" + nothing_done;
    }
    return std::nullopt;
}

}
