/*
 * Rebuilds a chooser's list from a recordset, passing each kept name through a SortedFill.
 */
#include "roster/ChooserReturn.h"

#include "platform/db/Recordset.h"

#include <string>

namespace pk {

void refill_list(ui::ComboBox& list, db::Recordset& names, std::string_view left_out)
{
    list.clear();
    names.move_first();
    ui::SortedFill entries(list);
    for (; !names.is_eof(); names.move_next()) {
        std::string name = names.text(0);
        // With an empty left_out even blank names are added.
        if (left_out.empty() || name != left_out)
            entries.add(std::move(name));
    }
}

}
