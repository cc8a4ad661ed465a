#include "platform/db/detail/QueryRecordset.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/detail/LiveQueries.h"

namespace db::detail {

namespace {

[[noreturn]] void no_current_record()
{
    throw Error::misuse("no current record: the record set is at its end");
}

}

QueryRecordset::QueryRecordset(std::shared_ptr<Database> database, const std::string& sql, const Params& params)
    : Recordset(std::move(database))
    , m_statement(std::make_unique<Statement>(this->database()->handle(), sql))
{
    m_statement->bind(params);
    m_field_count = m_statement->column_count();
    m_rows = RowStore(m_field_count);
    // One row past the kept ones tells whether the query ends there.
    while (m_rows.size() <= kKeptRows && read_row()) { }
    if (!is_complete())
        add_live_query(this);
    m_eof = m_rows.empty();
}

QueryRecordset::~QueryRecordset()
{
    remove_live_query(this);
}

bool QueryRecordset::read_row()
{
    if (is_complete())
        return false;
    for (;;) {
        if (!m_statement->step()) {
            drop_statement();
            return false;
        }
        ++m_delivered;
        if (m_delivered > m_rows.size())
            break;
    }
    m_rows.append(*m_statement);
    return true;
}

void QueryRecordset::drop_statement()
{
    m_statement.reset();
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
    try {
        m_eof = m_position >= m_rows.size() && !read_row();
    } catch (...) {
        // The failed step reset the statement: the next move reads the row
        // again from the start of the query.
        m_delivered = 0;
        --m_position;
        throw;
    }
}

int QueryRecordset::do_record_count()
{
    settle();
    return static_cast<int>(m_rows.size());
}

std::string QueryRecordset::do_text(int ordinal) const
{
    if (m_eof)
        no_current_record();
    return m_rows.text(m_position, ordinal);
}

std::int16_t QueryRecordset::do_integer(int ordinal) const
{
    if (m_eof)
        no_current_record();
    return m_rows.integer(m_position, ordinal);
}

void QueryRecordset::settle()
{
    if (is_complete() || !database()->is_open())
        return;
    try {
        while (read_row()) { }
    } catch (...) {
        m_delivered = 0;
        throw;
    }
}

}
