#include "leaders/LeadersFill.h"

#include "data/Statistics.h"
#include "data/Texts.h"
#include "leaders/FrmAccolade.h"
#include "platform/db/Database.h"
#include "platform/db/OrderBy.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScopeGuard.h"
#include "shell/Forms.h"
#include "shell/PanelLook.h"

#include <algorithm>
#include <array>
#include <limits>

namespace pk {

namespace {

std::int16_t held_in_16_bits(int value)
{
    return static_cast<std::int16_t>(std::min(value, int { std::numeric_limits<std::int16_t>::max() }));
}

// The current row of rsAccolade written as grid row `row` (1-based), its
// texts as the grid keeps them: entry_number_text, the player, the team's
// abbreviation, FormatRate of the three rates and the counts' decimal texts.
// `cells` is kept from row to row so that its room is made once; every row
// writes all of it.
using RowCells = std::array<ui::CellValue, kStatisticGridColumns>;

void write_row(ui::Grid& grid, const db::Recordset& rs, int row, RowCells& cells)
{
    cells[0] = ui::CellValue::number(row, ui::NumberForm::TwoDigits);
    cells[1] = rs.text_view(field::PLAYERNAME);
    gTeamAbbrev = team_abbreviation(rs.text_view(field::TEAMNAME));
    cells[2] = gTeamAbbrev;
    for (gCol = 3; gCol < 16; ++gCol)
        cells[gCol] = ui::CellValue::number(rs.integer(gCol), gCol <= 5 ? ui::NumberForm::Thousandths : ui::NumberForm::Plain);
    grid.set_row_cells(row - 1, cells);
}

}

FillQuery accolade_query()
{
    FillQuery query;
    query.sql = "SELECT * FROM BREVOLT WHERE CAST(LEAGUENAME AS TEXT) = ? AND CAST(PLAYERNAME AS TEXT) <> '" + std::string(kPlaceholder) + "'";
    query.params.emplace_back(gLeagueName);
    for (const Statistic& statistic : kStatistics) {
        const db::AtLeast filter = db::shown_number_at_least(statistic.column(), *statistic.minimum, kStatisticColumns);
        query.sql += " AND " + filter.sql;
        query.params.emplace_back(filter.bound);
    }
    query.sql += " " + db::order_by_clause(gAccoladeSortColumn, gSortOrder, kStatisticColumns) + ";";
    return query;
}

std::string accolade_title(std::string_view league)
{
    return upper_cased("Accolade - " + std::string(league));
}

void CLRACCOLADE()
{
    clear_statistic_grid(frmAccolade().grdAccolade, kAccoladeRows);
}

void LISTACCOLADE()
{
    FrmAccolade& view = frmAccolade();
    // What the caller's handler changed (an ordering sentence) is on screen
    // while the query runs.
    view.refresh();
    view.lblHeader.set_caption(accolade_title(gLeagueName));

    const FillQuery query = accolade_query();
    gDb = open_database();
    // Walked once by the fill; its record count is then the players listed.
    rsAccolade = gDb->open_query(query.sql, query.params, db::Database::Walk::Once);

    ui::Grid& grid = view.grdAccolade;
    CLRACCOLADE();
    gRow = 1;
    grid.hide();
    // However the walk ends: a failing row never leaves the view without its
    // grid.
    const ui::ScopeGuard shown_at_end { [&grid] { grid.show(); } };

    // The row counter is wider than gRow: a league may list more players than
    // 16 bits count.
    int row = 1;
    db::Recordset& rs = *rsAccolade;
    RowCells cells;
    while (!rs.is_eof()) {
        if (row > kAccoladeRows)
            grid.set_rows(row);
        write_row(grid, rs, row, cells);
        ++row;
        gRow = held_in_16_bits(row);
        rs.move_next();
    }

    view.lblTools.set_caption(std::to_string(row - 1) + " Player's");
}

}
