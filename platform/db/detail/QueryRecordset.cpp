#include "platform/db/detail/QueryRecordset.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/detail/LiveQueries.h"

namespace db::detail {

namespace {

// The query's text as a subquery: without the closing semicolon.
std::string without_terminator(std::string sql)
{
    while (!sql.empty() && (sql.back() == ';' || sql.back() == ' ' || sql.back() == '\n' || sql.back() == '\t' || sql.back() == '\r'))
        sql.pop_back();
    return sql;
}

[[noreturn]] void no_current_record()
{
    throw Error::misuse("no current record: the record set is at its end");
}

}

QueryRecordset::QueryRecordset(std::shared_ptr<Database> database, const std::string& sql, const Params& params)
    : Recordset(std::move(database))
    , m_sql(sql)
    , m_params(params)
    , m_statement(std::make_unique<Statement>(this->database()->handle(), sql))
{
    m_statement->bind(m_params);
    m_field_count = m_statement->column_count();
    while (m_rows.size() < kKeptRows && seek(m_rows.size()))
        m_rows.push_back(copy_row());
    if (m_rows.size() < kKeptRows || !seek(kKeptRows)) {
        m_count = static_cast<int>(m_rows.size());
        drop_statement();
    } else {
        add_live_query(this);
    }
    m_eof = m_rows.empty();
}

QueryRecordset::~QueryRecordset()
{
    remove_live_query(this);
}

std::vector<Field> QueryRecordset::copy_row() const
{
    std::vector<Field> row;
    row.reserve(m_field_count);
    for (int i = 0; i < m_field_count; ++i)
        row.push_back(m_statement->column_field(i));
    return row;
}

bool QueryRecordset::seek(std::size_t row)
{
    if (m_statement_row != kBeforeFirst && m_statement_row > row) {
        m_statement->reset();
        m_statement_row = kBeforeFirst;
    }
    while (m_statement_row == kBeforeFirst || m_statement_row < row) {
        if (!m_statement->step()) {
            m_count = static_cast<int>(m_statement_row == kBeforeFirst ? 0 : m_statement_row + 1);
            m_statement->reset();
            m_statement_row = kBeforeFirst;
            return false;
        }
        m_statement_row = m_statement_row == kBeforeFirst ? 0 : m_statement_row + 1;
    }
    return true;
}

void QueryRecordset::drop_statement()
{
    m_statement.reset();
    m_statement_row = kBeforeFirst;
    remove_live_query(this);
}

void QueryRecordset::do_move_first()
{
    m_position = 0;
    m_eof = m_rows.empty();
}

void QueryRecordset::do_move_next()
{
    ++m_position;
    if (is_kept(m_position)) {
        m_eof = false;
        return;
    }
    // Nothing has been written since the query was opened (a write would
    // have settled it), so the statement gives the same rows on every run.
    m_eof = is_complete() || !seek(m_position);
}

int QueryRecordset::do_record_count()
{
    if (is_complete())
        return static_cast<int>(m_rows.size());
    if (!m_count) {
        Statement count(database()->handle(), "SELECT COUNT(*) FROM (" + without_terminator(m_sql) + ");");
        count.bind(m_params);
        count.step();
        m_count = static_cast<int>(count.column_int64(0));
    }
    return *m_count;
}

std::string QueryRecordset::do_text(int ordinal) const
{
    if (m_eof)
        no_current_record();
    if (is_kept(m_position))
        return to_text(m_rows[m_position][ordinal]);
    // The engine's own text of the value: a number its decimal form, NULL "".
    return std::string(m_statement->column_text(ordinal));
}

std::int16_t QueryRecordset::do_integer(int ordinal) const
{
    if (m_eof)
        no_current_record();
    if (is_kept(m_position))
        return to_int16(m_rows[m_position][ordinal]);
    // The engine's own number of the value (NULL and non-numbers 0, the
    // fraction dropped), held to 16 bits.
    return clamp_int16(m_statement->column_int64(ordinal));
}

void QueryRecordset::settle()
{
    if (is_complete() || !database()->is_open())
        return;
    std::vector<std::vector<Field>> rows;
    try {
        m_statement->reset();
        m_statement_row = kBeforeFirst;
        while (m_statement->step())
            rows.push_back(copy_row());
    } catch (...) {
        // The statement has lost its place: the next move past the kept rows
        // finds it again.
        m_statement->reset();
        m_statement_row = kBeforeFirst;
        if (!is_kept(m_position))
            m_eof = true;
        throw;
    }
    m_statement->reset();
    m_rows = std::move(rows);
    m_count = static_cast<int>(m_rows.size());
    m_eof = m_position >= m_rows.size();
    drop_statement();
}

}
