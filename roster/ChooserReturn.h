#pragma once

// Handing control back from the roster window and its tools to the chooser
// that opened the roster: its list refilled from a name list (the chooser
// made usable again by shell/ChooserLock.h).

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

}
