#include "platform/db/detail/TableRecordset.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/db/detail/LiveQueries.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <unordered_set>

namespace db::detail {

namespace {

// The engine's rule for a column's declared type: a type naming INT, REAL,
// FLOA, DOUB or none of CHAR, CLOB, TEXT, BLOB stores numbers; CHAR, CLOB or
// TEXT stores text; BLOB or no type at all stores each value as it is given.
TableRecordset::Storage storage_of_type(std::string type)
{
    using Storage = TableRecordset::Storage;
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::toupper(c); });
    auto has = [&](const char* part) { return type.find(part) != std::string::npos; };
    if (has("INT"))
        return Storage::Number;
    if (has("CHAR") || has("CLOB") || has("TEXT"))
        return Storage::Text;
    if (has("BLOB") || type.empty())
        return Storage::AsGiven;
    return Storage::Number;
}
}

TableRecordset::TableRecordset(std::shared_ptr<Database> database, std::string table)
    : Recordset(std::move(database))
    , m_table(std::move(table))
{
    sqlite3* handle = this->database()->handle();
    m_fetch = std::make_unique<Statement>(handle, "SELECT * FROM " + quoted(m_table) + " WHERE rowid = ?;");
    for (int i = 0; i < m_fetch->column_count(); ++i)
        m_columns.push_back({ m_fetch->column_name(i), storage_of_type(m_fetch->column_decltype(i)) });

    Statement keys(handle, "SELECT rowid FROM " + quoted(m_table) + " ORDER BY rowid;");
    while (keys.step())
        m_keys.push_back({ keys.column_int64(0), false });
    m_live_count = static_cast<int>(m_keys.size());
    land();
}

std::string TableRecordset::quoted(const std::string& identifier) const
{
    std::string out = "\"";
    for (char c : identifier) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

bool TableRecordset::fetch(std::int64_t rowid)
{
    m_fetch->reset();
    m_fetch->bind({ Param { rowid } });
    bool found = m_fetch->step();
    if (found) {
        m_row.clear();
        for (int i = 0; i < m_fetch->column_count(); ++i)
            m_row.push_back(m_fetch->column_field(i));
    }
    m_fetch->reset();
    return found;
}

void TableRecordset::land()
{
    m_has_row = false;
    for (; m_position < m_keys.size(); ++m_position) {
        if (!m_keys[m_position].removed && fetch(m_keys[m_position].rowid)) {
            m_has_row = true;
            return;
        }
    }
}

void TableRecordset::do_move_first()
{
    m_pending.reset();
    m_position = 0;
    land();
}

void TableRecordset::do_move_next()
{
    m_pending.reset();
    ++m_position;
    land();
}

const Field& TableRecordset::field(int ordinal) const
{
    if (m_pending)
        return m_pending->values[ordinal];
    if (do_is_eof())
        throw Error::misuse("no current record: the record set is at its end");
    if (!m_has_row)
        throw Error::misuse("no current record: the current row was deleted");
    return m_row[ordinal];
}

std::string TableRecordset::do_text(int ordinal) const
{
    return to_text(field(ordinal));
}

std::int16_t TableRecordset::do_integer(int ordinal) const
{
    return to_int16(field(ordinal));
}

void TableRecordset::do_find_first(const std::string& criteria, const Params& params)
{
    m_pending.reset();
    Statement matches(database()->handle(), "SELECT rowid FROM " + quoted(m_table) + " WHERE (" + criteria + ");");
    matches.bind(params);
    std::unordered_set<std::int64_t> found;
    while (matches.step())
        found.insert(matches.column_int64(0));
    matches.reset();

    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        const Key& key = m_keys[i];
        if (key.removed || !found.contains(key.rowid) || !fetch(key.rowid))
            continue;
        m_position = i;
        m_has_row = true;
        set_no_match(false);
        return;
    }
    // No match: the current row stays, read afresh.
    set_no_match(true);
    if (m_has_row)
        m_has_row = fetch(m_keys[m_position].rowid);
}

void TableRecordset::do_edit()
{
    if (do_is_eof() || !m_has_row)
        throw Error::misuse("edit: no current record");
    m_pending = Pending { EditMode::Edit, m_row, std::vector<bool>(m_columns.size(), false) };
}

void TableRecordset::do_add_new()
{
    m_pending = Pending { EditMode::Add, std::vector<Field>(m_columns.size()), std::vector<bool>(m_columns.size(), false) };
}

TableRecordset::Pending& TableRecordset::pending(const char* operation)
{
    if (!m_pending)
        throw Error::misuse(std::string(operation) + " without edit or add_new");
    return *m_pending;
}

void TableRecordset::do_set_text(int ordinal, const std::string& value)
{
    Pending& p = pending("set_text");
    if (m_columns[ordinal].storage == Storage::Number) {
        double number = 0;
        if (!parse_number(value, number))
            throw Error::misuse("\"" + value + "\" is not a number for the column " + m_columns[ordinal].name);
        p.values[ordinal] = Field::of_integer(int16_from_real(number));
    } else {
        p.values[ordinal] = Field::of_text(value);
    }
    p.written[ordinal] = true;
}

void TableRecordset::do_set_integer(int ordinal, std::int16_t value)
{
    Pending& p = pending("set_integer");
    p.values[ordinal] = m_columns[ordinal].storage == Storage::Text ? Field::of_text(std::to_string(value)) : Field::of_integer(value);
    p.written[ordinal] = true;
}

void TableRecordset::do_update()
{
    Pending& p = pending("update");
    sqlite3* handle = database()->handle();
    settle_live_queries();

    std::vector<int> written;
    for (std::size_t i = 0; i < p.written.size(); ++i) {
        if (p.written[i])
            written.push_back(static_cast<int>(i));
    }

    if (p.mode == EditMode::Edit) {
        std::int64_t rowid = m_keys[m_position].rowid;
        if (!written.empty()) {
            std::string sql = "UPDATE " + quoted(m_table) + " SET ";
            for (std::size_t i = 0; i < written.size(); ++i)
                sql += (i ? ", " : "") + quoted(m_columns[written[i]].name) + " = ?";
            sql += " WHERE rowid = ?;";
            Statement statement(handle, sql);
            int index = 1;
            for (int column : written)
                statement.bind_field(index++, p.values[column]);
            statement.bind_field(index, Field::of_integer(rowid));
            statement.run();
            if (sqlite3_changes(handle) == 0) {
                m_pending.reset();
                m_has_row = false;
                throw Error("cannot update a row of " + m_table, SQLITE_NOTFOUND, SQLITE_NOTFOUND, "the row was deleted");
            }
        }
        m_pending.reset();
        m_has_row = fetch(rowid);
        return;
    }

    std::string sql = "INSERT INTO " + quoted(m_table);
    if (written.empty()) {
        sql += " DEFAULT VALUES;";
    } else {
        std::string names;
        std::string marks;
        for (std::size_t i = 0; i < written.size(); ++i) {
            names += (i ? ", " : "") + quoted(m_columns[written[i]].name);
            marks += i ? ", ?" : "?";
        }
        sql += " (" + names + ") VALUES (" + marks + ");";
    }
    Statement statement(handle, sql);
    int index = 1;
    for (int column : written)
        statement.bind_field(index++, p.values[column]);
    statement.run();
    m_pending.reset();

    // The new row is walked last; a record set at its end stays there.
    bool was_eof = do_is_eof();
    m_keys.push_back({ sqlite3_last_insert_rowid(handle), false });
    ++m_live_count;
    if (was_eof)
        m_position = m_keys.size();
}

void TableRecordset::do_remove()
{
    m_pending.reset();
    if (do_is_eof() || !m_has_row)
        throw Error::misuse("remove: no current record");
    settle_live_queries();
    Statement statement(database()->handle(), "DELETE FROM " + quoted(m_table) + " WHERE rowid = ?;");
    statement.bind({ Param { m_keys[m_position].rowid } });
    statement.run();
    m_keys[m_position].removed = true;
    --m_live_count;
    m_has_row = false;
}

int TableRecordset::do_remove_all_equal(int ordinal, const std::string& name)
{
    auto keys = m_keys;
    int live_count = m_live_count;
    int removed = 0;
    try {
        Transaction transaction(*database());
        do_move_first();
        while (!do_is_eof()) {
            if (to_text(m_row[ordinal]) == name) {
                do_remove();
                ++removed;
            }
            do_move_next();
        }
        transaction.commit();
    } catch (...) {
        // The engine has put every row back; so does the record set.
        m_keys = std::move(keys);
        m_live_count = live_count;
        m_position = m_keys.size();
        m_has_row = false;
        throw;
    }
    return removed;
}

}
