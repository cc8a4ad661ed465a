#pragma once

#include "platform/db/Param.h"
#include "platform/db/detail/Field.h"

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace db::detail {

// Throws db::Error for a failed call on connection `handle`, with the
// engine's codes and message.
[[noreturn]] void throw_engine_error(sqlite3* handle, int rc, const std::string& context);

// One prepared statement, finalized with the object. Binds are 1-based and
// copy their text. A statement that has not run to its end holds a read lock
// on the file until it is reset.
class Statement {
public:
    Statement(sqlite3* handle, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(const Params& params);
    void bind_field(int index, const Field& value);

    // Steps to the next row: true when one is there, false at the end.
    bool step();
    // Back to before the first row; the lock of an unfinished run is let go.
    void reset();
    // Runs a statement that returns no rows to its end, then resets it.
    void run();

    int column_count() const;
    Field::Kind column_kind(int i) const;
    std::int64_t column_int64(int i) const;
    double column_double(int i) const;
    std::string_view column_text(int i) const;
    Field column_field(int i) const;
    std::string column_name(int i) const;
    std::string column_decltype(int i) const;

    // The engine's statement, for this layer's readers of whole rows.
    sqlite3_stmt* handle() const { return m_statement; }

private:
    sqlite3* m_handle { nullptr };
    sqlite3_stmt* m_statement { nullptr };
    std::string m_sql;
};

}
