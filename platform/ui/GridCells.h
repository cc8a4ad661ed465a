#pragma once

#include "platform/base/PlainRun.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ui {

// How a number kept in a grid cell reads as text.
enum class NumberForm : std::uint8_t {
    // "-12", "0", "345".
    Plain,
    // Two digits at least: 0 to 9 as "00" to "09", every other number Plain.
    TwoDigits,
    // Thousandths, the point before the last three digits: 0 ".000",
    // 7 ".007", 1000 "1.000", 12345 "12.345", -45 "-.045".
    Thousandths,
};

// The text of `value` in `form`, written into `buffer`.
inline constexpr std::size_t kNumberTextSize = 24;
std::string_view number_text(std::int64_t value, NumberForm form, char (&buffer)[kNumberTextSize]);

// One cell as a whole-row write hands it to a grid: empty, a text or a number
// in a form. A text is borrowed and must outlive the write. Sixteen bytes,
// so that a row of them is made in a few stores.
class CellValue {
public:
    CellValue() = default;
    CellValue(std::string_view text)
        : m_text(text.data())
        , m_size(static_cast<std::uint32_t>(text.size()))
    {
    }
    CellValue(const std::string& text)
        : CellValue(std::string_view(text))
    {
    }
    CellValue(const char* text)
        : CellValue(std::string_view(text))
    {
    }
    static CellValue number(std::int64_t value, NumberForm form = NumberForm::Plain)
    {
        CellValue cell;
        cell.m_number = value;
        cell.m_form = form;
        cell.m_is_number = true;
        return cell;
    }

    bool is_number() const { return m_is_number; }
    std::string_view text() const { return m_is_number ? std::string_view() : std::string_view(m_text, m_size); }
    std::int64_t number_value() const { return m_is_number ? m_number : 0; }
    NumberForm form() const { return m_form; }

private:
    union {
        const char* m_text { nullptr };
        std::int64_t m_number;
    };
    // A text's length: a cell holds at most 256 MB of text, far below.
    std::uint32_t m_size { 0 };
    NumberForm m_form { NumberForm::Plain };
    bool m_is_number { false };
};

// The cells of a grid, row by row, four bytes a cell: a number of up to 28
// bits with its form, a text of up to three bytes in the cell itself, or the
// place of a longer text in one arena that all cells share. A cell reads back
// exactly the text that was written to it: a written text is kept as a number
// only when the number's form gives that text again. Texts that are rewritten
// or dropped leave room in the arena that is taken back once it outweighs
// the texts still held.
class GridCells {
public:
    // Room for the text of a cell that holds no text of its own.
    struct Buffer {
        char bytes[kNumberTextSize];
    };

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    // Keeps the cells that stay inside; the new ones are empty. Both at least 0.
    void resize(int rows, int cols);

    std::string text(int row, int col) const;
    // The cell's text, in `buffer` or in the arena: valid until the next write
    // or the buffer's end.
    std::string_view view(int row, int col, Buffer& buffer) const;
    bool is_empty(int row, int col) const { return kind_of(cell(row, col)) == Kind::Empty; }

    // Each returns whether the cell now reads otherwise than before. A text
    // that reads as a number in one of the forms is kept as that number.
    bool set_text(int row, int col, std::string_view text);
    bool set(int row, int col, const CellValue& value);
    // The cells of `row` from column 0 on, one for each value; whether any
    // of them now reads otherwise. The caller keeps the values inside the
    // row.
    bool set_row(int row, std::span<const CellValue> values);

    // What the arena holds now, dead room included.
    std::size_t arena_bytes() const { return m_arena.size(); }

private:
    enum class Kind : std::uint8_t { Empty, Plain, TwoDigits, Thousandths, Short1, Short2, Short3, Long };

    static Kind kind_of(std::uint32_t cell) { return static_cast<Kind>(cell & 0xF); }
    std::uint32_t& cell(int row, int col) { return m_cells[index(row, col)]; }
    std::uint32_t cell(int row, int col) const { return m_cells[index(row, col)]; }
    std::size_t index(int row, int col) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_cols) + static_cast<std::size_t>(col);
    }

    // The packed cell for a number, or none when it does not fit.
    static std::optional<std::uint32_t> packed_number(std::int64_t value, NumberForm form);
    // A text as a packed cell outside the arena (empty, short, or with
    // `numbers` a number that re-forms it), or 0 when it needs the arena:
    // store() tells that 0 from an empty cell by the text.
    static std::uint32_t packed_text(std::string_view text, bool numbers);
    // Each writes one cell and leaves the arena's room to the caller's
    // compact_if_worthwhile().
    bool put(std::uint32_t& slot, const CellValue& value);
    bool store(std::uint32_t& slot, std::uint32_t packed, std::string_view long_text);
    std::string_view long_text(std::uint32_t cell) const;
    // The arena bytes of the long text a cell holds, its length included.
    std::size_t long_size(std::uint32_t cell) const;
    // The arena bytes the cells' long texts take.
    std::size_t live_bytes() const;
    void release(std::uint32_t cell);
    std::uint32_t append(std::string_view text);
    void compact_if_worthwhile();
    void compact();

    base::PlainRun<std::uint32_t> m_cells;
    // Each long text as its length (7 bits a byte, low first, the high bit
    // for more) and its bytes.
    base::PlainRun<char> m_arena;
    std::size_t m_dead { 0 };
    int m_rows { 0 };
    int m_cols { 0 };
};

}
