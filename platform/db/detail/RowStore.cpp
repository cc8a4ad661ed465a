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
{
    m_bounds.reserve_more(1);
    m_bounds.push_reserved(0);
}

void RowStore::put_text(char tag, const std::int64_t* number, const unsigned char* text, int size)
{
    const std::size_t length = text ? static_cast<std::size_t>(size) : 0;
    const std::size_t cell_size = 1 + (number ? sizeof *number : 0) + length;
    // With room left for the rest of the row's numbers.
    const std::size_t room = m_columns * kLargestCell;
    if (cell_size > kMostBytes - room - m_bytes.size())
        too_long();
    m_bytes.reserve_more(cell_size + room);
    char* out = m_bytes.end();
    *out++ = tag;
    if (number) {
        std::memcpy(out, number, sizeof *number);
        out += sizeof *number;
    }
    if (length)
        std::memcpy(out, text, length);
    m_bytes.added(cell_size);
}

void RowStore::append(const Statement& statement)
{
    ++m_rows;
    if (m_columns == 0)
        return;
    // Room for the row as numbers; a text makes room for itself and, again,
    // for the numbers after it.
    const std::size_t room = m_columns * kLargestCell;
    if (m_bytes.size() > kMostBytes - room)
        too_long();
    m_bytes.reserve_more(room);
    m_bounds.reserve_more(m_columns);
    sqlite3_stmt* s = statement.handle();
    std::uint32_t* bound = m_bounds.end();
    for (int i = 0; i < static_cast<int>(m_columns); ++i) {
        // The result's own value, read in place: the connection is used by
        // one thread alone, so the engine's protection of values is not
        // needed.
        sqlite3_value* v = sqlite3_column_value(s, i);
        const int type = sqlite3_value_type(v);
        if (type == SQLITE_INTEGER) {
            // The low 2, 4 or 8 bytes, whichever hold the number.
            const std::int64_t n = sqlite3_value_int64(v);
            char* out = m_bytes.end();
            out[0] = kInteger;
            std::size_t width = sizeof n;
            if (n >= INT16_MIN && n <= INT16_MAX) {
                const auto low = static_cast<std::int16_t>(n);
                std::memcpy(out + 1, &low, sizeof low);
                width = sizeof low;
            } else if (n >= INT32_MIN && n <= INT32_MAX) {
                const auto low = static_cast<std::int32_t>(n);
                std::memcpy(out + 1, &low, sizeof low);
                width = sizeof low;
            } else {
                std::memcpy(out + 1, &n, sizeof n);
            }
            m_bytes.added(1 + width);
        } else if (type == SQLITE_FLOAT) {
            // The engine's whole-number reading beside its text.
            const std::int64_t n = sqlite3_value_int64(v);
            const unsigned char* text = sqlite3_value_text(v);
            put_text(kReal, &n, text, sqlite3_value_bytes(v));
        } else if (type != SQLITE_NULL) {
            const unsigned char* text = sqlite3_value_text(v);
            put_text(kText, nullptr, text, sqlite3_value_bytes(v));
        }
        *bound++ = static_cast<std::uint32_t>(m_bytes.size());
    }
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
