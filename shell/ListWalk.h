#pragma once

// The walk that fills a chooser's sorted list from a name list: the tool
// panel's fill of the chooser, the team chooser's list on a load, the
// chooser's list read again after a deletion, and the lists refilled when a
// roster hands control back.

#include <string_view>

namespace db {
class Recordset;
}

namespace ui {
class ComboBox;
}

namespace pk {

// Whether a row without a name (a NULL reads empty) is listed.
enum class EmptyNames {
    Listed,  // the refills: every name as it stands
    LeftOut, // the tool panel's fill
};

// Adds field 0 of every row of `names`, from its first row to its last, to
// `box`, which sorts them: each name as it stands, but the rows that read
// `left_out` when that is not empty, and the empty ones as `empty` says. Every
// row is visited once, listed or left out. Returns the number of rows walked.
// Throws db::Error; `box` then holds the names walked so far.
int add_every_name(db::Recordset& names, ui::ComboBox& box, std::string_view left_out = {},
    EmptyNames empty = EmptyNames::Listed);

}
