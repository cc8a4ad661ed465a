#include "leaders/LeadersFill.h"

#include "data/Statistics.h"
#include "data/Texts.h"
#include "leaders/FrmAccolade.h"
#include "platform/db/Database.h"
#include "platform/db/OrderBy.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Grid.h"
#include "shell/Forms.h"
#include "shell/PanelLook.h"

#include <algorithm>
#include <limits>

namespace pk {

namespace {

// Shows the grid again however the walk ends, so a failing row never leaves
// the view without its grid.
class GridShownAtEnd {
public:
    explicit GridShownAtEnd(ui::Grid& grid)
        : m_grid { grid }
    {
    }
    ~GridShownAtEnd() { m_grid.show(); }
    GridShownAtEnd(const GridShownAtEnd&) = delete;
    GridShownAtEnd& operator=(const GridShownAtEnd&) = delete;

private:
    ui::Grid& m_grid;
};

std::int16_t held_in_16_bits(int value)
{
    return static_cast<std::int16_t>(std::min(value, int { std::numeric_limits<std::int16_t>::max() }));
}

// The text of cell gCol of the current row of rsAccolade, written as grid row
// `row` (1-based).
void write_cell(ui::Grid& grid, const db::Recordset& rs, int row)
{
    switch (gCol) {
    case 0:
        grid.set_text(entry_number_text(row));
        break;
    case 1:
        grid.set_text(rs.text(field::PLAYERNAME));
        break;
    case 2:
        gTeamAbbrev = team_abbreviation(rs.text(field::TEAMNAME));
        grid.set_text(gTeamAbbrev);
        break;
    case 3:
    case 4:
    case 5:
        grid.set_text(FormatRate(rs.integer(gCol)));
        break;
    default:
        grid.set_text(static_cast<long long>(rs.integer(gCol)));
        break;
    }
}

}

AccoladeQuery accolade_query()
{
    AccoladeQuery query;
    query.sql = "SELECT * FROM BREVOLT WHERE LEAGUENAME = ? AND PLAYERNAME <> '" + std::string(kPlaceholder) + "'";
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

    const AccoladeQuery query = accolade_query();
    gDb = open_database();
    // Walked once by the fill; its record count is then the players listed.
    rsAccolade = gDb->open_query(query.sql, query.params, db::Database::Walk::Once);

    ui::Grid& grid = view.grdAccolade;
    CLRACCOLADE();
    gRow = 1;
    grid.hide();
    const GridShownAtEnd shown_at_end { grid };

    // The row counter is wider than gRow: a league may list more players than
    // 16 bits count.
    int row = 1;
    db::Recordset& rs = *rsAccolade;
    while (!rs.is_eof()) {
        if (row > kAccoladeRows)
            grid.set_rows(row);
        grid.set_row(row - 1);
        for (gCol = 0; gCol < 16; ++gCol) {
            grid.set_col(gCol);
            write_cell(grid, rs, row);
        }
        ++row;
        gRow = held_in_16_bits(row);
        rs.move_next();
    }

    view.lblTools.set_caption(std::to_string(row - 1) + " Player's");
}

}
