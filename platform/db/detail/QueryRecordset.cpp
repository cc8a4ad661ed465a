/*
 * Serves the rows of one SELECT in one of two ways. A walk again copies the whole result into
 * m_rows in the constructor and drops the statement; a walk once reads each row from the live
 * statement and keeps none. Every field read asks reads_statement() which source to use, and
 * settle() moves a walk once over to m_rows midway without changing its current row. While its
 * statement stands on a row, a walk once is on the list of live queries, so that a write can
 * settle it first.
 */
#include "platform/db/detail/QueryRecordset.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/detail/LiveQueries.h"

#include <sqlite3.h>

namespace db::detail {

namespace {

[[noreturn]] void no_current_record()
{
    throw Error::misuse("no current record: the record set is at its end");
}

}

QueryRecordset::QueryRecordset(std::shared_ptr<Database> database, const std::string& sql, const Params& params, Database::Walk walk)
    : Recordset(std::move(database))
    , m_once(walk == Database::Walk::Once)
    , m_statement(std::make_unique<Statement>(this->database()->handle(), sql))
{
    m_statement->bind(params);
    m_field_count = m_statement->column_count();
    for (int i = 0; i < m_field_count; ++i)
        m_names.push_back(m_statement->column_name(i));
    m_rows = RowStore(m_field_count);
    if (m_once) {
        m_eof = !step_once();
        return;
    }
    while (read_row()) { }
    stand_on_first_kept();
}

QueryRecordset::~QueryRecordset()
{
    // Runs also for a record set that was never added or is already off the list, so
    // remove_live_query has to accept both.
    remove_live_query(this);
}

bool QueryRecordset::read_row()
{
    if (!m_statement->step()) {
        drop_statement();
        return false;
    }
    m_rows.append(*m_statement);
    return true;
}

void QueryRecordset::drop_statement()
{
    m_statement.reset();
    remove_live_query(this);
}

bool QueryRecordset::step_once()
{
    bool row = false;
    try {
        row = m_statement->step();
    } catch (...) {
        // The engine has reset the statement; the walk cannot go on where it
        // stood, so it ends here.
        drop_statement();
        throw;
    }
    if (!row) {
        drop_statement();
        return false;
    }
    if (!m_reading) {
        m_reading = true;
        // Added with its first row only: a query without rows has dropped its statement by now and
        // never gets on the list.
        add_live_query(this);
    }
    return true;
}

void QueryRecordset::do_move_first()
{
    if (m_once) {
        // The sum is how far the walk has come, settled or not. On the first row it is 0 and the
        // call changes nothing; settled on the second row it is 1 + 0, and the first row can no
        // longer be had.
        if (m_passed + m_position != 0)
            throw Error::misuse("a query walked once cannot be walked again");
        return;
    }
    stand_on_first_kept();
}

void QueryRecordset::do_move_next()
{
    if (reads_statement()) {
        ++m_passed;
        try {
            m_eof = !step_once();
        } catch (...) {
            // The statement is gone and m_rows is empty, so without this the next read would ask
            // m_rows for a row it does not have.
            m_eof = true;
            throw;
        }
        return;
    }
    ++m_position;
    m_eof = m_position >= m_rows.size();
    if (!m_eof)
        m_rows.next();
}

void QueryRecordset::stand_on_first_kept()
{
    m_position = 0;
    m_eof = m_rows.empty();
    if (!m_eof)
        m_rows.first();
}

int QueryRecordset::do_record_count()
{
    settle();
    // With three rows and the second one current, one was passed and settle keeps two, so the
    // count is 3.
    return static_cast<int>((m_once ? m_passed : 0) + m_rows.size());
}

void QueryRecordset::check_current() const
{
    if (m_eof)
        no_current_record();
}

std::string QueryRecordset::do_text(int ordinal) const
{
    check_current();
    if (reads_statement())
        return std::string(statement_text(ordinal));
    return m_rows.text(ordinal);
}

void QueryRecordset::do_read_text(int ordinal, std::string& into) const
{
    check_current();
    if (reads_statement()) {
        into.assign(statement_text(ordinal));
        return;
    }
    into = m_rows.text(ordinal);
}

std::string_view QueryRecordset::do_text_view(int ordinal) const
{
    // A view into the statement ends when it steps or is dropped, so also when a write settles
    // this record set.
    check_current();
    if (reads_statement())
        return statement_text(ordinal);
    if (const auto text = m_rows.text_view(ordinal))
        return *text;
    return Recordset::do_text_view(ordinal);
}

void QueryRecordset::do_read_text_views(int first, std::span<std::string_view> into) const
{
    if (!reads_statement()) {
        Recordset::do_read_text_views(first, into);
        return;
    }
    check_current();
    for (std::size_t i = 0; i < into.size(); ++i)
        into[i] = statement_text(first + static_cast<int>(i));
}

std::string_view QueryRecordset::statement_text(int ordinal) const
{
    // The engine's text of any value is what the field reads: NULL none, a
    // number its decimal form. It stays until the statement steps on.
    sqlite3_stmt* s = m_statement->handle();
    // The text is asked for before its length: this call may convert the value, and the byte count
    // must be that of the converted text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, ordinal));
    if (!text)
        return {};
    return { text, static_cast<std::size_t>(sqlite3_column_bytes(s, ordinal)) };
}

std::int16_t QueryRecordset::do_integer(int ordinal) const
{
    check_current();
    if (reads_statement())
        return clamp_int16(sqlite3_column_int64(m_statement->handle(), ordinal));
    return m_rows.integer(ordinal);
}

void QueryRecordset::do_read_integers(int first, std::span<std::int16_t> into) const
{
    check_current();
    if (!reads_statement()) {
        for (std::size_t i = 0; i < into.size(); ++i)
            into[i] = m_rows.integer(first + static_cast<int>(i));
        return;
    }
    sqlite3_stmt* s = m_statement->handle();
    for (std::size_t i = 0; i < into.size(); ++i)
        into[i] = clamp_int16(sqlite3_column_int64(s, first + static_cast<int>(i)));
}

std::int64_t QueryRecordset::do_integer64(int ordinal) const
{
    check_current();
    // The engine's own reading: NULL 0, a fraction dropped, a text its
    // leading whole number.
    if (reads_statement())
        return sqlite3_column_int64(m_statement->handle(), ordinal);
    return m_rows.integer64(ordinal);
}

void QueryRecordset::settle()
{
    // Only a walk once still reads from its statement: the current row and
    // every row after it are from here on read from memory.
    if (is_complete() || !database()->is_open())
        return;
    try {
        // The current row is copied before the first step, which would replace it.
        if (!m_eof) {
            m_rows.append(*m_statement);
            while (m_statement->step())
                m_rows.append(*m_statement);
        }
    } catch (...) {
        // What was kept is walked; the walk ends after it.
        drop_statement();
        stand_on_first_kept();
        throw;
    }
    // From here on reads go to m_rows, whose first row is the one that was current. The call also
    // takes this record set off the live list, which settle_live_queries may be going through at
    // that moment.
    drop_statement();
    stand_on_first_kept();
}

}
