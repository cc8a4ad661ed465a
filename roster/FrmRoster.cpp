#include "roster/FrmRoster.h"

#include "data/Modes.h"
#include "data/Statistics.h"
#include "data/Texts.h"
#include "data/modData.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ScopeGuard.h"
#include "resources/Pictures.h"
#include "roster/RosterFills.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"
#include "shell/PanelLook.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

// The roster window: its controls and their layout, the captions its
// activation sets, the lines the fills remember, and the ordering by a
// statistic header. The popup, the buttons, the update row, the posting and
// Remove Player each have a file of their own beside this one.

namespace pk {

namespace {

// Thirteen whole rows fit in the grid's height.
constexpr int kGridRowHeight = 190;

// What the window's activation writes, by mode.
enum class Title {
    Unchanged,     // LISTLEAGUE writes it
    TeamAndLeague, // the coach team, " - ", the league
    Player,
};

struct Activation {
    Mode mode;
    Title title;
    const char* totals_caption;
    const char* name_caption;
};

constexpr Activation kActivations[] {
    { Mode::LeagueBuilding, Title::Unchanged, "Team Totals", "Player 's Name" },
    { Mode::Coach, Title::TeamAndLeague, "Team Totals", "Player 's Name" },
    { Mode::Player, Title::Player, "Career Totals", "League's Name" },
};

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
    for (std::size_t i = 0; i < kStatistics.size(); ++i) {
        m_headers[i]->on_mouse_down = [this, i](const ui::MouseEvent&) { header_mouse_down(i); };
        m_headers[i]->on_mouse_up = [this, i](const ui::MouseEvent& mouse) { header_mouse_up(i, mouse.button); };
    }
    wire_popup();
    wire_buttons();
    wire_update_row();
    wire_posting();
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
    lblHelp.set_caption(m_idleHelp);
}

void FrmRoster::lay_out_buttons()
{
    const ui::ImageList& faces = frmBrevolt().imgListPearl;
    lay_out_picture_button(picTools, 510, 390, faces.picture(37), lblTools, 600, " Roster", CaptionSize::Fixed);
    lay_out_picture_button(picDone, 4740, 210, faces.picture(39), lblDone, 465, " Done", CaptionSize::Fixed);
}

void FrmRoster::lay_out_headers()
{
    for (std::size_t i = 0; i < kStatistics.size(); ++i) {
        const RosterColumn& place = kRosterColumns[i];
        ui::Label& header = *m_headers[i];
        // AVG, the order of every load, is lit from the start.
        const bool lit = i == 0;
        header.set_bounds(place.left, 420, place.width, lit ? 225 : 195);
        header.set_alignment(ui::Alignment::Centre);
        set_text_look(header, kBoldFont, lit ? ui::colour::LightYellow : ui::colour::White);
        header.set_caption(std::string(kStatistics[i].header));
    }
}

void FrmRoster::lay_out_update_row()
{
    picUpdate.set_bounds(0, 630, 6075, 255);
    picUpdate.set_border_style(ui::BorderStyle::Single);
    picUpdate.set_back_colour(ui::colour::LightGrey);
    picUpdate.set_enabled(false);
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

    for (std::size_t i = 0; i < kStatistics.size(); ++i) {
        const RosterColumn& place = kRosterColumns[i];
        ui::Label& total = *m_totals[i];
        total.set_bounds(place.total_left, kTop, place.total_width, kHeight);
        total.set_alignment(ui::Alignment::Centre);
        set_text_look(total, kSmallFont, i == 0 ? ui::colour::LightYellow : ui::colour::White);
        total.set_caption(statistic_text(kStatistics[i].kind, 0));
    }
}

// The window's Load: the column widths, then the alignments of columns 2 to
// 15 (0 and 1 keep the grid's left alignment).
void FrmRoster::form_load()
{
    set_statistic_grid_columns(grdRoster);
}

// Every time the window becomes the active panel: the captions of the mode
// and the grid's normal text colour. The choosers show the window before
// they set the names of the new roster; the activation runs after their
// handler, so the title names the roster on view.
void FrmRoster::form_activate()
{
    m_rosterLit = 1;
    m_doneNormal = 1;
    if (m_left) {
        start_from_idle_texts();
        m_left = false;
    }
    if (const Activation* row = row_of_mode(kActivations)) {
        if (row->title == Title::TeamAndLeague)
            lblHeader.set_caption(upper_cased(gTeamName + " - " + gLeagueName));
        else if (row->title == Title::Player)
            lblHeader.set_caption(upper_cased(gPlayerName));
        lblTTotals.set_caption(row->totals_caption);
        update.lblUPlayer.set_caption(row->name_caption);
    }
    grdRoster.set_fore_colour(ui::colour::DarkGreen);
}

// Nothing of the roster left shows on the next: the update row's counters
// and rates read as at the start, and the help line drops any message about
// the last roster's entries, keeping only the order the headers chose.
void FrmRoster::start_from_idle_texts()
{
    update.show_start_texts();
    lblHelp.set_caption(m_idleHelp);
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

    const Statistic& statistic = kStatistics[index];
    gSortColumn = std::string(statistic.column());
    for (const Order& order : kOrders) {
        if (order.button != button)
            continue;
        gSortOrder = order.direction;
        {
            // The fill puts both back itself when it ends as it should.
            ui::ScopeGuard restore { [this] {
                grdRoster.show();
                set_mouse_pointer(ui::MousePointer::Arrow);
            } };
            fill_roster_of_mode();
            restore.dismiss();
        }
        m_idleHelp = "Ordered by " + std::string(statistic.roster_order) + order.words;
        lblHelp.set_caption(m_idleHelp);
    }
    if (statistic.kind == StatisticKind::Rate)
        grdRoster.show();
}

void FrmRoster::clear_lines()
{
    m_lines.clear();
}

void FrmRoster::add_line(RosterLine line)
{
    m_lines.push_back(line);
}

}
