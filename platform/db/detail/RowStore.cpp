#include "platform/db/detail/RowStore.h"

#include "platform/db/detail/Statement.h"

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace db::detail {

namespace {

// The most bytes a value's code and fixed part take: a real's code, its
// whole-number reading and its text's length.
constexpr std::size_t kMostFixed = 1 + sizeof(std::int64_t) + sizeof(std::uint32_t);

}

RowStore::RowStore(int columns)
    : m_columns(static_cast<std::size_t>(columns))
    , m_cells(m_columns)
{
}

void RowStore::append(const Statement& statement)
{
    if (m_columns == 0) {
        ++m_rows;
        return;
    }
    // The values are read in place (the connection is used by one thread
    // alone, so the engine's protection of values is not needed) and copied
    // as they come, the codes first. There is room made for the codes and
    // every value's fixed part at once, and for a text's bytes as it comes.
    sqlite3_stmt* s = statement.handle();
    const std::size_t start = m_bytes.size();
    m_bytes.reserve_more(m_columns * kMostFixed);
    std::size_t at = start + m_columns;
    try {
        append_values(s, start, at);
    } catch (...) {
        m_bytes.resize(start);
        throw;
    }
    m_bytes.added(at - m_bytes.size());
    ++m_rows;
}

void RowStore::append_values(sqlite3_stmt* s, std::size_t start, std::size_t& end)
{
    const std::size_t columns = m_columns;
    char* bytes = m_bytes.data();
    std::size_t at = end;
    for (std::size_t i = 0; i < columns; ++i) {
        sqlite3_value* v = sqlite3_column_value(s, static_cast<int>(i));
        const int type = sqlite3_value_type(v);
        if (type == SQLITE_INTEGER) {
            const std::int64_t n = sqlite3_value_int64(v);
            if (n >= INT16_MIN && n <= INT16_MAX) {
                const auto low = static_cast<std::int16_t>(n);
                std::memcpy(bytes + at, &low, sizeof low);
                at += sizeof low;
                bytes[start + i] = kInt16;
            } else if (n >= INT32_MIN && n <= INT32_MAX) {
                const auto low = static_cast<std::int32_t>(n);
                std::memcpy(bytes + at, &low, sizeof low);
                at += sizeof low;
                bytes[start + i] = kInt32;
            } else {
                std::memcpy(bytes + at, &n, sizeof n);
                at += sizeof n;
                bytes[start + i] = kInt64;
            }
            continue;
        }
        if (type == SQLITE_NULL) {
            bytes[start + i] = kNull;
            continue;
        }
        // A real keeps the engine's whole-number reading beside its text.
        std::int64_t n = 0;
        if (type == SQLITE_FLOAT)
            n = sqlite3_value_int64(v);
        const unsigned char* text = sqlite3_value_text(v);
        const std::size_t length = text ? static_cast<std::size_t>(sqlite3_value_bytes(v)) : 0;
        // Room for these bytes, and for the fixed parts of the values after
        // them. What the row has so far is counted in first, so that it goes
        // along if the room moves.
        m_bytes.added(at - m_bytes.size());
        m_bytes.reserve_more(kMostFixed + length + (columns - 1 - i) * kMostFixed);
        bytes = m_bytes.data();
        if (type == SQLITE_FLOAT || length > kShortTexts) {
            if (type == SQLITE_FLOAT) {
                std::memcpy(bytes + at, &n, sizeof n);
                at += sizeof n;
            }
            const auto stored = static_cast<std::uint32_t>(length);
            std::memcpy(bytes + at, &stored, sizeof stored);
            at += sizeof stored;
            bytes[start + i] = static_cast<char>(type == SQLITE_FLOAT ? kReal : kLongText);
        } else {
            bytes[start + i] = static_cast<char>(kShortText + length);
        }
        if (length)
            std::memcpy(bytes + at, text, length);
        at += length;
    }
    end = at;
}

void RowStore::stand_at(std::size_t row)
{
    // The bytes each code's value takes past the code, where the code alone
    // says; kVaries where the value says it.
    static constexpr unsigned char kVaries = 255;
    static constexpr auto kSizes = [] {
        std::array<unsigned char, 256> sizes {};
        sizes[kInt16] = sizeof(std::int16_t);
        sizes[kInt32] = sizeof(std::int32_t);
        sizes[kInt64] = sizeof(std::int64_t);
        sizes[kReal] = kVaries;
        sizes[kLongText] = kVaries;
        for (std::size_t code = kShortText; code < sizes.size(); ++code)
            sizes[code] = static_cast<unsigned char>(code - kShortText);
        return sizes;
    }();
    m_row = row;
    const char* const bytes = m_bytes.data();
    const auto* codes = reinterpret_cast<const unsigned char*>(bytes + row);
    const std::size_t columns = m_columns;
    std::size_t* const cells = m_cells.data();
    std::size_t at = row + columns;
    for (std::size_t i = 0; i < columns; ++i) {
        cells[i] = at;
        std::size_t size = kSizes[codes[i]];
        if (size == kVaries) {
            const std::size_t fixed = codes[i] == kReal ? sizeof(std::int64_t) : 0;
            size = fixed + sizeof(std::uint32_t) + length_at(bytes + at + fixed);
        }
        at += size;
    }
    m_next = at;
}

std::string RowStore::number_text(int column) const
{
    if (code_of(column) == kReal) {
        const char* bytes = bytes_of(column) + sizeof(std::int64_t);
        return std::string(bytes + sizeof(std::uint32_t), length_at(bytes));
    }
    return std::to_string(other_integer64(column));
}

std::int64_t RowStore::other_integer64(int column) const
{
    const char* bytes = bytes_of(column);
    switch (code_of(column)) {
    case kNull:
        return 0;
    case kInt16: {
        std::int16_t n;
        std::memcpy(&n, bytes, sizeof n);
        return n;
    }
    case kInt32: {
        std::int32_t n;
        std::memcpy(&n, bytes, sizeof n);
        return n;
    }
    case kInt64:
    case kReal: {
        std::int64_t n;
        std::memcpy(&n, bytes, sizeof n);
        return n;
    }
    default:
        // The leading whole number of a text, as the engine reads one.
        if (const auto text = text_view(column))
            return integer_from_text(*text);
        return 0;
    }
}

}
