#pragma once

#include "platform/base/PlainRun.h"
#include "platform/db/detail/Field.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace db::detail {

class Statement;

// The rows a query has delivered, kept in memory one after another in one
// run of bytes, and walked in order from the first. A row is a code for each
// of its values and then the values' bytes: a whole number in 2, 4 or 8
// bytes, whichever hold it; a text's bytes, its length in the code when it
// is short; a real's whole-number reading and then its text; nothing for
// NULL. So a row costs a few calls to the engine and one copy of its bytes,
// and no allocation of its own. Reads, of the current row, give what the
// engine's own readings of the value give: NULL "" and 0, a number its
// decimal text.
class RowStore {
public:
    explicit RowStore(int columns);

    std::size_t size() const { return m_rows; }
    bool empty() const { return m_rows == 0; }
    // Copies the row the statement stands on, after the others; throws
    // std::bad_alloc and keeps none of it when there is no room.
    void append(const Statement&);

    // Makes the first row current, or the one after the current one; there
    // must be one.
    void first() { stand_at(0); }
    void next() { stand_at(m_next); }

    std::string text(int column) const
    {
        if (const auto view = text_view(column))
            return std::string(*view);
        return number_text(column);
    }
    // The text of a text or NULL as it is kept; none for a number, whose
    // text is written on reading.
    std::optional<std::string_view> text_view(int column) const
    {
        const unsigned code = code_of(column);
        const char* bytes = bytes_of(column);
        if (code >= kShortText)
            return std::string_view(bytes, code - kShortText);
        if (code == kNull)
            return std::string_view();
        if (code == kLongText)
            return std::string_view(bytes + sizeof(std::uint32_t), length_at(bytes));
        return std::nullopt;
    }
    std::int64_t integer64(int column) const
    {
        if (code_of(column) == kInt16) {
            std::int16_t n;
            std::memcpy(&n, bytes_of(column), sizeof n);
            return n;
        }
        return other_integer64(column);
    }
    std::int16_t integer(int column) const { return clamp_int16(integer64(column)); }

private:
    // A value's code. A text of up to kShortTexts bytes is kShortText plus
    // its length; a longer one is kLongText, its length (4 bytes) before
    // its bytes. A real is its whole-number reading (8 bytes), its text's
    // length (4 bytes) and its text.
    enum : unsigned char { kNull, kInt16, kInt32, kInt64, kReal, kLongText, kShortText = 8 };
    static constexpr std::size_t kShortTexts = 255 - kShortText;

    unsigned code_of(int column) const { return static_cast<unsigned char>(m_bytes[m_row + static_cast<std::size_t>(column)]); }
    const char* bytes_of(int column) const { return m_bytes.data() + m_cells[static_cast<std::size_t>(column)]; }
    static std::uint32_t length_at(const char* bytes)
    {
        std::uint32_t length;
        std::memcpy(&length, bytes, sizeof length);
        return length;
    }
    // Writes the values of the row whose codes start at `start` from `end`
    // on, which it moves past them.
    void append_values(sqlite3_stmt* statement, std::size_t start, std::size_t& end);
    // Works out where each value of the row at `row` starts, and where the
    // next row does.
    void stand_at(std::size_t row);
    std::string number_text(int column) const;
    std::int64_t other_integer64(int column) const;

    std::size_t m_columns;
    std::size_t m_rows { 0 };
    base::PlainRun<char> m_bytes;
    // The current row: where its codes start, where each of its values
    // starts, and where the next row starts.
    std::size_t m_row { 0 };
    std::vector<std::size_t> m_cells;
    std::size_t m_next { 0 };
};

}
