#include "roster/RosterFills.h"

#include "data/Modes.h"
#include "data/Statistics.h"
#include "data/Texts.h"
#include "data/modData.h"
#include "platform/db/OrderBy.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ScopeGuard.h"
#include "roster/FrmRoster.h"
#include "shell/Forms.h"
#include "shell/FrmSide.h"
#include "shell/PanelLook.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace pk {

namespace {

// The rows the roster grid holds at least.
constexpr int kRosterRows = 13;
// A fill grows the grid this many rows ahead of its walk, not a row at a
// time, and cuts it back to the entries' rows at the end.
constexpr int kGrowthRows = 4096;

// The statistics record's ordinals that the fills read.
constexpr int kFirstRate = field::AVG;  // AVG, SLG, OBP
constexpr int kFirstCount = field::AB; // AB ... SB
constexpr int kLastCount = field::SB;
constexpr int kCountCount = kLastCount - kFirstCount + 1;

// Offsets of the counts within the ten totals.
constexpr int kAB = 0;
constexpr int kHits = 2;
constexpr int kDouble = 3;
constexpr int kTriple = 4;
constexpr int kHomeRun = 5;
constexpr int kBB = 8;

// What sets the three fills apart.
struct RosterFill {
    // The query up to its ORDER BY, one `?` for each of `names`. It selects
    // the row's key as kLineKey, so that every line remembers the record it
    // shows.
    const char* query;
    std::array<const std::string*, 2> names;
    // A row is shown when this name field equals `shown_value` (and it is
    // no placeholder).
    int shown_field;
    const std::string* shown_value;
    // The field shown in grid column 1.
    int name_field;
    const char* count_word;
};

// gRow is 16-bit: a roster past its range (only a file built for it holds
// one) keeps counting in the fill and leaves gRow at its largest value.
void set_gRow(int next_row)
{
    gRow = static_cast<std::int16_t>(std::min(next_row, int { std::numeric_limits<std::int16_t>::max() }));
}

// The ten running totals of one fill, wide enough for any roster.
class Totals {
public:
    void add(int offset, std::int16_t value) { m_values[offset] += value; }

    // Writes the ten count labels, in the order AB ... SB.
    void show_counts(FrmRoster& roster) const
    {
        for (int i = 0; i < kCountCount; ++i)
            roster.total(kFirstCountStatistic + i).set_number_caption(m_values[i]);
    }

    // The team rates, cut to whole thousandths; none is left as an earlier
    // fill wrote it. Without hits AVG and SLG read ".000" and OBP is that of
    // the walks, as a posting works out a player's; without at bats, as a
    // posting works out none, all three read ".000".
    void show_rates(FrmRoster& roster) const
    {
        const std::int64_t ab = m_values[kAB];
        const std::int64_t hits = m_values[kHits];
        const std::int64_t bb = m_values[kBB];
        if (ab == 0 || hits <= 0) {
            roster.lblTAVG.set_caption(FormatRate(0));
            const bool walks = ab > 0 && hits == 0 && bb > 0;
            roster.lblTOBP.set_caption(walks ? format_thousandths(whole_thousandths(bb, ab + bb)) : FormatRate(0));
            roster.lblTSLG.set_caption(FormatRate(0));
            return;
        }
        roster.lblTAVG.set_caption(format_thousandths(whole_thousandths(hits, ab)));
        // Only negative counts of a broken file make this 0.
        if (ab + bb != 0)
            roster.lblTOBP.set_caption(format_thousandths(whole_thousandths(hits + bb, ab + bb)));
        const std::int64_t bases = hits + m_values[kDouble] + 2 * m_values[kTriple] + 3 * m_values[kHomeRun];
        roster.lblTSLG.set_caption(team_slg_text(bases, ab));
    }

private:
    std::array<std::int64_t, kCountCount> m_values {};
};

// Steps 3 to 7 of a fill, from clearing the grid on, over the opened rows.
// The count labels start at 0 and are written after each entry, so however
// the walk ends they show the totals of the entries completed.
void fill_roster(db::Recordset& rows, const RosterFill& fill, FrmRoster& roster)
{
    ui::Grid& grid = roster.grdRoster;
    CLRROSTER();
    int row = 1;
    set_gRow(row);
    Totals totals;
    totals.show_counts(roster);
    const int key_field = rows.ordinal_of(kLineKey);

    // The row's texts (views while the walk stands on it), numbers and
    // cells; the numbers and cells kept from row to row so that their room
    // is made once, and every row writes all of them.
    LineTexts texts;
    std::array<std::int16_t, kFirstCount - kFirstRate + kCountCount> numbers {};
    std::array<ui::CellValue, kStatisticGridColumns> cells;
    std::string abbreviated_team;
    {
        // However the walk ends, the grid it grew ahead of it is cut back
        // to the entries' rows.
        const ui::ScopeGuard fit_grid { [&] {
            const int entries = std::max(kRosterRows, row - 1);
            if (grid.rows() > entries)
                grid.set_rows(entries);
        } };
        for (; !rows.is_eof(); rows.move_next()) {
            // The tested name first; the rest of the row only when it is
            // shown.
            auto& names = texts.names;
            if (rows.text_view(fill.shown_field) != *fill.shown_value)
                continue;
            rows.read_text_views(field::LEAGUENAME, names);
            if (names[field::PLAYERNAME] == kPlaceholder)
                continue;
            if (grid.rows() < row)
                grid.set_rows(row - 1 + kGrowthRows);
            const int grid_row = row - 1;

            // The row's texts as the grid keeps them: entry_number_text,
            // FormatRate and the counts' decimal texts.
            cells[0] = ui::CellValue::number(row, ui::NumberForm::TwoDigits);
            cells[1] = names[fill.name_field];
            // A team roster's rows are all of one team: its abbreviation is
            // worked out again only when the team changes.
            if (names[field::TEAMNAME] != abbreviated_team || grid_row == 0) {
                abbreviated_team.assign(names[field::TEAMNAME]);
                gTeamAbbrev = team_abbreviation(abbreviated_team);
            }
            cells[2] = gTeamAbbrev;
            rows.read_integers(kFirstRate, numbers);
            for (gCol = kFirstRate; gCol < kFirstCount; ++gCol) {
                const std::int16_t rate = numbers[static_cast<std::size_t>(gCol - kFirstRate)];
                if (rate >= 1000)
                    gRateTmp = rate;
                cells[gCol] = ui::CellValue::number(rate, ui::NumberForm::Thousandths);
            }
            for (gCol = kFirstCount; gCol <= kLastCount; ++gCol)
                cells[gCol] = ui::CellValue::number(numbers[static_cast<std::size_t>(gCol - kFirstRate)]);
            gCol = kLastCount;
            grid.set_row_cells(grid_row, cells);
            rows.read_text_views(field::ADDRESS, texts.details);
            for (int i = 0; i < kCountCount; ++i)
                totals.add(i, numbers[static_cast<std::size_t>(kFirstCount - kFirstRate + i)]);

            roster.add_line(line_of(rows.integer64(key_field), texts, numbers));
            ++row;
            set_gRow(row);
            totals.show_counts(roster);
        }
    }

    totals.show_rates(roster);
    roster.lblTotals.set_caption(std::to_string(row - 1) + fill.count_word);
    grid.show();
    roster.set_mouse_pointer(ui::MousePointer::Arrow);
}

// A name column is compared as the program reads it, the decimal text of a
// number and the bytes of a blob that another tool stored there included;
// the cast keeps the column's own collation.
const RosterFill kLeagueFill { "SELECT *, rowid AS LINEKEY FROM BREVOLT WHERE CAST(TEAMNAME AS TEXT) = ?", { &gTeamName, nullptr },
    field::TEAMNAME, &gTeamName, field::PLAYERNAME, " Player's" };
const RosterFill kCoachFill { "SELECT *, rowid AS LINEKEY FROM COACH WHERE CAST(TEAMNAME AS TEXT) = ? AND CAST(LEAGUENAME AS TEXT) = ?",
    { &gTeamName, &gLeagueName }, field::LEAGUENAME, &gLeagueName, field::PLAYERNAME, " Player's" };
const RosterFill kPlayerFill { "SELECT *, rowid AS LINEKEY FROM PLAYER", { nullptr, nullptr }, field::PLAYERNAME,
    &gPlayerName, field::LEAGUENAME, " League's" };

FillQuery query_of(const RosterFill& fill)
{
    FillQuery query;
    query.sql = std::string(fill.query) + " " + db::order_by_clause(gSortColumn, gSortOrder, kStatisticColumns) + ";";
    for (const std::string* name : fill.names) {
        if (name)
            query.params.emplace_back(*name);
    }
    return query;
}

// Step 2: the file opened again into gDb and the mode's query on it, walked
// once from its first row to its end.
std::shared_ptr<db::Recordset> open_roster(const RosterFill& fill)
{
    const FillQuery query = query_of(fill);
    gDb = open_database();
    return gDb->open_query(query.sql, query.params, db::Database::Walk::Once);
}

}

// ---- 1. Team rates ---------------------------------------------------------

std::string team_slg_text(std::int64_t total_bases, std::int64_t at_bats)
{
    if (at_bats < 0) {
        total_bases = -total_bases;
        at_bats = -at_bats;
    }
    if (total_bases < at_bats)
        return format_thousandths(whole_thousandths(total_bases, at_bats));

    // The exact quotient's decimal digits, by long division, as far as five
    // characters reach; a quotient that ends sooner shows no trailing zero.
    // Four whole digits and a fraction keep the point as the fifth character.
    constexpr std::size_t kShown = 5;
    std::string text = std::to_string(total_bases / at_bats);
    std::int64_t remainder = total_bases % at_bats;
    if (remainder != 0 && text.size() < kShown) {
        text += '.';
        while (remainder != 0 && text.size() < kShown) {
            remainder *= 10;
            text += static_cast<char>('0' + remainder / at_bats);
            remainder %= at_bats;
        }
    }
    if (text.size() > kShown)
        text.resize(kShown);
    return text;
}

// ---- 2. The roster fills ---------------------------------------------------

void CLRROSTER()
{
    frmRoster().clear_lines();
    clear_statistic_grid(frmRoster().grdRoster, kRosterRows);
}

void LISTLEAGUE()
{
    FrmRoster& roster = frmRoster();
    roster.lblHeader.set_caption(upper_cased(gLeagueName + " - " + gTeamName));
    roster.refresh();

    const auto rows = open_roster(kLeagueFill);
    fill_roster(*rows, kLeagueFill, roster);
}

void LISTCOACH()
{
    const auto rows = open_roster(kCoachFill);
    fill_roster(*rows, kCoachFill, frmRoster());
}

void LISTPLAYER()
{
    const auto rows = open_roster(kPlayerFill);
    try {
        fill_roster(*rows, kPlayerFill, frmRoster());
    } catch (const std::exception&) {
        // What was written so far stays; the user picks again.
        ui::beep();
        ui::ComboBox& box = frmSide().cmbSelect;
        box.set_text("");
        if (box.is_shown() && box.is_effectively_enabled())
            box.set_focus();
    }
}

FillQuery roster_query(ModeFill fill)
{
    switch (fill) {
    case ModeFill::League:
        return query_of(kLeagueFill);
    case ModeFill::Coach:
        return query_of(kCoachFill);
    case ModeFill::Player:
        return query_of(kPlayerFill);
    default:
        return {};
    }
}

void fill_roster_of_mode()
{
    const ModeRow* mode = roster_mode_row();
    if (!mode)
        return;
    switch (mode->fill) {
    case ModeFill::League:
        LISTLEAGUE();
        break;
    case ModeFill::Coach:
        LISTCOACH();
        break;
    case ModeFill::Player:
        LISTPLAYER();
        break;
    case ModeFill::None:
        break;
    }
}

}
