#pragma once

#include "platform/db/Recordset.h"
#include "platform/db/detail/Field.h"
#include "platform/db/detail/Statement.h"

#include <optional>
#include <vector>

namespace db::detail {

// An updatable record set over one whole table. It keeps the keys (rowids)
// of the table's rows in table order from the moment it is opened, plus the
// rows it adds itself, and reads a row afresh each time it lands on it; a row
// that another record set has deleted meanwhile is passed over.
class TableRecordset final : public Recordset {
public:
    TableRecordset(std::shared_ptr<Database> database, std::string table);

    bool is_updatable() const override { return true; }

    // What a column makes of a value written into it, by its declared type:
    // a number, a text, or (no type) the value as the program gives it.
    enum class Storage { Number, Text, AsGiven };

protected:
    bool do_is_eof() const override { return m_position >= m_keys.size(); }
    void do_move_first() override;
    void do_move_next() override;
    int do_record_count() override { return m_live_count; }
    int do_field_count() const override { return static_cast<int>(m_columns.size()); }
    std::string do_text(int ordinal) const override;
    std::int16_t do_integer(int ordinal) const override;

    void do_find_first(const std::string& criteria, const Params& params) override;
    void do_edit() override;
    void do_add_new() override;
    void do_set_text(int ordinal, const std::string& value) override;
    void do_set_integer(int ordinal, std::int16_t value) override;
    void do_update() override;
    void do_remove() override;
    int do_remove_all_equal(int ordinal, const std::string& name) override;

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

    // Moves forward from m_position to the first row that still exists.
    void land();
    bool fetch(std::int64_t rowid);
    const Field& field(int ordinal) const;
    Pending& pending(const char* operation);
    std::string quoted(const std::string& identifier) const;

    std::string m_table;
    std::vector<Column> m_columns;
    std::vector<Key> m_keys;
    std::size_t m_position { 0 };
    int m_live_count { 0 };
    std::unique_ptr<Statement> m_fetch;
    std::vector<Field> m_row;
    bool m_has_row { false };
    std::optional<Pending> m_pending;
};

}
