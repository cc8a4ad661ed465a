/*
 * Walks and edits one table by rowid. The constructor notes the largest key; the walk takes the
 * keys up to it in order (Phase::Opened), then the rows added through this record set in the order
 * they were added (Phase::Added), and then stands at the end. Each landing reads its row afresh
 * into m_row. do_edit or do_add_new opens m_pending, the setters fill it and do_update writes it,
 * while moving, searching or removing drops it. The two kept statements are reset after each use,
 * so that they leave no read lock on the file.
 */
#include "platform/db/detail/TableRecordset.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "platform/db/detail/LiveQueries.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <limits>

namespace db::detail {

namespace {

// What the engine does with a value written into a column of this declared
// type: numbers stay numbers, text stays text, and a column of blob affinity
// (no type at all included) keeps each value as it is given.
TableRecordset::Storage storage_of_type(const std::string& type)
{
    using Storage = TableRecordset::Storage;
    switch (affinity_of(type)) {
    case Affinity::Text:
        return Storage::Text;
    case Affinity::Blob:
        return Storage::AsGiven;
    case Affinity::Numeric:
    case Affinity::Integer:
    case Affinity::Real:
        break;
    }
    return Storage::Number;
}
}

TableRecordset::TableRecordset(std::shared_ptr<Database> database, std::string table)
    : Recordset(std::move(database))
    , m_table(std::move(table))
{
    sqlite3* handle = this->database()->handle();
    {
        Statement all(handle, "SELECT * FROM " + quoted(m_table) + " LIMIT 0;");
        for (int i = 0; i < all.column_count(); ++i)
            m_columns.push_back({ all.column_name(i), storage_of_type(all.column_decltype(i)) });
    }
    // The columns by name: should another program change the table while
    // this record set stands, a dropped column fails the read instead of
    // every later field moving up one place.
    std::string names;
    for (const Column& column : m_columns)
        names += (names.empty() ? "" : ", ") + quoted(column.name);
    m_fetch = std::make_unique<Statement>(handle, "SELECT " + names + " FROM " + quoted(m_table) + " WHERE rowid = ?;");
    m_next = std::make_unique<Statement>(
        handle, "SELECT rowid FROM " + quoted(m_table) + " WHERE rowid >= ? AND rowid <= ? ORDER BY rowid LIMIT 1;");

    Statement last(handle, "SELECT max(rowid) FROM " + quoted(m_table) + ";");
    last.step();
    // max() gives one row even for an empty table, holding NULL. NULL also reads 0 as a number, so
    // this flag tells an empty table from one whose largest key is 0.
    m_has_opened_rows = last.column_kind(0) != Field::Kind::Null;
    m_last_opened = last.column_int64(0);
    last.reset();
    do_move_first();
}

// Doubles each quote inside the name, which would otherwise end the identifier early: a"b becomes
// "a""b".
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

// Reads the row with this key into m_row. When there is none it returns false and leaves the old
// values in m_row, so whether a row is current must be judged by m_has_row.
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

// Makes the first row still there with a key from `from` to m_last_opened current, or goes on to
// the added rows. With keys 1, 2 and 5 opened, a call with 3 lands on 5.
void TableRecordset::land_opened(std::int64_t from)
{
    m_has_row = false;
    while (m_has_opened_rows && from <= m_last_opened) {
        m_next->reset();
        m_next->bind({ Param { from }, Param { m_last_opened } });
        const bool found = m_next->step();
        const std::int64_t rowid = found ? m_next->column_int64(0) : 0;
        m_next->reset();
        if (!found)
            break;
        m_phase = Phase::Opened;
        m_rowid = rowid;
        // Deleted between the two reads: on to the next.
        if (fetch(rowid)) {
            m_has_row = true;
            return;
        }
        // Ends the loop before rowid + 1 is worked out, which would overflow if the last key were
        // the largest 64-bit integer.
        if (rowid == m_last_opened)
            break;
        from = rowid + 1;
    }
    land_added(0);
}

// Goes by the order of adding, not by key. It passes over entries removed here, whose key the
// engine may have given to a later row, and rows deleted by other means.
void TableRecordset::land_added(std::size_t index)
{
    m_has_row = false;
    for (; index < m_added.size(); ++index) {
        if (!m_added[index].removed && fetch(m_added[index].rowid)) {
            m_phase = Phase::Added;
            m_added_index = index;
            m_has_row = true;
            return;
        }
    }
    m_phase = Phase::End;
}

std::int64_t TableRecordset::current_rowid() const
{
    return m_phase == Phase::Added ? m_added[m_added_index].rowid : m_rowid;
}

void TableRecordset::do_move_first()
{
    m_pending.reset();
    // Starts from the smallest possible key, since a rowid may be 0 or negative.
    land_opened(std::numeric_limits<std::int64_t>::min());
}

void TableRecordset::do_move_next()
{
    m_pending.reset();
    // m_rowid outlives the deletion of its row, so the walk goes on from there. Below
    // m_last_opened the + 1 cannot overflow. At Phase::End nothing moves.
    if (m_phase == Phase::Opened && m_rowid < m_last_opened)
        land_opened(m_rowid + 1);
    else if (m_phase == Phase::Opened)
        land_added(0);
    else if (m_phase == Phase::Added)
        land_added(m_added_index + 1);
}

// Counts the rows there now, not those at opening: rows deleted since are left out, and so are
// rows that others added past m_last_opened.
int TableRecordset::do_record_count()
{
    int count = 0;
    if (m_has_opened_rows) {
        Statement opened(database()->handle(), "SELECT count(*) FROM " + quoted(m_table) + " WHERE rowid <= ?;");
        opened.bind({ Param { m_last_opened } });
        opened.step();
        count = static_cast<int>(opened.column_int64(0));
    }
    Statement exists(database()->handle(), "SELECT 1 FROM " + quoted(m_table) + " WHERE rowid = ?;");
    for (const Key& key : m_added) {
        exists.reset();
        exists.bind({ Param { key.rowid } });
        if (!key.removed && exists.step())
            ++count;
    }
    exists.reset();
    return count;
}

// While an edit or add is pending, reads give its values, even with no current row. In an add, a
// field not yet set is NULL and reads "" or 0.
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
    // In key order the engine stops at the first opened row that matches; a
    // key past them is one of this record set's additions or a row it does
    // not walk.
    Statement matches(database()->handle(), "SELECT rowid FROM " + quoted(m_table) + " WHERE (" + criteria + ") ORDER BY rowid;");
    matches.bind(params);
    // Added rows are walked in the order of adding, so the match wanted is the one earliest in
    // m_added. If 12 and then 11 were added and both match, the engine gives 11 first but 12 is
    // taken. An opened row that matches still wins over both.
    std::optional<std::size_t> first_added;
    while (matches.step()) {
        const std::int64_t rowid = matches.column_int64(0);
        if (is_opened_row(rowid) && fetch(rowid)) {
            matches.reset();
            m_phase = Phase::Opened;
            m_rowid = rowid;
            m_has_row = true;
            set_no_match(false);
            return;
        }
        for (std::size_t i = 0; i < m_added.size(); ++i) {
            if (m_added[i].rowid == rowid && !m_added[i].removed && (!first_added || i < *first_added))
                first_added = i;
        }
    }
    matches.reset();
    if (first_added && fetch(m_added[*first_added].rowid)) {
        m_phase = Phase::Added;
        m_added_index = *first_added;
        m_has_row = true;
        set_no_match(false);
        return;
    }
    // No match: the current row stays, read afresh.
    set_no_match(true);
    if (m_has_row)
        m_has_row = fetch(current_rowid());
}

void TableRecordset::do_edit()
{
    if (do_is_eof() || !m_has_row)
        throw Error::misuse("edit: no current record");
    // The copy lets reads show the old values until new ones are set. The flags keep unset columns
    // out of the UPDATE, so changes another program made to those survive.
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
        // Numbers are kept to 16 bits: "12.9" is stored as 12 and "40000" as 32767.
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

// When the engine refuses the write, the exception leaves m_pending in place, so the values can be
// changed and the update tried again.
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
        const std::int64_t rowid = current_rowid();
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
            // The engine counts a matched row even if its values stay the same, so 0 means the row
            // is no longer there.
            if (sqlite3_changes(handle) == 0) {
                m_pending.reset();
                m_has_row = false;
                throw Error("cannot update a row of " + m_table, SQLITE_NOTFOUND, SQLITE_NOTFOUND, "the row was deleted");
            }
        }
        m_pending.reset();
        // Read back because the engine may store a value in another form than it was given, such
        // as a whole number in a REAL column.
        m_has_row = fetch(rowid);
        return;
    }

    std::string sql = "INSERT INTO " + quoted(m_table);
    // Columns not set are left out, so they take the table's defaults instead of NULL. SQL has no
    // INSERT with an empty column list, hence the separate form.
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

    // The new row is walked last (its key is the largest); a record set at
    // its end stays there.
    const std::int64_t rowid = sqlite3_last_insert_rowid(handle);
    // A new row can get a key within the opened range, for example after the row with the largest
    // key was deleted. The walk by key already covers it; listed here too, it would be walked and
    // counted twice.
    if (!is_opened_row(rowid))
        m_added.push_back({ rowid, false });
}

void TableRecordset::do_remove()
{
    m_pending.reset();
    if (do_is_eof() || !m_has_row)
        throw Error::misuse("remove: no current record");
    settle_live_queries();
    Statement statement(database()->handle(), "DELETE FROM " + quoted(m_table) + " WHERE rowid = ?;");
    statement.bind({ Param { current_rowid() } });
    statement.run();
    if (m_phase == Phase::Added)
        m_added[m_added_index].removed = true;
    // Phase and key stay as they are, so do_move_next goes on after the deleted row; until then
    // field reads throw.
    m_has_row = false;
}

// Deletes the rows of this record set whose given fields all read as the given texts, and returns
// how many. The record set ends up at its end even if nothing matched. With no fields, `match`
// stays empty and every row of the record set is deleted.
int TableRecordset::do_remove_all_equal(const FieldValues& fields)
{
    // A field reads NULL as "" and a number as its decimal text: so does the
    // engine's text of the value.
    std::string match;
    Params values;
    for (const auto& [ordinal, value] : fields) {
        match += " AND IFNULL(CAST(" + quoted(m_columns[static_cast<std::size_t>(ordinal)].name) + " AS TEXT), '') = ?";
        values.push_back(value);
    }
    // The loop below marks keys as it deletes them; the copy restores those marks when a later
    // delete fails.
    const auto added = m_added;
    int removed = 0;
    m_pending.reset();
    m_phase = Phase::End;
    m_has_row = false;
    sqlite3* handle = database()->handle();
    try {
        Transaction transaction(*database());
        if (m_has_opened_rows) {
            Statement opened(handle, "DELETE FROM " + quoted(m_table) + " WHERE rowid <= ?" + match + ";");
            Params params { Param { m_last_opened } };
            params.insert(params.end(), values.begin(), values.end());
            opened.bind(params);
            opened.run();
            removed += sqlite3_changes(handle);
        }
        for (Key& key : m_added) {
            // The key of a removed entry may by now belong to another row, which this entry must
            // not delete.
            if (key.removed)
                continue;
            Statement one(handle, "DELETE FROM " + quoted(m_table) + " WHERE rowid = ?" + match + ";");
            Params params { Param { key.rowid } };
            params.insert(params.end(), values.begin(), values.end());
            one.bind(params);
            one.run();
            if (sqlite3_changes(handle) > 0) {
                key.removed = true;
                ++removed;
            }
        }
        transaction.commit();
    } catch (...) {
        // The engine has put every row back; so does the record set.
        m_added = added;
        throw;
    }
    return removed;
}

}
