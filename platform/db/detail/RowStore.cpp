#include "platform/db/detail/RowStore.h"

#include "platform/db/Error.h"
#include "platform/db/detail/Statement.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <limits>

namespace db::detail {

namespace {

constexpr std::size_t kLargestCell = 1 + sizeof(std::int64_t);
constexpr std::size_t kMostBytes = std::numeric_limits<std::uint32_t>::max();

[[noreturn]] void too_long()
{
    throw Error::misuse("a query's texts are too long to keep");
}

}

RowStore::RowStore(int columns)
    : m_columns(static_cast<std::size_t>(columns))
    , m_row(m_columns)
{
    m_bounds.reserve_more(1);
    m_bounds.push_reserved(0);
}

void RowStore::append(const Statement& statement)
{
    ++m_rows;
    if (m_columns == 0)
        return;
    // The row's values first, read in place (the connection is used by one
    // thread alone, so the engine's protection of values is not needed),
    // with the room each takes; then the room made once and the row copied.
    sqlite3_stmt* s = statement.handle();
    std::size_t row_bytes = 0;
    for (std::size_t i = 0; i < m_columns; ++i) {
        Value& value = m_row[i];
        sqlite3_value* v = sqlite3_column_value(s, static_cast<int>(i));
        value.type = sqlite3_value_type(v);
        value.text = nullptr;
        value.size = 0;
        if (value.type == SQLITE_INTEGER || value.type == SQLITE_FLOAT)
            value.number = sqlite3_value_int64(v);
        if (value.type == SQLITE_INTEGER) {
            // The low 2, 4 or 8 bytes, whichever hold the number.
            const std::int64_t n = value.number;
            value.size = 1 + (n >= INT16_MIN && n <= INT16_MAX ? 2 : n >= INT32_MIN && n <= INT32_MAX ? 4 : 8);
        } else if (value.type != SQLITE_NULL) {
            // A real keeps the engine's whole-number reading beside its
            // text.
            value.text = sqlite3_value_text(v);
            const std::size_t length = value.text ? static_cast<std::size_t>(sqlite3_value_bytes(v)) : 0;
            value.size = 1 + (value.type == SQLITE_FLOAT ? sizeof(std::int64_t) : 0) + length;
        }
        row_bytes += value.size;
    }
    if (row_bytes > kMostBytes - m_bytes.size())
        too_long();
    m_bytes.reserve_more(row_bytes);
    m_bounds.reserve_more(m_columns);

    char* out = m_bytes.end();
    const char* const start = out;
    const std::size_t before = m_bytes.size();
    std::uint32_t* bound = m_bounds.end();
    for (std::size_t i = 0; i < m_columns; ++i) {
        const Value& value = m_row[i];
        if (value.type == SQLITE_INTEGER) {
            *out = kInteger;
            const std::size_t width = value.size - 1;
            if (width == 2) {
                const auto low = static_cast<std::int16_t>(value.number);
                std::memcpy(out + 1, &low, width);
            } else if (width == 4) {
                const auto low = static_cast<std::int32_t>(value.number);
                std::memcpy(out + 1, &low, width);
            } else {
                std::memcpy(out + 1, &value.number, width);
            }
        } else if (value.type != SQLITE_NULL) {
            char* at = out;
            *at++ = value.type == SQLITE_FLOAT ? kReal : kText;
            if (value.type == SQLITE_FLOAT) {
                std::memcpy(at, &value.number, sizeof value.number);
                at += sizeof value.number;
            }
            if (const std::size_t length = value.size - static_cast<std::size_t>(at - out))
                std::memcpy(at, value.text, length);
        }
        out += value.size;
        *bound++ = static_cast<std::uint32_t>(before + static_cast<std::size_t>(out - start));
    }
    m_bytes.added(row_bytes);
    m_bounds.added(m_columns);
}

std::string RowStore::other_text(std::string_view cell)
{
    if (cell.empty())
        return {};
    if (cell[0] == kReal)
        return std::string(cell.substr(kLargestCell));
    return std::to_string(other_integer64(cell));
}

std::int64_t RowStore::other_integer64(std::string_view cell)
{
    if (cell.empty())
        return 0;
    if (cell[0] == kText) {
        // The leading whole number, as the engine reads one.
        return integer_from_text(cell.substr(1));
    }
    if (cell[0] == kInteger && cell.size() == 1 + sizeof(std::int16_t)) {
        std::int16_t n;
        std::memcpy(&n, cell.data() + 1, sizeof n);
        return n;
    }
    if (cell[0] == kInteger && cell.size() == 1 + sizeof(std::int32_t)) {
        std::int32_t n;
        std::memcpy(&n, cell.data() + 1, sizeof n);
        return n;
    }
    std::int64_t n;
    std::memcpy(&n, cell.data() + 1, sizeof n);
    return n;
}

}
