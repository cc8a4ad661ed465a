/*
 * Rebuilds a chooser's list from a recordset of names.
 */
#include "roster/ChooserReturn.h"

#include "shell/ListWalk.h"

namespace pk {

void refill_list(ui::ComboBox& list, db::Recordset& names, std::string_view left_out)
{
    // Without this, each refill would append duplicates.
    list.clear();
    add_every_name(names, list, left_out);
}

}
