/*
 * Stores query rows as fixed-size cells in row order, with all text bytes in one shared string
 * that cells point into by offset and length. Appending copies from the statement's current row.
 * Reading then needs no statement, and derives an integer's text or a text's number on request.
 */
#include "platform/db/detail/RowStore.h"

#include "platform/db/Error.h"
#include "platform/db/detail/Statement.h"

#include <cstdint>

namespace db::detail {

void RowStore::append(const Statement& statement)
{
    // Without columns there are no cells to derive size() from, so rows are counted.
    if (m_columns == 0) {
        ++m_rows;
        return;
    }
    for (std::size_t i = 0; i < m_columns; ++i) {
        const int column = static_cast<int>(i);
        Cell c;
        // The kind is taken before any text is read, because the engine may convert the value when
        // asked for its text.
        const Field::Kind k = statement.column_kind(column);
        if (k == Field::Kind::Integer || k == Field::Kind::Real)
            c.integer = statement.column_int64(column);
        if (k != Field::Kind::Null) {
            // An integer's text is its decimal form, and a text's number is
            // read from it when asked: nothing more to keep.
            if (k != Field::Kind::Integer) {
                const std::string_view text = statement.column_text(column);
                // The length has to fit in 30 bits and the offset in 32, or packing them would
                // corrupt the cell.
                if (text.size() > kSizeMask || m_texts.size() + text.size() > UINT32_MAX)
                    throw Error::misuse("a query's texts are too long to keep");
                // The offset is the end of the shared string before this text is added.
                c.offset = static_cast<std::uint32_t>(m_texts.size());
                c.size_kind = static_cast<std::uint32_t>(text.size());
                m_texts.append(text);
            }
        }
        // Kinds number 0 to 3 and so fill just the two top bits: a Text (3) of 5 bytes packs to
        // 0xC0000005.
        c.size_kind |= static_cast<std::uint32_t>(k) << kKindShift;
        m_cells.push_back(c);
    }
}

std::string RowStore::text(std::size_t row, int column) const
{
    const Cell& c = cell(row, column);
    switch (kind(c)) {
    case Field::Kind::Null:
        return {};
    case Field::Kind::Integer:
        return std::to_string(c.integer);
    case Field::Kind::Real:
    case Field::Kind::Text:
        break;
    }
    return m_texts.substr(c.offset, c.size_kind & kSizeMask);
}

std::int16_t RowStore::integer(std::size_t row, int column) const
{
    return clamp_int16(integer64(row, column));
}

std::int64_t RowStore::integer64(std::size_t row, int column) const
{
    const Cell& c = cell(row, column);
    switch (kind(c)) {
    case Field::Kind::Null:
        return 0;
    case Field::Kind::Text:
        // The leading whole number, as the engine reads one.
        return integer_from_text(std::string_view(m_texts).substr(c.offset, c.size_kind & kSizeMask));
    case Field::Kind::Integer:
    case Field::Kind::Real:
        break;
    }
    return c.integer;
}

}
