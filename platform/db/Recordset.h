#pragma once

#include "platform/db/Database.h"
#include "platform/db/Param.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace db {

// A dynaset: the rows of one query in the query's order, walked with
// move_first / move_next until is_eof. Fields are read by ordinal; for the
// statistics record, 0..2 and 16..18 are texts and 3..15 16-bit numbers.
//
// Two kinds come from a Database:
//  - open_table(name): the whole table, updatable. find_first, edit, add_new,
//    set_*, update and remove work only on this kind. Each move reads the row
//    afresh, so it shows what was last written to it through any record set.
//  - open_query(sql, params): any SELECT, read-only (the name lists and the
//    fills). It shows the rows as they stood when it was opened.
//
// A record set holds its Database alive, so it stays usable after the
// program-wide database object has been replaced. Every failure throws
// db::Error; reading a field or moving on with no current row is one.
class Recordset {
public:
    virtual ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    const std::shared_ptr<Database>& database() const { return m_database; }
    virtual bool is_updatable() const = 0;

    // Navigation. A new record set stands on its first row, or at its end at
    // once when the query found nothing. Moving drops an edit not yet updated.
    bool is_eof() const
    {
        check_open();
        return do_is_eof();
    }
    void move_first();
    void move_next();
    // The number of rows, exact from the moment the record set is opened.
    int record_count();

    // Field reads by ordinal, 0-based. A NULL reads "" or 0; a number outside
    // the 16-bit range is held at the nearer end; a number reads as its text.
    int field_count() const;
    // The ordinal of the field that the query names `name` (letter case
    // aside), as "SELECT *, rowid AS LINEKEY" names its last one; throws when
    // it names none.
    int ordinal_of(std::string_view name) const;
    std::string text(int ordinal) const;
    // The same text written into `into`, whose room is reused: a walk that
    // reads every row's texts into the same strings makes room for them
    // once.
    void read_text(int ordinal, std::string& into) const;
    // The same text without a copy, for a walk that only looks at it: valid
    // until the record set moves, is written to or closes, or this field is
    // read again.
    std::string_view text_view(int ordinal) const
    {
        check_field(ordinal);
        return do_text_view(ordinal);
    }
    // text_view() of the fields from `first` on, one for each place of
    // `into`, checked once.
    void read_text_views(int first, std::span<std::string_view> into) const;
    std::int16_t integer(int ordinal) const
    {
        check_field(ordinal);
        return do_integer(ordinal);
    }
    // integer() of the fields from `first` on, one for each place of `into`,
    // checked once: a walk reads a row's numbers in one call.
    void read_integers(int first, std::span<std::int16_t> into) const;
    // The whole number of a field at full width, for a row key the query
    // selects beside the record ("SELECT *, rowid ..."): NULL reads 0.
    std::int64_t integer64(int ordinal) const
    {
        check_field(ordinal);
        return do_integer64(ordinal);
    }

    // Makes current the first row, in table order, that meets `criteria`, a
    // condition over the columns with a `?` for every name ("PLAYERNAME = ?
    // AND TEAMNAME = ?"). When none does, no_match() is true and the current
    // row stays where it was.
    void find_first(const std::string& criteria, const Params& params = {});
    bool no_match() const { return m_no_match; }

    // Writing: edit() (current row) or add_new() (a new row, whose unwritten
    // columns take the table's defaults), then set_text / set_integer, then
    // update(). A value is converted to the column's type; text that holds no
    // number, written into a numeric column, is refused; a column declared
    // without a type keeps the value as given (a number as a number). After
    // an add the current row is the one that was current before add_new; the
    // new row is walked last. remove() deletes the current row: there is no current row
    // until move_next, which goes on to the row after it.
    void edit();
    void add_new();
    void set_text(int ordinal, const std::string& value);
    void set_integer(int ordinal, std::int16_t value);
    void update();
    void remove();

    // Removes every row of the whole record set, from its first row to its
    // last, whose fields read (as text() reads them) exactly the texts given,
    // in one transaction: when a removal fails nothing is removed and the
    // error is thrown. Returns the number of rows removed; the record set ends
    // at its end. The engine does the matching, so this costs one pass of the
    // engine over the table. Runs its own transaction, so not inside a
    // db::Transaction on the same database.
    using FieldValues = std::vector<std::pair<int, std::string>>;
    int remove_all_equal(const FieldValues& fields);
    // The same for one field.
    int remove_all_equal(int ordinal, const std::string& name);

protected:
    explicit Recordset(std::shared_ptr<Database> database);

    void set_no_match(bool value) { m_no_match = value; }

    virtual bool do_is_eof() const = 0;
    virtual void do_move_first() = 0;
    virtual void do_move_next() = 0;
    virtual int do_record_count() = 0;
    virtual int do_field_count() const = 0;
    virtual std::string do_field_name(int ordinal) const = 0;
    virtual std::string do_text(int ordinal) const = 0;
    // By default do_text's text, moved into `into`.
    virtual void do_read_text(int ordinal, std::string& into) const;
    // By default do_read_text's text, kept for the field.
    virtual std::string_view do_text_view(int ordinal) const;
    // By default do_text_view of each field in turn.
    virtual void do_read_text_views(int first, std::span<std::string_view> into) const;
    virtual std::int16_t do_integer(int ordinal) const = 0;
    // By default do_integer of each field in turn.
    virtual void do_read_integers(int first, std::span<std::int16_t> into) const;
    // By default the whole number of the field's text.
    virtual std::int64_t do_integer64(int ordinal) const;

    // The writing half: a read-only record set refuses all of it.
    virtual void do_find_first(const std::string& criteria, const Params& params);
    virtual void do_edit();
    virtual void do_add_new();
    virtual void do_set_text(int ordinal, const std::string& value);
    virtual void do_set_integer(int ordinal, std::int16_t value);
    virtual void do_update();
    virtual void do_remove();
    virtual int do_remove_all_equal(const FieldValues& fields);

    // Throws unless the record set is open and fields `first` to
    // first + count - 1 are all in range; false for no field at all.
    bool check_run(int first, std::size_t count) const;

private:
    // Throws unless the record set is open and 0 <= ordinal < field_count().
    // Made inline for the reads of a walk, which make it for every field.
    void check_field(int ordinal) const
    {
        if (!m_database->is_open() || static_cast<unsigned>(ordinal) >= static_cast<unsigned>(m_field_count)) [[unlikely]]
            check_field_again(ordinal);
    }
    void check_open() const
    {
        if (!m_database->is_open()) [[unlikely]]
            refuse_closed();
    }
    // check_field() where its quick test fails: throws, or reads the field
    // count for the first time.
    [[gnu::cold]] void check_field_again(int ordinal) const;
    [[noreturn, gnu::cold]] void refuse_closed() const;
    [[noreturn]] void refuse_write(const char* operation) const;

    std::shared_ptr<Database> m_database;
    bool m_no_match { false };
    // The texts do_text_view() keeps, one a field.
    mutable std::vector<std::string> m_viewed;
    // The field count, read once (0 until then): a record set's fields never
    // change.
    mutable int m_field_count { 0 };
};

}
