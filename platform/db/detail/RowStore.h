#pragma once

#include "platform/db/detail/Field.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace db::detail {

class Statement;

// Blocks of memory for a PlainRun: from the C heap while small, pages of
// their own once big, which grow by remapping them instead of copying them.
// `bytes` is what the block holds now (0 for none) and `used` how many of
// those to keep; throws std::bad_alloc and leaves the block as it was.
void* grow_block(void* block, std::size_t used, std::size_t bytes, std::size_t new_bytes);
void release_block(void* block, std::size_t bytes) noexcept;

// A growable run of plain values in one block of memory (grow_block).
template <typename T>
class PlainRun {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    PlainRun() = default;
    ~PlainRun() { release_block(m_data, m_capacity * sizeof(T)); }
    PlainRun(const PlainRun&) = delete;
    PlainRun& operator=(const PlainRun&) = delete;
    PlainRun(PlainRun&& other) noexcept
        : m_data(std::exchange(other.m_data, nullptr))
        , m_size(std::exchange(other.m_size, 0))
        , m_capacity(std::exchange(other.m_capacity, 0))
    {
    }
    PlainRun& operator=(PlainRun&& other) noexcept
    {
        if (this != &other) {
            release_block(m_data, m_capacity * sizeof(T));
            m_data = std::exchange(other.m_data, nullptr);
            m_size = std::exchange(other.m_size, 0);
            m_capacity = std::exchange(other.m_capacity, 0);
        }
        return *this;
    }

    std::size_t size() const { return m_size; }
    const T* data() const { return m_data; }
    const T& operator[](std::size_t i) const { return m_data[i]; }

    // Room for `more` values past the end; throws std::bad_alloc.
    void reserve_more(std::size_t more)
    {
        if (m_capacity - m_size < more)
            grow(more);
    }
    // The room past the end, for writes within what reserve_more() gave;
    // added() then counts them in.
    T* end() { return m_data + m_size; }
    void added(std::size_t count) { m_size += count; }
    void push_reserved(const T& value) { m_data[m_size++] = value; }

private:
    void grow(std::size_t more)
    {
        // Doubling, from a block of a few kilobytes: a short list costs one
        // allocation, a long one a few dozen.
        std::size_t capacity = m_capacity ? m_capacity : 4096 / sizeof(T);
        while (capacity - m_size < more)
            capacity *= 2;
        m_data = static_cast<T*>(grow_block(m_data, m_size * sizeof(T), m_capacity * sizeof(T), capacity * sizeof(T)));
        m_capacity = capacity;
    }

    T* m_data { nullptr };
    std::size_t m_size { 0 };
    std::size_t m_capacity { 0 };
};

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
    PlainRun<std::uint32_t> m_bounds;
    PlainRun<char> m_bytes;
};

}
