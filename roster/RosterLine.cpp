#include "roster/RosterLine.h"

#include "platform/db/Recordset.h"

#include <algorithm>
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

// Reads of 8, 4 and up to 3 bytes, whatever their alignment.
std::uint64_t read8(const char* at)
{
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    return word;
}
std::uint64_t read4(const char* at)
{
    std::uint32_t word;
    std::memcpy(&word, at, 4);
    return word;
}
std::uint64_t read_up_to_3(const char* at, std::size_t size)
{
    const auto byte = [at](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(at[i])); };
    return (byte(0) << 16) | (byte(size >> 1) << 8) | byte(size - 1);
}

// The 128-bit product of two words, folded to 64 bits.
__extension__ using Wide = unsigned __int128;
std::uint64_t folded_product(std::uint64_t a, std::uint64_t b)
{
    const Wide product = static_cast<Wide>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

constexpr std::uint64_t kMix[] { 0xa0761d6478bd642full, 0xe7037ed1a0b428dbull, 0x8ebc6af09c88c6e3ull };

// A 64-bit digest of a list of fields, sixteen bytes a step. Each step
// folds the digest so far into a product of two words of the field; a text
// of up to sixteen bytes takes one step whatever its length, its length
// going in beside it, so that no two lists of fields run into the same steps
// but by chance.
class Digest {
public:
    void add(std::string_view text)
    {
        const char* at = text.data();
        const std::size_t size = text.size();
        if (size <= 16) {
            std::uint64_t a = 0;
            std::uint64_t b = 0;
            if (size >= 4) {
                // Two overlapping pairs of four bytes cover the text.
                const std::size_t step = (size >> 3) << 2;
                a = (read4(at) << 32) | read4(at + step);
                b = (read4(at + size - 4) << 32) | read4(at + size - 4 - step);
            } else if (size > 0) {
                a = read_up_to_3(at, size);
            }
            add(a, b, size);
            return;
        }
        std::size_t left = size;
        for (; left > 16; left -= 16, at += 16)
            add(read8(at), read8(at + 8), 16);
        // The last sixteen bytes, which may go back over the step before.
        add(read8(at + left - 16), read8(at + left - 8), size);
    }
    // Two words of a field, with what tells them from other fields of the
    // same words.
    void add(std::uint64_t a, std::uint64_t b, std::uint64_t tag)
    {
        m_value = folded_product(a ^ kMix[0] ^ m_value, b ^ kMix[1]) ^ tag;
    }
    std::uint64_t value() const { return folded_product(m_value ^ kMix[2], kMix[0]); }
    std::uint32_t folded() const
    {
        const std::uint64_t v = value();
        return static_cast<std::uint32_t>(v ^ (v >> 32));
    }

private:
    std::uint64_t m_value { 0x243f6a8885a308d3ull };
};

constexpr int kNumberCount = field::SB - field::AVG + 1;

// What a line shows: the digest of its names, with the digests of its
// numbers and of its details folded in as one more step. The three are
// chains of their own, so that they are worked out side by side.
std::uint64_t shown_after_names(Digest names, std::span<const std::int16_t> numbers, std::span<const std::string_view, 3> details)
{
    Digest of_numbers;
    // Eight numbers to a step.
    for (std::size_t at = 0; at < numbers.size(); at += 8) {
        std::uint64_t words[2] {};
        std::memcpy(words, numbers.data() + at, std::min<std::size_t>(8, numbers.size() - at) * sizeof(std::int16_t));
        of_numbers.add(words[0], words[1], numbers.size());
    }
    Digest of_details;
    for (const std::string_view detail : details)
        of_details.add(detail);
    names.add(of_numbers.value(), of_details.value(), details.size());
    return names.value();
}

std::array<std::int16_t, kNumberCount> numbers_of(const db::Recordset& rows)
{
    std::array<std::int16_t, kNumberCount> numbers {};
    rows.read_integers(field::AVG, numbers);
    return numbers;
}

}

LineTexts texts_of(const db::Recordset& rows)
{
    LineTexts texts;
    rows.read_text_views(field::LEAGUENAME, texts.names);
    rows.read_text_views(field::ADDRESS, texts.details);
    return texts;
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

RosterLine line_of(std::int64_t key, const LineTexts& texts, std::span<const std::int16_t> numbers)
{
    // The league's digest is a step on the way to all the names', and that
    // one to what the line shows.
    Digest digest;
    digest.add(texts.names[0]);
    const std::uint32_t league = digest.folded();
    digest.add(texts.names[1]);
    digest.add(texts.names[2]);
    const std::uint32_t all = digest.folded();
    return { key, shown_after_names(digest, numbers, texts.details), league, all };
}

RosterLine read_line(const db::Recordset& rows)
{
    return line_of(rows.integer64(rows.ordinal_of(kLineKey)), texts_of(rows), numbers_of(rows));
}

LineRecord find_line_record(db::Recordset& table, const RosterLine& line)
{
    table.find_first("rowid = ?", { line.key });
    if (table.no_match())
        return LineRecord::Gone;
    const std::uint64_t now = line_of(line.key, texts_of(table), numbers_of(table)).shown;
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
