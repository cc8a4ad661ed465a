#pragma once

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/detail/RowStore.h"
#include "platform/db/detail/Statement.h"

#include <memory>

namespace db::detail {

// A read-only record set over one SELECT, walked again or once
// (Database::Walk).
//
// Walked again: every row it has reached is kept in memory, so a walk again,
// or after a write, shows the rows as they stood when they were first read.
// Its first rows (up to kKeptRows) are read when it opens, so a short list
// (every name list of a usual file) has let go of the file before the caller
// sees it. The rows after them are read from the engine as the record set
// moves.
//
// Walked once: the current row is read straight from the statement and
// nothing is kept, so a long walk costs what the engine's walk costs.
//
// While a walk is unfinished the statement holds a read lock on the file.
// Before anything is written the record set is settled: it reads the rest of
// its rows (once: from the current row on) into memory and lets go of the
// statement. A record set that has reached its end holds no statement, so a
// write costs it nothing.
class QueryRecordset final : public Recordset {
public:
    static constexpr std::size_t kKeptRows = 256;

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
    std::string do_text(int ordinal) const override;
    std::int16_t do_integer(int ordinal) const override;
    std::int64_t do_integer64(int ordinal) const override;

private:
    bool is_complete() const { return !m_statement; }
    // A walk once that still reads its current row from the statement.
    bool reads_statement() const { return m_once && m_statement; }
    // Reads one more row into m_rows: false at the query's end, where the
    // statement goes.
    bool read_row();
    // A walk once: moves the statement to its next row; false at the end.
    bool step_once();
    void drop_statement();
    void check_current() const;

    bool m_once { false };
    std::unique_ptr<Statement> m_statement;
    // The rows the statement has given since it last started: after a failed
    // step it starts again and passes over those already kept.
    std::size_t m_delivered { 0 };
    // A walk once: the rows passed before it kept any.
    std::size_t m_passed { 0 };
    int m_field_count { 0 };
    std::size_t m_position { 0 };
    bool m_eof { true };
    RowStore m_rows { 0 };
};

}
