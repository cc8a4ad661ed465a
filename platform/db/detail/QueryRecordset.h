#pragma once

#include "platform/db/Recordset.h"
#include "platform/db/detail/Field.h"
#include "platform/db/detail/Statement.h"

#include <optional>
#include <vector>

namespace db::detail {

// A read-only record set over one SELECT.
//
// Its first rows (up to kKeptRows) are copied into memory when it opens, so a
// short list (every name list of a usual file) has let go of the file before
// the caller sees it. The rows after them are read from the engine as the
// record set moves, without a copy; while such a walk is unfinished, the
// statement holds a read lock on the file. Before anything is written the
// record set is settled: it runs its query once more and keeps all its rows in
// memory, so it goes on showing the rows as they stood when it was opened and
// holds no lock.
class QueryRecordset final : public Recordset {
public:
    static constexpr std::size_t kKeptRows = 256;

    QueryRecordset(std::shared_ptr<Database> database, const std::string& sql, const Params& params);
    ~QueryRecordset() override;

    bool is_updatable() const override { return false; }

    // Copies every row into memory and lets go of the statement; the current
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

private:
    static constexpr std::size_t kBeforeFirst = static_cast<std::size_t>(-1);

    bool is_complete() const { return !m_statement; }
    bool is_kept(std::size_t row) const { return row < m_rows.size(); }
    std::vector<Field> copy_row() const;
    // Brings the statement onto row `row`; false when the query has no such
    // row (the statement is then reset and its lock let go).
    bool seek(std::size_t row);
    void drop_statement();

    std::string m_sql;
    Params m_params;
    std::unique_ptr<Statement> m_statement;
    // The row the statement stands on, or kBeforeFirst.
    std::size_t m_statement_row { kBeforeFirst };
    int m_field_count { 0 };
    std::size_t m_position { 0 };
    bool m_eof { true };
    std::optional<int> m_count;
    // The first rows, or all of them once the record set is complete.
    std::vector<std::vector<Field>> m_rows;
};

}
