#pragma once

// Handing control back from the roster window and its tools to the chooser
// that opened the roster: its list refilled from a name list, then its box,
// its two buttons and the chooser itself enabled.

#include "platform/ui/ComboBox.h"

#include <string_view>

namespace db {
class Recordset;
}

namespace pk {

// Empties `list`, then adds field 0 of every row of `names` from its first to
// its last by add_every_name, leaving out the rows that read `left_out` (the
// placeholder "xxx"); an empty `left_out` leaves out nothing. Throws db::Error.
void refill_list(ui::ComboBox& list, db::Recordset& names, std::string_view left_out = {});

// The chooser, its box cmbSelect and its buttons btnStar and btnCancel made
// usable again; neither its list nor its text is touched.
template<typename Chooser>
void enable_chooser(Chooser& chooser)
{
    chooser.btnStar.set_enabled(true);
    chooser.btnCancel.set_enabled(true);
    chooser.cmbSelect.set_enabled(true);
    chooser.set_enabled(true);
}

}
