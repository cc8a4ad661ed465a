/*
 * Wraps one prepared SQLite statement, from preparing through binding and stepping to reading
 * columns. Parameters are bound before the first step, and columns are read while step() has just
 * returned true. Engine failures become db::Error carrying the SQL, and the destructor finalizes
 * the statement.
 */
#include "platform/db/detail/Statement.h"

#include "platform/db/Error.h"

#include <sqlite3.h>

namespace db::detail {

// Takes code and message from the connection, so it must run before another engine call there
// overwrites them. The low byte of rc is the primary code: 517 & 0xff gives 5, SQLITE_BUSY.
void throw_engine_error(sqlite3* handle, int rc, const std::string& context)
{
    int extended = handle ? sqlite3_extended_errcode(handle) : rc;
    std::string message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
    throw Error(context, rc & 0xff, extended, message);
}

Statement::Statement(sqlite3* handle, std::string_view sql)
    : m_handle(handle)
    , m_sql(sql)
{
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(m_handle, m_sql.data(), static_cast<int>(m_sql.size()), &m_statement, &tail);
    if (rc != SQLITE_OK)
        throw_engine_error(m_handle, rc, "cannot prepare \"" + m_sql + "\"");
    // The engine reports success with no statement for SQL that is empty or only a comment.
    if (!m_statement)
        throw Error::misuse("no statement in \"" + m_sql + "\"");
    // Only blanks and semicolons may follow the first statement: "SELECT 1; " passes, "SELECT 1;
    // SELECT 2" is refused.
    for (; tail && *tail; ++tail) {
        if (*tail != ' ' && *tail != ';' && *tail != '\n' && *tail != '\t' && *tail != '\r') {
            // The destructor does not run when a constructor throws, so the statement is finalized
            // here.
            sqlite3_finalize(m_statement);
            m_statement = nullptr;
            throw Error::misuse("more than one statement in \"" + m_sql + "\"");
        }
    }
}

Statement::~Statement()
{
    sqlite3_finalize(m_statement);
}

void Statement::bind(const Params& params)
{
    // The count must match exactly, since the engine would silently treat an unbound parameter as
    // NULL.
    if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(m_statement))
        throw Error::misuse(std::to_string(params.size()) + " values given for the parameters of \"" + m_sql + "\"");
    for (std::size_t i = 0; i < params.size(); ++i) {
        // Parameters count from 1, while columns count from 0.
        int index = static_cast<int>(i) + 1;
        int rc = SQLITE_OK;
        // SQLITE_TRANSIENT makes the engine copy the bytes, so the caller's values need not
        // outlive this call.
        if (auto* text = std::get_if<std::string>(&params[i]))
            rc = sqlite3_bind_text(m_statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
        else
            rc = sqlite3_bind_int64(m_statement, index, std::get<std::int64_t>(params[i]));
        if (rc != SQLITE_OK)
            throw_engine_error(m_handle, rc, "cannot bind a value to \"" + m_sql + "\"");
    }
}

// The index is the engine's 1-based one. A statement that has been stepped must be reset before it
// is bound again.
void Statement::bind_field(int index, const Field& value)
{
    int rc = SQLITE_OK;
    switch (value.kind) {
    case Field::Kind::Null:
        rc = sqlite3_bind_null(m_statement, index);
        break;
    case Field::Kind::Integer:
        rc = sqlite3_bind_int64(m_statement, index, value.integer);
        break;
    case Field::Kind::Real:
        rc = sqlite3_bind_double(m_statement, index, value.real);
        break;
    case Field::Kind::Text:
        rc = sqlite3_bind_text(m_statement, index, value.text.data(), static_cast<int>(value.text.size()), SQLITE_TRANSIENT);
        break;
    }
    if (rc != SQLITE_OK)
        throw_engine_error(m_handle, rc, "cannot bind a value to \"" + m_sql + "\"");
}

bool Statement::step()
{
    int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The failed run still holds its lock until it is reset.
    sqlite3_reset(m_statement);
    throw_engine_error(m_handle, rc, "\"" + m_sql + "\" failed");
}

void Statement::reset()
{
    // Bound values survive a reset, so the statement can run again with the same ones.
    sqlite3_reset(m_statement);
}

void Statement::run()
{
    // Rows are discarded. The reset afterwards ends the run and lets go of its locks; when step()
    // throws, it has already reset.
    while (step()) { }
    reset();
}

int Statement::column_count() const
{
    return sqlite3_column_count(m_statement);
}

Field::Kind Statement::column_kind(int i) const
{
    switch (sqlite3_column_type(m_statement, i)) {
    case SQLITE_INTEGER:
        return Field::Kind::Integer;
    case SQLITE_FLOAT:
        return Field::Kind::Real;
    case SQLITE_NULL:
        return Field::Kind::Null;
    // Blobs are treated as text along with real texts.
    default:
        return Field::Kind::Text;
    }
}

std::int64_t Statement::column_int64(int i) const
{
    return sqlite3_column_int64(m_statement, i);
}

double Statement::column_double(int i) const
{
    return sqlite3_column_double(m_statement, i);
}

// The view points into the engine's memory and lasts only until the next step, reset or conversion
// of that column, so callers copy what they keep.
std::string_view Statement::column_text(int i) const
{
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, i));
    if (!text)
        return {};
    // The length is asked for after the text, so it counts the UTF-8 bytes just produced, and zero
    // bytes inside a value do not cut it short.
    return { text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, i)) };
}

Field Statement::column_field(int i) const
{
    Field f;
    // Must come first: the column's type is no longer reliable once a reading below has converted
    // the value.
    f.kind = column_kind(i);
    switch (f.kind) {
    case Field::Kind::Null:
        break;
    case Field::Kind::Integer:
        f.integer = column_int64(i);
        break;
    case Field::Kind::Real:
        f.real = column_double(i);
        f.integer = column_int64(i);
        f.text = column_text(i);
        break;
    case Field::Kind::Text:
        f.integer = column_int64(i);
        f.text = column_text(i);
        break;
    }
    return f;
}

std::string Statement::column_name(int i) const
{
    const char* name = sqlite3_column_name(m_statement, i);
    return name ? name : "";
}

std::string Statement::column_decltype(int i) const
{
    const char* type = sqlite3_column_decltype(m_statement, i);
    // The engine gives null for an expression or a column declared without a type; both read as
    // "".
    return type ? type : "";
}

}
