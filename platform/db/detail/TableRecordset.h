#pragma once

#include "platform/db/Recordset.h"
#include "platform/db/detail/Field.h"
#include "platform/db/detail/Statement.h"

#include <optional>
#include <vector>

namespace db::detail {

// An updatable record set over one whole table, walked in table order (by
// rowid): the rows the table held when it was opened, then the rows it adds
// itself. It reads nothing but the table's largest key when it opens; each move
// reads the next row afresh, so it shows what was last written to it through
// any record set, and a row deleted meanwhile is passed over.
class TableRecordset final : public Recordset {
public:
    TableRecordset(std::shared_ptr<Database> database, std::string table);

    bool is_updatable() const override { return true; }

    // What a column makes of a value written into it, by its declared type:
    // a number, a text, or (no type) the value as the program gives it.
    enum class Storage { Number, Text, AsGiven };

protected:
    bool do_is_eof() const override { return m_phase == Phase::End; }
    void do_move_first() override;
    void do_move_next() override;
    int do_record_count() override;
    int do_field_count() const override { return static_cast<int>(m_columns.size()); }
    std::string do_field_name(int ordinal) const override { return m_columns.at(static_cast<std::size_t>(ordinal)).name; }
    std::string do_text(int ordinal) const override;
    std::int16_t do_integer(int ordinal) const override;

    void do_find_first(const std::string& criteria, const Params& params) override;
    void do_edit() override;
    void do_add_new() override;
    void do_set_text(int ordinal, const std::string& value) override;
    void do_set_integer(int ordinal, std::int16_t value) override;
    void do_update() override;
    void do_remove() override;
    int do_remove_all_equal(const FieldValues& fields) override;

private:
    struct Key {
        std::int64_t rowid { 0 };
        bool removed { false };
    };
    struct Column {
        std::string name;
        Storage storage { Storage::Text };
    };
    enum class EditMode { Edit, Add };
    struct Pending {
        EditMode mode { EditMode::Edit };
        std::vector<Field> values;
        std::vector<bool> written;
    };
    // Where the walk stands: on a row the table held when the record set
    // opened (m_rowid), on one of its own additions (m_added_index), or at the
    // end.
    enum class Phase { Opened, Added, End };

    // Lands on the first row of the walk from the opened row `from` on, or
    // from the addition `index` on once the opened rows are passed.
    void land_opened(std::int64_t from);
    void land_added(std::size_t index);
    // Reads row `rowid` into m_row; false when the table no longer holds it.
    bool fetch(std::int64_t rowid);
    std::int64_t current_rowid() const;
    bool is_opened_row(std::int64_t rowid) const { return m_has_opened_rows && rowid <= m_last_opened; }
    const Field& field(int ordinal) const;
    Pending& pending(const char* operation);
    std::string quoted(const std::string& identifier) const;

    std::string m_table;
    std::vector<Column> m_columns;
    // The largest key when the record set opened: the opened rows are those
    // up to it.
    bool m_has_opened_rows { false };
    std::int64_t m_last_opened { 0 };
    // The rows it added itself past that key, in the order added.
    std::vector<Key> m_added;
    Phase m_phase { Phase::End };
    std::int64_t m_rowid { 0 };
    std::size_t m_added_index { 0 };
    std::unique_ptr<Statement> m_fetch;
    std::unique_ptr<Statement> m_next;
    std::vector<Field> m_row;
    bool m_has_row { false };
    std::optional<Pending> m_pending;
};

}
