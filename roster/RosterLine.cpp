#include "roster/RosterLine.h"

#include "platform/db/Recordset.h"

#include <array>
#include <cstddef>
#include <cstring>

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

// A 64-bit digest of a list of fields, taken eight bytes at a time; each
// text goes in with its length first, so that no two lists of fields run
// into the same words.
class Digest {
public:
    void add(std::string_view text)
    {
        add(static_cast<std::uint64_t>(text.size()));
        std::size_t at = 0;
        for (; at + 8 <= text.size(); at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + at, 8);
            add(word);
        }
        if (at < text.size()) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + at, text.size() - at);
            add(word);
        }
    }
    void add(std::uint64_t word)
    {
        m_value = (m_value ^ word) * 0x9e3779b97f4a7c15ull;
        m_value ^= m_value >> 32;
    }
    std::uint64_t value() const { return m_value; }
    std::uint32_t folded() const { return static_cast<std::uint32_t>(m_value ^ (m_value >> 32)); }

private:
    std::uint64_t m_value { 0x243f6a8885a308d3ull };
};

constexpr int kNumberCount = field::SB - field::AVG + 1;

// What a line shows goes in after its names, so that the digest of the names
// alone is a step on the way to it.
void add_shown_after_names(Digest& digest, std::span<const std::int16_t> numbers, const LineDetails& details)
{
    // Four numbers to a word.
    for (std::size_t at = 0; at < numbers.size(); at += 4) {
        std::uint64_t word = 0;
        for (std::size_t i = at; i < numbers.size() && i < at + 4; ++i)
            word |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(numbers[i])) << (16 * (i - at));
        digest.add(word);
    }
    for (const std::string& detail : details)
        digest.add(detail);
}

Digest shown_digest(const LineNames& names, std::span<const std::int16_t> numbers, const LineDetails& details)
{
    Digest digest;
    digest.add(names.league);
    digest.add(names.team);
    digest.add(names.player);
    add_shown_after_names(digest, numbers, details);
    return digest;
}

std::array<std::int16_t, kNumberCount> numbers_of(const db::Recordset& rows)
{
    std::array<std::int16_t, kNumberCount> numbers {};
    rows.read_integers(field::AVG, numbers);
    return numbers;
}

LineDetails details_of(const db::Recordset& rows)
{
    return { rows.text(field::ADDRESS), rows.text(field::HOMEPHONE), rows.text(field::WORKPHONE) };
}

}

LineNames names_of(const db::Recordset& rows)
{
    return { rows.text(field::LEAGUENAME), rows.text(field::TEAMNAME), rows.text(field::PLAYERNAME) };
}

bool may_be_of_league(const RosterLine& line, std::string_view league)
{
    Digest digest;
    digest.add(league);
    return digest.folded() == line.league;
}

RosterLine line_of(std::int64_t key, const LineNames& names, std::span<const std::int16_t> numbers,
    const LineDetails& details)
{
    // One pass over the fields: the league's digest, then all the names',
    // then everything shown.
    Digest digest;
    digest.add(names.league);
    const std::uint32_t league = digest.folded();
    digest.add(names.team);
    digest.add(names.player);
    const std::uint32_t all = digest.folded();
    add_shown_after_names(digest, numbers, details);
    return { key, digest.value(), league, all };
}

RosterLine read_line(const db::Recordset& rows)
{
    return line_of(rows.integer64(rows.ordinal_of(kLineKey)), names_of(rows), numbers_of(rows), details_of(rows));
}

LineRecord find_line_record(db::Recordset& table, const RosterLine& line)
{
    table.find_first("rowid = ?", { line.key });
    if (table.no_match())
        return LineRecord::Gone;
    const std::uint64_t now = shown_digest(names_of(table), numbers_of(table), details_of(table)).value();
    return now == line.shown ? LineRecord::Holds : LineRecord::Changed;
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
