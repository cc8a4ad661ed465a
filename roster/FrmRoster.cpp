#include "roster/FrmRoster.h"

#include "data/Texts.h"
#include "data/modData.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ImageList.h"
#include "resources/Pictures.h"
#include "roster/ChooserReturn.h"
#include "roster/FrmTools.h"
#include "roster/RosterFills.h"
#include "shell/Failures.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"
#include "shell/FrmSide.h"
#include "shell/FrmTeamRoster.h"
#include "shell/PanelLook.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

namespace pk {

namespace {

const ui::Font kTitleFont { "MS Sans Serif", 9.75, true };
const ui::Font kBoldFont { "Arial", 8.25, true };
const ui::Font kSmallFont { "Arial", 6.75, false };
const ui::Font kSmallBoldFont { "Arial", 6.75, true };

// The grid's column widths, in column order; columns 2 to 15 are centred.
constexpr int kColumnWidths[16] { 265, 1400, 405, 405, 405, 360, 300, 235, 235, 220, 235, 235, 320, 250, 280, 250 };
constexpr int kFirstCentredColumn = 2;
constexpr int kCentred = 2;
// Thirteen whole rows fit in the grid's height.
constexpr int kGridRowHeight = 190;

// The rate columns, after whose header the grid comes back whatever the
// button.
constexpr int kLastRateColumn = 5;

// What the window's activation writes, by mode.
enum class Title {
    Unchanged,     // LISTLEAGUE writes it
    TeamAndLeague, // the coach team, " - ", the league
    Player,
};

struct Activation {
    std::int16_t mode;
    Title title;
    const char* totals_caption;
    const char* name_caption;
};

constexpr Activation kActivations[] {
    { 1, Title::Unchanged, "Team Totals", "Player 's Name" },
    { 2, Title::TeamAndLeague, "Team Totals", "Player 's Name" },
    { 3, Title::Player, "Career Totals", "League's Name" },
};

// ButtonFace pictures of the main window's picture list.
constexpr int kRosterFace = 37;
constexpr int kRosterHoverFace = 38;
constexpr int kDoneFace = 39;
constexpr int kDoneHoverFace = 40;

// The grid column that holds the names the popup acts on.
constexpr int kNameColumn = 1;

// Where the Roster button puts the roster tools.
constexpr ui::Point kToolsPlace { 3100, 465 };

// The grid's height in its box while it is shown.
constexpr int kGridHeight = 2520;

// The H header, and where it stands while the update row counts singles.
constexpr int kHitsHeaderLeft = 3780;

constexpr const char* kHitsMessage = "Hits can not exceed at-bats";

}

FrmRoster& frmRoster()
{
    return forms::get<FrmRoster>();
}

FrmRoster::FrmRoster()
    : ui::Form("frmRoster", Style::Panel, &frmBrevolt())
{
    set_visible(false);
    set_bounds(0, 0, 6060, 3615);
    set_back_colour(ui::colour::DarkGreen);

    lay_out_title();
    lay_out_buttons();
    lay_out_headers();
    lay_out_update_row();
    lay_out_grid_area();
    lay_out_totals();
    form_load();

    on_activate = [this] { form_activate(); };
    for (std::size_t i = 0; i < kStatisticHeaders.size(); ++i) {
        m_headers[i]->on_mouse_down = [this, i](const ui::MouseEvent&) { header_mouse_down(i); };
        m_headers[i]->on_mouse_up = [this, i](const ui::MouseEvent& mouse) { header_mouse_up(i, mouse.button); };
    }
    wire_buttons();
    wire_update_row();
}

// The popup over a name, the faces the pointer changes and the clicks of the
// Roster and Done buttons. Every control not named here leaves the faces as
// they are.
void FrmRoster::wire_buttons()
{
    grdRoster.on_mouse_up = [this](const ui::MouseEvent&) { grid_mouse_up(); };

    const auto moves = [](std::initializer_list<ui::Control*> controls, const std::function<void()>& action) {
        for (ui::Control* control : controls)
            control->on_mouse_move = [action](const ui::MouseEvent&) { action(); };
    };
    moves({ &picTools, &lblTools }, [this] { over_roster_button(); });
    moves({ &picDone, &lblDone }, [this] { over_done_button(); });
    moves({ &lblRBI, &lblSO, &lblBB, &lblSB }, [this] { over_done_headers(); });
    moves({ &grdRoster, &lblHeader, &lblHelp, this }, [this] { over_neutral(); });
    moves({ &picHeader }, [this] { over_title(); });

    picTools.on_click = [this] { picTools_click(); };
    lblTools.on_click = [this] { picTools_click(); };
    picDone.on_click = [this] { picDone_click(); };
    lblDone.on_click = [this] { lblDone_click(); };
}

void FrmRoster::wire_update_row()
{
    for (std::size_t i = 0; i < kUpdateCounters.size(); ++i) {
        m_counters[i]->on_mouse_up = [this, i](const ui::MouseEvent& mouse) { counter_mouse_up(i, mouse.button, mouse.shift); };
    }
    btnCancel.on_mouse_down = [this](const ui::MouseEvent&) { btnCancel_mouse_down(); };
    btnCancel.on_click = [this] { btnCancel_click(); };
    btnYes.on_click = [this] { btnYes_click(); };
    btnNo.on_click = [this] { btnNo_click(); };
}

void FrmRoster::lay_out_title()
{
    picHeader.set_dock(ui::Dock::Top);
    picHeader.set_bounds(0, 0, 6060, 165);
    picHeader.set_border_style(ui::BorderStyle::None);
    picHeader.set_back_colour(ui::colour::SystemWindow);
    lblHeader.set_bounds(0, -30, 4560, 240);
    set_text_look(lblHeader, kTitleFont, ui::colour::DarkGreen);
    lblHeader.set_auto_size(true);

    Image1.set_bounds(30, 180, 480, 480);
    Image1.set_picture(pictures::panel_icon("icon_roster"));

    lblHelp.set_bounds(570, 195, 4125, 195);
    set_text_look(lblHelp, kSmallFont, ui::colour::White);
    lblHelp.set_caption("Select Player to update");
}

void FrmRoster::lay_out_buttons()
{
    const ui::ImageList& faces = frmBrevolt().imgListPearl;
    lay_out_picture_button(picTools, 510, 390, faces.picture(37), lblTools, 600, " Roster", CaptionSize::Fixed);
    lay_out_picture_button(picDone, 4740, 210, faces.picture(39), lblDone, 465, " Done", CaptionSize::Fixed);
}

void FrmRoster::lay_out_headers()
{
    for (std::size_t i = 0; i < kStatisticHeaders.size(); ++i) {
        const StatisticHeader& row = kStatisticHeaders[i];
        ui::Label& header = *m_headers[i];
        header.set_bounds(row.left, 420, row.width, row.header == "lblAVG" ? 225 : 195);
        header.set_alignment(ui::Alignment::Centre);
        set_text_look(header, kBoldFont, row.header == "lblAVG" ? ui::colour::LightYellow : ui::colour::White);
        header.set_caption(std::string(row.caption));
    }
}

void FrmRoster::lay_out_update_row()
{
    picUpdate.set_bounds(0, 630, 6075, 255);
    picUpdate.set_border_style(ui::BorderStyle::Single);
    picUpdate.set_back_colour(ui::colour::LightGrey);
    picUpdate.set_enabled(false);

    struct Caption {
        ui::Label& label;
        int left;
        int width;
        int height;
        bool bold;
        ui::Alignment alignment;
        const char* text;
    };
    const Caption captions[] {
        { lblNum, -30, 225, 165, true, ui::Alignment::Left, "#" },
        { lblUPlayer, 300, 1305, 225, false, ui::Alignment::Left, "Player name" },
        { lblTM, 1680, 345, 165, true, ui::Alignment::Left, "TEAM" },
        { lblUAVG, 2050, 435, 225, false, ui::Alignment::Centre, ".000" },
        { lblUSLG, 2475, 435, 225, false, ui::Alignment::Centre, ".000" },
        { lblUOBP, 2850, 435, 225, false, ui::Alignment::Centre, ".000" },
    };
    for (const Caption& c : captions) {
        c.label.set_bounds(c.left, 30, c.width, c.height);
        set_text_look(c.label, c.bold ? kSmallBoldFont : kSmallFont, ui::colour::Black);
        c.label.set_alignment(c.alignment);
        c.label.set_caption(c.text);
    }
    for (std::size_t i = 0; i < kUpdateCounters.size(); ++i) {
        const UpdateCounter& row = kUpdateCounters[i];
        ui::Label& counter = *m_counters[i];
        counter.set_bounds(row.left, 30, row.width, 225);
        set_text_look(counter, kSmallFont, ui::colour::Black);
        counter.set_alignment(ui::Alignment::Centre);
        counter.set_caption("0");
    }
    btnCancel.set_bounds(5820, 0, 240, 225);
    btnCancel.set_font(kSmallBoldFont);
    btnCancel.set_caption(">");
}

void FrmRoster::lay_out_grid_area()
{
    Picture1.set_bounds(15, 885, 6030, 2520);
    Picture1.set_border_style(ui::BorderStyle::None);
    Picture1.set_back_colour(ui::colour::SystemWindow);

    grdRoster.set_bounds(0, 0, 6045, 2520);
    grdRoster.set_cols(16);
    grdRoster.set_rows(13);
    grdRoster.set_row_height(kGridRowHeight);
    grdRoster.set_font(kSmallFont);
    grdRoster.set_fore_colour(ui::colour::DarkGreen);
    grdRoster.set_back_colour(ui::colour::White);

    picSure.set_bounds(2130, 810, 1845, 855);
    picSure.set_border_style(ui::BorderStyle::Single);
    picSure.set_back_colour(ui::colour::LightYellow);
    picSure.set_visible(false);
    lblSure.set_bounds(120, 90, 1575, 210);
    set_text_look(lblSure, kBoldFont, ui::colour::Black);
    lblSure.set_alignment(ui::Alignment::Centre);
    lblSure.set_caption("Is this correct?");
    btnYes.set_bounds(150, 360, 705, 345);
    btnYes.set_font(kBoldFont);
    btnYes.set_caption("Yes");
    btnNo.set_bounds(960, 360, 705, 345);
    btnNo.set_font(kBoldFont);
    btnNo.set_caption("No");
}

void FrmRoster::lay_out_totals()
{
    constexpr int kTop = 3420;
    constexpr int kHeight = 180;
    lblTotals.set_bounds(30, kTop, 600, kHeight);
    lblTTotals.set_bounds(1200, kTop, 765, kHeight);
    for (ui::Label* label : { &lblTotals, &lblTTotals }) {
        set_text_look(*label, kSmallFont, ui::colour::White);
        label->set_auto_size(true);
    }
    lblTotals.set_caption("0 Players");
    lblTTotals.set_caption("Team Totals");

    for (std::size_t i = 0; i < kStatisticHeaders.size(); ++i) {
        const StatisticHeader& row = kStatisticHeaders[i];
        ui::Label& total = *m_totals[i];
        total.set_bounds(row.total_left, kTop, row.total_width, kHeight);
        total.set_alignment(ui::Alignment::Centre);
        set_text_look(total, kSmallFont, row.total == "lblTAVG" ? ui::colour::LightYellow : ui::colour::White);
        total.set_caption(row.grid_column <= kLastRateColumn ? ".000" : "0");
    }
}

// The window's Load: the column widths, then the alignments of columns 2 to
// 15 (0 and 1 keep the grid's left alignment).
void FrmRoster::form_load()
{
    for (int col = 0; col < 16; ++col)
        grdRoster.set_col_width(col, kColumnWidths[col]);
    for (int colIndex = kFirstCentredColumn; colIndex < 16; ++colIndex)
        grdRoster.set_col_alignment(colIndex, kCentred);
}

// Every time the window becomes the active panel: the captions of the mode
// and the grid's normal text colour. The choosers show the window before
// they set the names of the new roster; the activation runs after their
// handler, so the title names the roster on view.
void FrmRoster::form_activate()
{
    m_rosterLit = 1;
    m_doneNormal = 1;
    for (const Activation& row : kActivations) {
        if (row.mode != gMode)
            continue;
        if (row.title == Title::TeamAndLeague)
            lblHeader.set_caption(upper_cased(gTeamName + " - " + gLeagueName));
        else if (row.title == Title::Player)
            lblHeader.set_caption(upper_cased(gPlayerName));
        lblTTotals.set_caption(row.totals_caption);
        lblUPlayer.set_caption(row.name_caption);
    }
    grdRoster.set_fore_colour(ui::colour::DarkGreen);
}

void FrmRoster::CLRWHITE()
{
    for (ui::Label* header : m_headers)
        header->set_fore_colour(ui::colour::White);
    grdRoster.hide();
    for (ui::Label* total : m_totals)
        total->set_fore_colour(ui::colour::White);
}

// The hourglass and the grid out of sight until the fill of the release has
// written every cell; the pressed header and its total light up.
void FrmRoster::header_mouse_down(std::size_t index)
{
    set_mouse_pointer(ui::MousePointer::Hourglass);
    CLRWHITE();
    m_headers[index]->set_fore_colour(ui::colour::LightYellow);
    m_totals[index]->set_fore_colour(ui::colour::LightYellow);
}

// Left orders best to worst, right worst to best, any other button only
// chooses the column. A fill that fails goes on to the caller with the grid
// shown again and the arrow back, so the roster never looks busy for good.
void FrmRoster::header_mouse_up(std::size_t index, int button)
{
    struct Order {
        int button;
        const char* direction;
        const char* words;
    };
    static constexpr Order kOrders[] {
        { ui::LeftButton, "DESC", ", best to worst..." },
        { ui::RightButton, "ASC", ", worst to best..." },
    };

    const StatisticHeader& row = kStatisticHeaders[index];
    gSortColumn = std::string(row.sort_column);
    for (const Order& order : kOrders) {
        if (order.button != button)
            continue;
        gSortOrder = order.direction;
        try {
            fill_roster_of_mode();
        } catch (...) {
            grdRoster.show();
            set_mouse_pointer(ui::MousePointer::Arrow);
            throw;
        }
        lblHelp.set_caption("Ordered by " + std::string(row.ordering_name) + order.words);
    }
    if (row.grid_column <= kLastRateColumn)
        grdRoster.show();
}

// ---- The popup over a name ----------------------------------------------

// Whatever the button: the cell the press made current names the roster
// entry the popup's actions work on, when it is a filled name cell.
void FrmRoster::grid_mouse_up()
{
    const std::string& text = grdRoster.text();
    if (text.empty() || grdRoster.col() != kNameColumn)
        return;
    const auto row = static_cast<std::size_t>(grdRoster.row());
    m_chosen.reset();
    if (row < m_lines.size())
        m_chosen = m_lines[row];
    FrmBrevolt& main = frmBrevolt();
    main.mnuMirtand.set_caption(text);
    popup_menu(main.mnuRoster);
}

void FrmRoster::clear_lines()
{
    m_lines.clear();
}

void FrmRoster::add_line(RosterLine line)
{
    m_lines.push_back(std::move(line));
}

void FrmRoster::set_visible(bool visible)
{
    // Update Player heads the singles "1B" until Yes or No.
    const bool updating = lblH.caption() == "1B";
    if (!visible && updating) {
        btnNo_click();
        picUpdate.set_enabled(false);
    }
    ui::Form::set_visible(visible);
}

// ---- Button faces ---------------------------------------------------------

void FrmRoster::set_faces(int roster_face, int done_face)
{
    const ui::ImageList& faces = frmBrevolt().imgListPearl;
    if (roster_face != 0)
        picTools.set_picture(faces.picture(roster_face));
    if (done_face != 0)
        picDone.set_picture(faces.picture(done_face));
}

void FrmRoster::over_roster_button()
{
    if (m_rosterLit == 0)
        set_faces(kRosterHoverFace, 0);
    m_rosterLit = 1;
}

void FrmRoster::over_done_button()
{
    if (m_doneNormal != 0)
        set_faces(0, kDoneHoverFace);
    m_doneNormal = 0;
}

void FrmRoster::over_done_headers()
{
    if (m_doneNormal != 1)
        set_faces(0, kDoneFace);
    m_doneNormal = 1;
}

// The grid, the title, the help line and the ground restore both faces only
// after the Roster button was visited; doneNormal stays as it was.
void FrmRoster::over_neutral()
{
    if (m_rosterLit == 1)
        set_faces(kRosterFace, kDoneFace);
    m_rosterLit = 0;
}

void FrmRoster::over_title()
{
    if (m_rosterLit == 1 || m_doneNormal != 1)
        set_faces(kRosterFace, kDoneFace);
    m_rosterLit = 0;
    m_doneNormal = 1;
}

// ---- Roster and Done --------------------------------------------------------

// The tools take over; their Exit, Add and Change enable the roster again.
void FrmRoster::picTools_click()
{
    FrmTools& tools = frmTools();
    tools.move(kToolsPlace.x, kToolsPlace.y);
    tools.show();
    set_enabled(false);
}

// Back to the chooser that opened the roster, which stayed visible and
// disabled meanwhile: league building and Player mode list the names afresh.
// The chooser is usable again even when its list cannot be read, so a file
// the engine refuses never leaves the user without a way on.
void FrmRoster::picDone_click()
{
    hide();
    switch (gMode) {
    case 1:
        enable_chooser(frmTeamRoster());
        OPENLEAGUETEAMS();
        refill_list(frmTeamRoster().cmbSelect, *rsLeagueTeams);
        break;
    case 2:
        enable_chooser(frmTeamRoster());
        break;
    case 3:
        enable_chooser(frmSide());
        OPENPLAYERS();
        refill_list(frmSide().cmbSelect, *rsPlayerNames, "xxx");
        break;
    default:
        break;
    }
}

// The same return without a refill: the chooser keeps its list and its text.
void FrmRoster::lblDone_click()
{
    hide();
    if (gMode == 1 || gMode == 2)
        enable_chooser(frmTeamRoster());
    else if (gMode == 3)
        enable_chooser(frmSide());
}

// ---- The update row -----------------------------------------------------------

void FrmRoster::counter_mouse_up(std::size_t index, int button, int shift)
{
    const CounterStep step = kUpdateCounters[index].step;
    if (step == CounterStep::Hit)
        step_hit(index, button, shift);
    else
        step_plain(index, button, shift);
    if (step != CounterStep::Plain)
        FIXUPPER();
}

void FrmRoster::set_count(std::size_t index, int value)
{
    m_counts[index] = static_cast<std::int16_t>(value);
    m_counters[index]->set_caption(std::to_string(value));
}

// Any value outside lowest to highest refuses the step with a beep. So 988
// goes up by ten to 998 and then by one to 999, while 989 cannot go up by
// ten.
struct CounterStepRule {
    int by;
    int lowest;
    int highest;
};

namespace {

constexpr CounterStepRule kUp1 { +1, 0, 998 };
constexpr CounterStepRule kUp10 { +10, 0, 988 };
constexpr CounterStepRule kDown1 { -1, 1, 999 };
constexpr CounterStepRule kDown10 { -10, 10, 999 };

// The plain counters' clicks; any other button or modifier does nothing.
struct PlainClick {
    int button;
    int shift;
    const CounterStepRule* step;
};

constexpr PlainClick kPlainClicks[] {
    { ui::LeftButton, 0, &kUp1 },
    { ui::RightButton, ui::ShiftMask, &kDown10 },
    { ui::RightButton, 0, &kDown1 },
    { ui::LeftButton, ui::ShiftMask, &kUp10 },
};

}

void FrmRoster::apply_step(std::size_t index, const CounterStepRule& step)
{
    const int value = m_counts[index];
    if (value < step.lowest || value > step.highest)
        ui::beep();
    else
        set_count(index, value + step.by);
}

void FrmRoster::step_plain(std::size_t index, int button, int shift)
{
    for (const PlainClick& click : kPlainClicks) {
        if (click.button == button && click.shift == shift) {
            apply_step(index, *click.step);
            return;
        }
    }
}

void FrmRoster::hits_exceed_at_bats()
{
    ui::beep();
    lblHelp.set_caption(kHitsMessage);
}

// The hits together never pass the at bats through these clicks; a click
// that would asks for fewer hits on the help line.
void FrmRoster::step_hit(std::size_t index, int button, int shift)
{
    const int hitTotal = m_counts[cnt1B] + m_counts[cnt2B] + m_counts[cnt3B] + m_counts[cntHR];
    const int at_bats = m_counts[cntAB];
    if (button == ui::RightButton && hitTotal == at_bats)
        apply_step(index, kDown1);
    else if (button == ui::LeftButton && shift == ui::ShiftMask) {
        if (hitTotal >= at_bats - 9)
            hits_exceed_at_bats();
        else
            apply_step(index, kUp10);
    } else if (button == ui::RightButton && shift == ui::ShiftMask)
        apply_step(index, kDown10);
    else if (shift != 0)
        return; // Shift with the middle button, or Ctrl or Alt held
    else if (hitTotal >= at_bats)
        hits_exceed_at_bats();
    else if (button == ui::LeftButton)
        apply_step(index, kUp1);
    else if (button == ui::RightButton)
        apply_step(index, kDown1);
}

// Each rate rounded to whole thousandths, a value halfway going to the even
// neighbour (62.5 gives 62, 187.5 gives 188), worked out exactly in integers.
// A rate past 32.767, which only at bats lowered far below the hits give, is
// shown with all its digits.
void FrmRoster::FIXUPPER()
{
    const int at_bats = m_counts[cntAB];
    if (at_bats == 0)
        return;
    const int hits = m_counts[cnt1B] + m_counts[cnt2B] + m_counts[cnt3B] + m_counts[cntHR];
    const int walks = m_counts[cntBB];
    const int bases = m_counts[cnt1B] + 2 * m_counts[cnt2B] + 3 * m_counts[cnt3B] + 4 * m_counts[cntHR];
    const auto rate = [](std::int64_t numerator, std::int64_t denominator) {
        const std::int64_t scaled = 1000 * numerator;
        std::int64_t thousandths = scaled / denominator;
        const std::int64_t twice_rest = 2 * (scaled % denominator);
        if (twice_rest > denominator || (twice_rest == denominator && thousandths % 2 != 0))
            ++thousandths;
        return thousandths;
    };
    lblUAVG.set_caption(format_thousandths(rate(hits, at_bats)));
    lblUOBP.set_caption(format_thousandths(rate(hits + walks, at_bats + walks)));
    lblUSLG.set_caption(format_thousandths(rate(bases, at_bats)));
}

// A mouse-down, whatever follows it, makes room for the confirmation box.
void FrmRoster::btnCancel_mouse_down()
{
    grdRoster.hide();
    grdRoster.set_height(0);
}

void FrmRoster::btnCancel_click()
{
    picUpdate.set_enabled(false);
    picSure.show();
}

// ---- Posting ----------------------------------------------------------------------

namespace {

// What Yes works on in each mode: the table, the variable that takes the
// chosen name and the fill that shows the result.
struct Posting {
    std::int16_t mode;
    const char* table;
    std::string* chosen;
    void (*fill)();
};

const Posting kPostings[] {
    { 1, "BREVOLT", &gPlayerName, &LISTLEAGUE },
    { 2, "COACH", &gPlayerName, &LISTCOACH },
    { 3, "PLAYER", &gLeagueName, &LISTPLAYER },
};

bool fits_16_bits(std::int64_t value)
{
    return value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
}

}

// The batch goes into the record of the chosen line and into no other,
// whatever names other records share with it; the roster comes back
// refilled, ordered by AVG in the direction last chosen, and the window
// idle. When that record is gone (another program removed it) nothing is
// written and the help line says so.
void FrmRoster::btnYes_click()
{
    const Posting* posting = nullptr;
    for (const Posting& row : kPostings) {
        if (row.mode == gMode)
            posting = &row;
    }
    if (!posting)
        return;

    gTableName = posting->table;
    OPENTABLE();
    lblH.set_left(kHitsHeaderLeft);
    lblH.set_caption("H");
    *posting->chosen = frmBrevolt().mnuMirtand.caption();
    const RosterLine* line = chosen_line();
    bool posted = false;
    if (line && find_line_record(*rsTable, *line)) {
        rsTable->edit();
        posted = FLLROSTER();
    } else {
        refuse_posting("That entry is no longer in the file: nothing was posted");
    }
    gSortColumn = "AVG";
    try {
        posting->fill();
    } catch (const std::exception& e) {
        if (!posted)
            throw;
        report_refill_failure(lblHelp, "The batch was posted.", e);
    }
    SHOGRID();
    grdRoster.set_height(kGridHeight);
    RESETNUM();
}

void FrmRoster::refuse_posting(const char* reason)
{
    ui::beep();
    lblHelp.set_caption(reason);
    to_idle_look();
}

// Every sum and rate is worked out and checked before the first field is
// written, so a refused batch leaves the record as it was.
bool FrmRoster::FLLROSTER()
{
    db::Recordset& record = *rsTable;
    std::array<std::int64_t, 10> counts {};
    for (std::size_t i = 0; i < kUpdateCounters.size(); ++i)
        counts[i] = record.integer(kUpdateCounters[i].field) + m_counts[i];
    // HITS counts every hit: the singles of 1B and the three extra-base hits.
    counts[cnt1B] += m_counts[cnt2B] + m_counts[cnt3B] + m_counts[cntHR];
    for (std::int64_t count : counts) {
        if (!fits_16_bits(count)) {
            refuse_posting("A total would pass 32767: nothing was posted");
            return false;
        }
    }

    // A rate is the whole thousandths of the exact quotient, the fraction
    // dropped. Without at bats the stored rates stay; only the negative
    // counts of a broken file leave OBP without a denominator.
    struct Rate {
        int field;
        std::int64_t numerator;
        std::int64_t denominator;
    };
    std::vector<Rate> rates;
    const std::int64_t at_bats = counts[cntAB];
    if (at_bats != 0) {
        const std::int64_t hits = counts[cnt1B];
        const std::int64_t doubles = counts[cnt2B];
        const std::int64_t triples = counts[cnt3B];
        const std::int64_t homers = counts[cntHR];
        const std::int64_t walks = counts[cntBB];
        const std::int64_t singles = hits - (doubles + triples + homers);
        const std::int64_t bases = singles + 2 * doubles + 3 * triples + 4 * homers;
        rates.push_back({ field::AVG, hits, at_bats });
        if (at_bats + walks != 0)
            rates.push_back({ field::OBP, hits + walks, at_bats + walks });
        rates.push_back({ field::SLG, bases, at_bats });
    }
    for (const Rate& rate : rates) {
        if (!fits_16_bits(whole_thousandths(rate.numerator, rate.denominator))) {
            refuse_posting("A rate would pass 32.767: nothing was posted");
            return false;
        }
    }

    for (std::size_t i = 0; i < kUpdateCounters.size(); ++i)
        record.set_integer(kUpdateCounters[i].field, static_cast<std::int16_t>(counts[i]));
    for (const Rate& rate : rates)
        record.set_integer(rate.field, static_cast<std::int16_t>(whole_thousandths(rate.numerator, rate.denominator)));
    record.update();
    clear_refusal(lblHelp);
    gRow = 1;
    to_idle_look();
    return true;
}

void FrmRoster::to_idle_look()
{
    grdRoster.set_fore_colour(ui::colour::DarkGreen);
    grdRoster.set_enabled(true);
    picSure.hide();
    picUpdate.set_back_colour(ui::colour::LightGrey);
    picUpdate.set_enabled(false);
    lblUPlayer.set_caption("Player Name");
    for (std::size_t i = 0; i < kUpdateCounters.size(); ++i)
        set_count(i, 0);
    for (ui::Label* rate : { &lblUAVG, &lblUSLG, &lblUOBP })
        rate->set_caption(".000");
}

void FrmRoster::SHOGRID()
{
    grdRoster.move(0, 0);
    grdRoster.show();
}

void FrmRoster::RESETNUM()
{
    m_counts.fill(0);
}

// The batch is dropped: nothing is read or written, and the row keeps the
// texts that were entered on its grey ground.
void FrmRoster::btnNo_click()
{
    lblH.set_left(kHitsHeaderLeft);
    lblH.set_caption("H");
    picUpdate.set_back_colour(ui::colour::LightGrey);
    set_enabled(true);
    picSure.hide();
    grdRoster.set_height(kGridHeight);
    grdRoster.set_fore_colour(ui::colour::DarkGreen);
    grdRoster.show();
    grdRoster.set_enabled(true);
    RESETNUM();
}

}
