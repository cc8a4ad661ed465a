/*
 * Fills a combo box from a recordset and counts the rows it walks, not the entries it adds.
 */
#include "shell/ListWalk.h"

#include "platform/db/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListView.h"

#include <string>
#include <utility>

namespace pk {

int add_every_name(db::Recordset& names, ui::ComboBox& box, std::string_view left_out, EmptyNames empty)
{
    names.move_first();
    ui::SortedFill entries(box);
    int walked = 0;
    for (; !names.is_eof(); names.move_next()) {
        std::string name = names.text(0);
        // An empty name is judged by `empty` alone, never by `left_out`.
        const bool listed = name.empty() ? empty == EmptyNames::Listed : left_out.empty() || name != left_out;
        if (listed)
            entries.add(std::move(name));
        ++walked;
    }
    return walked;
}

}
