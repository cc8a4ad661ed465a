#pragma once

#include "platform/db/detail/Field.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace db::detail {

class Statement;

// The rows a query has delivered, kept in memory in two flat blocks (one cell
// a value, one run of bytes for all texts), so that copying a row costs about
// what reading it from the engine costs. Reads give what the engine's own
// readings of the value give: NULL "" and 0, a number its decimal text.
class RowStore {
public:
    explicit RowStore(int columns)
        : m_columns(static_cast<std::size_t>(columns))
    {
    }

    std::size_t size() const { return m_columns ? m_cells.size() / m_columns : m_rows; }
    bool empty() const { return size() == 0; }
    // Copies the row the statement stands on.
    void append(const Statement&);

    std::string text(std::size_t row, int column) const;
    std::int16_t integer(std::size_t row, int column) const;
    std::int64_t integer64(std::size_t row, int column) const;

private:
    struct Cell {
        // The engine's reading of a number as a whole number.
        std::int64_t integer { 0 };
        std::uint32_t offset { 0 };
        // The text's length, and in the two top bits the value's kind.
        std::uint32_t size_kind { 0 };
    };
    static constexpr int kKindShift = 30;
    static constexpr std::uint32_t kSizeMask = (1u << kKindShift) - 1;

    const Cell& cell(std::size_t row, int column) const { return m_cells[row * m_columns + static_cast<std::size_t>(column)]; }
    static Field::Kind kind(const Cell& c) { return static_cast<Field::Kind>(c.size_kind >> kKindShift); }

    std::size_t m_columns;
    // Only for a query without columns.
    std::size_t m_rows { 0 };
    std::vector<Cell> m_cells;
    std::string m_texts;
};

}
