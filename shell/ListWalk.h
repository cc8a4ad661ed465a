#pragma once

// The walk that fills a chooser's sorted list from a name list: the team
// chooser's list on a load, the chooser's list read again after a deletion,
// and the lists refilled when a roster hands control back.

#include <string_view>

namespace db {
class Recordset;
}

namespace ui {
class ComboBox;
}

namespace pk {

// Adds field 0 of every row of `names`, from its first row to its last, to
// `box`, which sorts them: each name as it stands, an empty one (a NULL reads
// empty) included, but the rows that read `left_out` when that is not empty.
// Returns the number of rows walked. Throws db::Error; `box` then holds the
// names walked so far.
int add_every_name(db::Recordset& names, ui::ComboBox& box, std::string_view left_out = {});

}
