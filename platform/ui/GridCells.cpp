/*
 * Keeps each cell as one 32-bit word and puts texts that do not fit into a shared arena. A write
 * first tries to pack the value into the word; store() then replaces the word or appends the text.
 * Replaced arena text is not erased but counted in m_dead, until compact() copies the living texts
 * to a new arena. The count stays right only if a word passes through release() before it is
 * dropped or overwritten. Public writers end with compact_if_worthwhile(), and view() turns a word
 * back into text.
 */
#include "platform/ui/GridCells.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <stdexcept>

namespace ui {

namespace {

// A cell's low four bits say what it holds; the other 28 hold a number, up
// to three bytes of text, or the place of a text in the arena.
constexpr int kKindBits = 4;
// With 28 bits and a sign, a number in a cell runs from -134217728 to 134217727.
constexpr std::int64_t kLeastNumber = -(std::int64_t { 1 } << 27);
constexpr std::int64_t kMostNumber = (std::int64_t { 1 } << 27) - 1;
// A position in the arena has to fit the 28 bits above the kind.
constexpr std::size_t kArenaLimit = std::size_t { 1 } << 28;
constexpr std::size_t kShortest = 4; // bytes of the shortest text kept in the arena
// Dead arena bytes below this are never worth a pass over the cells.
constexpr std::size_t kLeastDeadToCompact = 64 * 1024;
// A number's longest text among those a written text is tried as.
constexpr std::size_t kLongestNumberText = 12;

// Size of the length prefix that append() writes, seven bits to a byte: 127 takes one byte, 128
// takes two and 16384 takes three.
std::size_t length_bytes(std::size_t length)
{
    std::size_t bytes = 1;
    while (length >= 0x80) {
        length >>= 7;
        ++bytes;
    }
    return bytes;
}

char* write_digits(char* at, char* end, std::uint64_t v)
{
    return std::to_chars(at, end, v).ptr;
}

bool all_digits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects digits only. It has no overflow test because number_shape() admits at most 12
// characters.
std::int64_t digits_value(std::string_view digits)
{
    std::int64_t value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

// The number and form a text would be kept as, by its shape alone; the caller
// checks that the number's form gives the text again.
bool number_shape(std::string_view text, std::int64_t& value, NumberForm& form)
{
    if (text.empty() || text.size() > kLongestNumberText)
        return false;
    const bool negative = text.front() == '-';
    const std::string_view body = negative ? text.substr(1) : text;
    // A point needs exactly three digits after it, while those before it may be missing. "-.250"
    // gives -250 in thousandths, and "1.5" is refused and stays text.
    if (const std::size_t point = body.find('.'); point != std::string_view::npos) {
        const std::string_view whole = body.substr(0, point);
        const std::string_view fraction = body.substr(point + 1);
        if ((!whole.empty() && !all_digits(whole)) || fraction.size() != 3 || !all_digits(fraction))
            return false;
        value = digits_value(whole) * 1000 + digits_value(fraction);
        form = NumberForm::Thousandths;
    } else {
        if (!all_digits(body))
            return false;
        value = digits_value(body);
        // "07" becomes 7 in the two-digit form. "007" comes out as a plain 7, which the caller
        // rejects because it would read back as "7".
        form = (!negative && body.size() == 2 && body.front() == '0') ? NumberForm::TwoDigits : NumberForm::Plain;
    }
    if (negative)
        value = -value;
    return true;
}

}

// The result points into the caller's buffer and lasts only as long as that is left alone.
std::string_view number_text(std::int64_t value, NumberForm form, char (&buffer)[kNumberTextSize])
{
    char* const end = buffer + kNumberTextSize;
    char* at = buffer;
    // The two-digit form applies from 0 to 9; other values in that form are written plainly.
    if (form == NumberForm::TwoDigits && value >= 0 && value <= 9) {
        buffer[0] = '0';
        buffer[1] = static_cast<char>('0' + value);
        return { buffer, 2 };
    }
    // Negated as unsigned, because the least 64-bit number has no positive counterpart in the
    // signed type.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    if (value < 0)
        *at++ = '-';
    if (form != NumberForm::Thousandths) {
        at = write_digits(at, end, magnitude);
        return { buffer, static_cast<std::size_t>(at - buffer) };
    }
    // Every digit before the point, none when the number is below 1000; the
    // three after it always.
    if (magnitude >= 1000)
        at = write_digits(at, end, magnitude / 1000);
    // 12345 gives "12.345" and 50 gives ".050": leading zeros after the point are kept.
    const auto thousandths = static_cast<unsigned>(magnitude % 1000);
    *at++ = '.';
    *at++ = static_cast<char>('0' + thousandths / 100);
    *at++ = static_cast<char>('0' + thousandths / 10 % 10);
    *at++ = static_cast<char>('0' + thousandths % 10);
    return { buffer, static_cast<std::size_t>(at - buffer) };
}

void GridCells::resize(int rows, int cols)
{
    rows = std::max(0, rows);
    cols = std::max(0, cols);
    // Cells lie row after row, so with the same number of columns the ones that stay keep their
    // place and only the end of the run changes.
    if (cols == m_cols) {
        const std::size_t kept = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
        // Walks whichever part is smaller. Cutting 1000 rows of 5 columns to one row measures the
        // 5 cells that stay instead of releasing 4995.
        if (rows < m_rows && kept < m_cells.size() - kept) {
            // Fewer cells stay than go (a grid cleared after a long fill):
            // the dead room is all that the staying cells do not hold.
            m_cells.resize(kept);
            // Must follow the resize, since live_bytes() counts the cells that are left.
            m_dead = m_arena.size() - live_bytes();
        } else {
            for (int row = rows; row < m_rows; ++row) {
                for (int col = 0; col < m_cols; ++col)
                    release(cell(row, col));
            }
            m_cells.resize(kept);
        }
    } else {
        // A new column count moves cells to other places, so they are copied to a new run. The
        // words stay valid as they are, because the arena does not change here.
        base::PlainRun<std::uint32_t> cells;
        cells.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
        for (int row = 0; row < m_rows; ++row) {
            for (int col = 0; col < m_cols; ++col) {
                if (row < rows && col < cols)
                    cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(col)] = cell(row, col);
                else
                    release(cell(row, col));
            }
        }
        m_cells = std::move(cells);
    }
    // Set last, as the loops above still walk the old layout.
    m_rows = rows;
    m_cols = cols;
    compact_if_worthwhile();
}

std::string GridCells::text(int row, int col) const
{
    Buffer buffer;
    return std::string(view(row, col, buffer));
}

// The result may point into the buffer or into the arena, so it holds only until the buffer is
// used again or the cells are written.
std::string_view GridCells::view(int row, int col, Buffer& buffer) const
{
    const std::uint32_t c = cell(row, col);
    const Kind kind = kind_of(c);
    switch (kind) {
    case Kind::Empty:
        return {};
    case Kind::Plain:
    case Kind::TwoDigits:
    case Kind::Thousandths: {
        // Indexed by the distance from Kind::Plain, so the three number kinds must stay
        // consecutive and in this order. The same goes for Short1 to Short3 below.
        constexpr NumberForm kForms[] { NumberForm::Plain, NumberForm::TwoDigits, NumberForm::Thousandths };
        // Shifting as a signed number brings the sign back: -5 is packed as 0xFFFFFFB0 plus its
        // kind and returns as -5.
        const std::int32_t value = static_cast<std::int32_t>(c) >> kKindBits;
        return number_text(value, kForms[static_cast<int>(kind) - static_cast<int>(Kind::Plain)], buffer.bytes);
    }
    case Kind::Short1:
    case Kind::Short2:
    case Kind::Short3: {
        const int length = static_cast<int>(kind) - static_cast<int>(Kind::Short1) + 1;
        // The first character sits in the second-lowest byte, since the lowest holds the kind. For
        // "AB", A is in bits 8 to 15 and B in bits 16 to 23.
        for (int i = 0; i < length; ++i)
            buffer.bytes[i] = static_cast<char>((c >> (8 * (i + 1))) & 0xFF);
        return { buffer.bytes, static_cast<std::size_t>(length) };
    }
    case Kind::Long:
        return long_text(c);
    }
    return {};
}

// Gives nothing for a number beyond 28 bits, and the caller then keeps it as text.
std::optional<std::uint32_t> GridCells::packed_number(std::int64_t value, NumberForm form)
{
    if (value < kLeastNumber || value > kMostNumber)
        return std::nullopt;
    Kind kind = Kind::Plain;
    if (form == NumberForm::TwoDigits)
        kind = Kind::TwoDigits;
    else if (form == NumberForm::Thousandths)
        kind = Kind::Thousandths;
    return (static_cast<std::uint32_t>(static_cast<std::int32_t>(value)) << kKindBits) | static_cast<std::uint32_t>(kind);
}

// A result of 0 stands for an empty text or for one that needs the arena, and store() tells them
// apart by the text. With `numbers` false, digits are kept as text.
std::uint32_t GridCells::packed_text(std::string_view text, bool numbers)
{
    if (text.empty())
        return 0;
    if (numbers) {
        std::int64_t value = 0;
        NumberForm form = NumberForm::Plain;
        if (number_shape(text, value, form)) {
            Buffer buffer;
            // The number is used only if it reads back as the same characters. "-0" fails, since
            // it would return as "0".
            if (const auto packed = packed_number(value, form); packed && number_text(value, form, buffer.bytes) == text)
                return *packed;
        }
    }
    if (text.size() >= kShortest)
        return 0;
    std::uint32_t packed = static_cast<std::uint32_t>(Kind::Short1) + static_cast<std::uint32_t>(text.size() - 1);
    // The cast to unsigned char keeps a byte of 0x80 or more from spreading its sign over the
    // other characters and the kind.
    for (std::size_t i = 0; i < text.size(); ++i)
        packed |= static_cast<std::uint32_t>(static_cast<unsigned char>(text[i])) << (8 * (i + 1));
    return packed;
}

bool GridCells::set_text(int row, int col, std::string_view text)
{
    // Compaction waits until the text is stored, because the text may be a view into the arena.
    const bool changed = store(cell(row, col), packed_text(text, true), text);
    compact_if_worthwhile();
    return changed;
}

bool GridCells::set(int row, int col, const CellValue& value)
{
    const bool changed = put(cell(row, col), value);
    compact_if_worthwhile();
    return changed;
}

bool GridCells::set_row(int row, std::span<const CellValue> values)
{
    // Stepping the pointer works because a row's cells are adjacent and writing them never resizes
    // the run. A compaction on the way changes the words in place.
    std::uint32_t* slots = &cell(row, 0);
    bool changed = false;
    // put() stands left of the ||, so it runs for every value even after a change was found.
    for (const CellValue& value : values)
        changed = put(*slots++, value) || changed;
    compact_if_worthwhile();
    return changed;
}

bool GridCells::put(std::uint32_t& slot, const CellValue& value)
{
    if (!value.is_number())
        return store(slot, packed_text(value.text(), false), value.text());
    if (const auto packed = packed_number(value.number_value(), value.form())) {
        if (slot == *packed)
            return false;
        release(slot);
        slot = *packed;
        return true;
    }
    // A number too large for the word is stored as its text: 200000000 takes nine characters and
    // one length byte in the arena.
    Buffer buffer;
    const std::string_view text = number_text(value.number_value(), value.form(), buffer.bytes);
    return store(slot, packed_text(text, false), text);
}

// `packed` is the cell as it is to be, or 0 with a text for the arena (0 with
// an empty text is an empty cell).
bool GridCells::store(std::uint32_t& slot, std::uint32_t packed, std::string_view text)
{
    if (packed != 0 || text.empty()) {
        if (slot == packed)
            return false;
        release(slot);
        slot = packed;
        return true;
    }
    // Compared before anything is appended, so writing the same long text again leaves no dead
    // bytes.
    if (kind_of(slot) == Kind::Long && long_text(slot) == text)
        return false;
    if (!m_arena.empty() && text.data() >= m_arena.data() && text.data() < m_arena.data() + m_arena.size()) {
        // A text read from this arena: the arena may move as it grows.
        const std::string copy(text);
        // This recursion goes one level deep, since the copy lies outside the arena.
        return store(slot, packed, copy);
    }
    // Made room for before the old text goes, so that a refusal keeps it.
    const std::size_t needed = length_bytes(text.size()) + text.size();
    if (m_arena.size() + needed > kArenaLimit) {
        // Dead bytes are given up before the text is refused. The slot is a cell of this grid, so
        // compact() updates its word to the new position as well.
        compact();
        if (m_arena.size() + needed > kArenaLimit)
            throw std::length_error("a grid holds at most 256 MB of text");
    }
    // Comes before the overwrite, because the length of the old text is found through the old
    // word.
    release(slot);
    slot = append(text);
    return true;
}

std::string_view GridCells::long_text(std::uint32_t c) const
{
    std::size_t at = c >> kKindBits;
    std::size_t length = 0;
    // Reads the length lowest seven bits first, with the high bit saying that more follow. The
    // bytes 0xAC 0x02 give 44 + 2 * 128 = 300.
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(m_arena[at++]);
        length |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            break;
    }
    return { m_arena.data() + at, length };
}

// The full room a text takes, prefix included, which is the unit m_dead is counted in.
std::size_t GridCells::long_size(std::uint32_t c) const
{
    const std::size_t length = long_text(c).size();
    return length_bytes(length) + length;
}

std::size_t GridCells::live_bytes() const
{
    std::size_t live = 0;
    for (const std::uint32_t c : m_cells) {
        if (kind_of(c) == Kind::Long)
            live += long_size(c);
    }
    return live;
}

// Only counts the bytes as dead. The arena keeps them, and the caller must replace or drop the
// word.
void GridCells::release(std::uint32_t c)
{
    if (kind_of(c) == Kind::Long)
        m_dead += long_size(c);
}

std::uint32_t GridCells::append(std::string_view text)
{
    const std::size_t at = m_arena.size();
    const std::size_t size = length_bytes(text.size()) + text.size();
    m_arena.reserve_more(size);
    // Taken after the reservation, which may move the storage.
    char* out = m_arena.end();
    std::size_t length = text.size();
    while (length >= 0x80) {
        *out++ = static_cast<char>((length & 0x7F) | 0x80);
        length >>= 7;
    }
    *out++ = static_cast<char>(length);
    std::memcpy(out, text.data(), text.size());
    m_arena.added(size);
    // The position fits in 28 bits because store() checked the arena limit first.
    return (static_cast<std::uint32_t>(at) << kKindBits) | static_cast<std::uint32_t>(Kind::Long);
}

void GridCells::compact_if_worthwhile()
{
    // With 100000 dead bytes, 80000 live ones and 50000 cells, the arena is compacted. With 120000
    // live bytes it waits until the dead ones catch up.
    const std::size_t live = m_arena.size() - m_dead;
    if (live == 0) {
        // No cell holds a long text: the room stays for the next ones.
        m_arena.clear();
        m_dead = 0;
        return;
    }
    // A pass over the cells is paid for by at least as many dead bytes.
    if (m_dead >= std::max({ kLeastDeadToCompact, live, m_cells.size() }))
        compact();
}

void GridCells::compact()
{
    base::PlainRun<char> arena;
    // Room for all living texts is asked for at once, before the first word is changed.
    arena.reserve_more(m_arena.size() - m_dead);
    for (std::uint32_t& c : m_cells) {
        if (kind_of(c) != Kind::Long)
            continue;
        const std::size_t from = c >> kKindBits;
        // Has to be read before the word changes, since long_size() looks in the old arena. The
        // text is copied together with its prefix.
        const std::size_t size = long_size(c);
        // The size of the new arena before the append is where this text will start.
        c = (static_cast<std::uint32_t>(arena.size()) << kKindBits) | static_cast<std::uint32_t>(Kind::Long);
        arena.append(m_arena.data() + from, size);
    }
    // The old arena is replaced only now, because each step of the loop still reads from it.
    m_arena = std::move(arena);
    m_dead = 0;
}

}
