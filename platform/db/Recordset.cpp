/*
 * Puts shared checks in front of the virtual do_ methods. Most public calls first test that the
 * database is open, or that the ordinal is in range as well, and then pass on to the kind of
 * record set behind them. The default reads build on one another, from do_text up to views and
 * 64-bit numbers, so a kind need supply only the basic ones. The default writes all throw, which
 * is what makes a kind read-only unless it overrides them.
 */
#include "platform/db/Recordset.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/detail/Field.h"

#include <algorithm>
#include <cctype>

namespace db {

Recordset::Recordset(std::shared_ptr<Database> database)
    : m_database(std::move(database))
{
}

Recordset::~Recordset() = default;

namespace {

[[noreturn]] void refuse_ordinal(int ordinal)
{
    throw Error::misuse("field " + std::to_string(ordinal) + " is out of range");
}

}

void Recordset::refuse_closed() const
{
    throw Error::misuse("the database " + m_database->path() + " is closed");
}

// Reached when the inline test fails. The cached count starts at 0, so the first field read lands
// here, fills it and passes; later reads of valid ordinals stay on the quick path. An ordinal of
// -1 turns into a huge unsigned number there, so it also lands here and is refused.
void Recordset::check_field_again(int ordinal) const
{
    check_open();
    if (m_field_count == 0)
        m_field_count = do_field_count();
    if (ordinal < 0 || ordinal >= m_field_count)
        refuse_ordinal(ordinal);
}

void Recordset::refuse_write(const char* operation) const
{
    throw Error::misuse(std::string(operation) + " needs a record set over a whole table");
}

void Recordset::move_first()
{
    check_open();
    do_move_first();
}

void Recordset::move_next()
{
    check_open();
    // Refused here, so do_move_next can count on not being called at the end.
    if (do_is_eof())
        throw Error::misuse("no current record: the record set is at its end");
    do_move_next();
}

int Recordset::record_count()
{
    check_open();
    return do_record_count();
}

int Recordset::field_count() const
{
    return do_field_count();
}

int Recordset::ordinal_of(std::string_view name) const
{
    auto same = [](std::string_view a, std::string_view b) {
        // Comparing both ranges to their ends makes lengths count, so "KEY" does not match
        // "LINEKEY". The unsigned char parameters keep toupper defined for bytes above 127. With
        // duplicate names the lowest ordinal wins.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
            [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
    };
    for (int ordinal = 0; ordinal < do_field_count(); ++ordinal) {
        if (same(do_field_name(ordinal), name))
            return ordinal;
    }
    throw Error::misuse("the record set has no field " + std::string(name));
}

std::string Recordset::text(int ordinal) const
{
    check_field(ordinal);
    return do_text(ordinal);
}

void Recordset::read_text(int ordinal, std::string& into) const
{
    check_field(ordinal);
    do_read_text(ordinal, into);
}

void Recordset::do_read_text(int ordinal, std::string& into) const
{
    into = do_text(ordinal);
}

bool Recordset::check_run(int first, std::size_t count) const
{
    // Answered before the range checks, because an empty run starting at 0 would give a last
    // ordinal of -1.
    if (count == 0)
        return false;
    check_field(first);
    // The fields are contiguous, so checking both ends covers those between: first 3 and count 13
    // check 3 and 15.
    check_field(first + static_cast<int>(count) - 1);
    return true;
}

void Recordset::read_text_views(int first, std::span<std::string_view> into) const
{
    if (check_run(first, into.size()))
        do_read_text_views(first, into);
}

void Recordset::do_read_text_views(int first, std::span<std::string_view> into) const
{
    for (std::size_t i = 0; i < into.size(); ++i)
        into[i] = do_text_view(first + static_cast<int>(i));
}

std::string_view Recordset::do_text_view(int ordinal) const
{
    // Made once for every field, so that a view of one field outlives the
    // reading of another.
    if (m_viewed.empty())
        m_viewed.resize(static_cast<std::size_t>(do_field_count()));
    // A short text can sit inside the string object itself, so growing the vector later could move
    // it and leave earlier views dangling.
    std::string& text = m_viewed[static_cast<std::size_t>(ordinal)];
    do_read_text(ordinal, text);
    return text;
}

void Recordset::read_integers(int first, std::span<std::int16_t> into) const
{
    if (check_run(first, into.size()))
        do_read_integers(first, into);
}

void Recordset::do_read_integers(int first, std::span<std::int16_t> into) const
{
    for (std::size_t i = 0; i < into.size(); ++i)
        into[i] = do_integer(first + static_cast<int>(i));
}

// Goes through the text because do_integer holds values within 16 bits: a row key of 70000 would
// come back as 32767.
std::int64_t Recordset::do_integer64(int ordinal) const
{
    // Every kind reads a whole number as its exact decimal text.
    return detail::integer_from_text(do_text(ordinal));
}

void Recordset::find_first(const std::string& criteria, const Params& params)
{
    check_open();
    do_find_first(criteria, params);
}

void Recordset::edit()
{
    check_open();
    do_edit();
}

void Recordset::add_new()
{
    check_open();
    do_add_new();
}

void Recordset::set_text(int ordinal, const std::string& value)
{
    check_field(ordinal);
    do_set_text(ordinal, value);
}

void Recordset::set_integer(int ordinal, std::int16_t value)
{
    check_field(ordinal);
    do_set_integer(ordinal, value);
}

void Recordset::update()
{
    check_open();
    do_update();
}

void Recordset::remove()
{
    check_open();
    do_remove();
}

int Recordset::remove_all_equal(const FieldValues& fields)
{
    check_open();
    // Every ordinal is checked before the removal starts, so a bad one throws with no row touched.
    for (const auto& [ordinal, value] : fields)
        check_field(ordinal);
    return do_remove_all_equal(fields);
}

int Recordset::remove_all_equal(int ordinal, const std::string& name)
{
    return remove_all_equal(FieldValues { { ordinal, name } });
}

void Recordset::do_find_first(const std::string&, const Params&) { refuse_write("find_first"); }
void Recordset::do_edit() { refuse_write("edit"); }
void Recordset::do_add_new() { refuse_write("add_new"); }
void Recordset::do_set_text(int, const std::string&) { refuse_write("set_text"); }
void Recordset::do_set_integer(int, std::int16_t) { refuse_write("set_integer"); }
void Recordset::do_update() { refuse_write("update"); }
void Recordset::do_remove() { refuse_write("remove"); }
// Needs no return value, since refuse_write never returns.
int Recordset::do_remove_all_equal(const FieldValues&) { refuse_write("remove_all_equal"); }

}
