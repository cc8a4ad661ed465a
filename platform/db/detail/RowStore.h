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

namespace db::detail {

class Statement;

// The rows a query has delivered, kept in memory as one run of bytes and one
// run of cell boundaries: cell k (row-major) is bytes [bound k, bound k + 1).
// An empty cell is NULL; otherwise its first byte tells the value's storage
// class: a whole number in as few of 1, 2, 4 or 8 bytes as hold it, a text's
// bytes, or a real's whole-number reading (8 bytes) and then its text. So a
// row costs a few calls to the engine and one copy of its bytes, and no
// allocation of its own. Reads give what the engine's own readings of the
// value give: NULL "" and 0, a number its decimal text.
class RowStore {
public:
    explicit RowStore(int columns);

    std::size_t size() const { return m_rows; }
    bool empty() const { return m_rows == 0; }
    // Copies the row the statement stands on. Throws db::Error when the
    // query's values grow past what one store keeps (4 GB).
    void append(const Statement&);

    std::string text(std::size_t row, int column) const
    {
        const std::string_view c = cell(row, column);
        if (!c.empty() && c[0] == kText)
            return std::string(c.substr(1));
        return other_text(c);
    }
    // The text of a text or NULL as it is kept; none for a number, whose
    // text is written on reading.
    std::optional<std::string_view> text_view(std::size_t row, int column) const
    {
        const std::string_view c = cell(row, column);
        if (c.empty())
            return c;
        if (c[0] == kText)
            return c.substr(1);
        return std::nullopt;
    }
    std::int64_t integer64(std::size_t row, int column) const
    {
        const std::string_view c = cell(row, column);
        if (c.size() == 3 && c[0] == kInteger) {
            std::int16_t n;
            std::memcpy(&n, c.data() + 1, sizeof n);
            return n;
        }
        return other_integer64(c);
    }
    std::int16_t integer(std::size_t row, int column) const { return clamp_int16(integer64(row, column)); }

private:
    // The first byte of a cell that is not NULL.
    static constexpr char kInteger = 'i';
    static constexpr char kReal = 'r';
    static constexpr char kText = 't';

    // The bytes of one cell, its tag included; empty for NULL.
    std::string_view cell(std::size_t row, int column) const
    {
        const std::size_t k = row * m_columns + static_cast<std::size_t>(column);
        const std::uint32_t begin = m_bounds[k];
        return { m_bytes.data() + begin, m_bounds[k + 1] - begin };
    }
    static std::string other_text(std::string_view cell);
    static std::int64_t other_integer64(std::string_view cell);

    // One value of the row append() copies, as the engine gave it, with the
    // bytes its cell takes.
    struct Value {
        int type { 0 };
        std::int64_t number { 0 };
        const unsigned char* text { nullptr };
        std::size_t size { 0 };
    };

    std::size_t m_columns;
    std::vector<Value> m_row;
    std::size_t m_rows { 0 };
    // One more than the cells kept: the first is 0, each cell adds its end.
    base::PlainRun<std::uint32_t> m_bounds;
    base::PlainRun<char> m_bytes;
};

}
