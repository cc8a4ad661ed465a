#pragma once

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/detail/RowStore.h"
#include "platform/db/detail/Statement.h"

#include <memory>
#include <string>
#include <vector>

namespace db::detail {

// A read-only record set over one SELECT, walked again or once
// (Database::Walk).
//
// Walked again: every row is read into memory when it opens, so a list left
// standing while the user looks at it holds no statement and keeps no lock
// on the file, and a walk again, or after a write, shows the rows as they
// stood when it was opened.
//
// Walked once: the current row is read straight from the statement and
// nothing is kept, so a long walk costs what the engine's walk costs. While
// the walk is unfinished the statement holds a read lock on the file; it lets
// go of it at the end of the walk, on a failed step, and when the record set
// goes. Before anything is written the record set is settled: it reads the
// rest of its rows, from the current row on, into memory and lets go of the
// statement.
class QueryRecordset final : public Recordset {
public:
    QueryRecordset(std::shared_ptr<Database> database, const std::string& sql, const Params& params, Database::Walk walk);
    ~QueryRecordset() override;

    bool is_updatable() const override { return false; }

    // Reads every row not read yet and lets go of the statement; the current
    // row stays current.
    void settle();

protected:
    bool do_is_eof() const override { return m_eof; }
    void do_move_first() override;
    void do_move_next() override;
    int do_record_count() override;
    int do_field_count() const override { return m_field_count; }
    std::string do_field_name(int ordinal) const override { return m_names.at(static_cast<std::size_t>(ordinal)); }
    std::string do_text(int ordinal) const override;
    void do_read_text(int ordinal, std::string& into) const override;
    std::string_view do_text_view(int ordinal) const override;
    void do_read_text_views(int first, std::span<std::string_view> into) const override;
    std::int16_t do_integer(int ordinal) const override;
    void do_read_integers(int first, std::span<std::int16_t> into) const override;
    std::int64_t do_integer64(int ordinal) const override;

private:
    bool is_complete() const { return !m_statement; }
    // A walk once that still reads its current row from the statement.
    bool reads_statement() const { return m_once && m_statement; }
    // The text of field `ordinal` of the row the statement stands on.
    std::string_view statement_text(int ordinal) const;
    // Reads one more row into m_rows: false at the query's end, where the
    // statement goes.
    bool read_row();
    // A walk once: moves the statement to its next row; false at the end.
    bool step_once();
    void drop_statement();
    // Makes the first kept row current, or the record set at its end when
    // none was kept.
    void stand_on_first_kept();
    void check_current() const;

    bool m_once { false };
    std::unique_ptr<Statement> m_statement;
    // A walk once: whether the statement has given a row, and so holds the
    // file.
    bool m_reading { false };
    // A walk once: the rows passed before it kept any.
    std::size_t m_passed { 0 };
    int m_field_count { 0 };
    std::vector<std::string> m_names;
    std::size_t m_position { 0 };
    bool m_eof { true };
    RowStore m_rows { 0 };
};

}
