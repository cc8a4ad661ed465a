#include "leaders/FrmAccolade.h"

#include "data/Statistics.h"
#include "data/modData.h"
#include "leaders/LeadersFill.h"
#include "platform/ui/ScopeGuard.h"
#include "resources/Pictures.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"
#include "shell/ChooserReturn.h"
#include "shell/PanelLook.h"

#include <array>
#include <string>
#include <string_view>

namespace pk {

namespace {

// Where each statistic header of kStatistics stands over its grid column,
// row for row, and whether the pointer over it gives the Done button back its
// normal face.
struct HeaderPlace {
    int left;
    int width;
    bool restores_done_face;
};

constexpr std::array<HeaderPlace, kStatistics.size()> kHeaderPlaces { {
    { 2085, 405, false },
    { 2475, 435, false },
    { 2880, 405, false },
    { 3255, 300, false },
    { 3525, 300, false },
    { 3780, 255, false },
    { 3990, 300, false },
    { 4230, 300, false },
    { 4470, 300, false },
    { 4710, 375, true },
    { 5040, 300, true },
    { 5310, 300, true },
    { 5565, 300, true },
} };

// The roster grid's row height: 24 rows fit the grid's 4830 twips.
constexpr int kGridRowHeight = 190;

constexpr int kNormalFace = 39;
constexpr int kHoverFace = 40;

ui::Picture button_face(int number)
{
    return frmBrevolt().imgListPearl.picture(number);
}

}

FrmAccolade& frmAccolade()
{
    return forms::get<FrmAccolade>();
}

std::array<ui::Label*, 13> FrmAccolade::make_headers()
{
    std::array<ui::Label*, 13> labels {};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const HeaderPlace& place = kHeaderPlaces[i];
        ui::Label& label = add<ui::Label>("lbl" + std::string(kStatistics[i].header));
        label.set_bounds(place.left, 450, place.width, 195);
        label.set_caption(std::string(kStatistics[i].header));
        label.set_alignment(ui::Alignment::Centre);
        label.set_transparent(true);
        label.set_font(kBoldFont);
        label.set_fore_colour(i == 0 ? ui::colour::LightYellow : ui::colour::White);
        labels[i] = &label;
    }
    return labels;
}

FrmAccolade::FrmAccolade()
    : ui::Form("frmAccolade", Style::Panel, &frmBrevolt())
{
    set_visible(false);
    set_bounds(0, 0, 6075, 5760);
    set_back_colour(ui::colour::DarkGreen);

    Picture1.set_dock(ui::Dock::Top);
    Picture1.set_bounds(0, 0, 6075, 180);
    Picture1.set_back_colour(ui::colour::SystemWindow);
    lblHeader.move(0, -15);
    lblHeader.set_font(kTitleFont);
    lblHeader.set_fore_colour(ui::colour::DarkGreen);
    lblHeader.set_transparent(true);
    lblHeader.set_auto_size(true);
    lblHeader.set_caption("ACCOLADE");

    imgOne.set_bounds(30, 210, 465, 435);
    imgOne.set_stretch(true);
    imgOne.set_picture(pictures::panel_icon("icon_leaders"));

    lblHelp.set_bounds(510, 240, 2715, 195);
    lblHelp.set_font(kSmallFont);
    lblHelp.set_fore_colour(ui::colour::White);
    lblHelp.set_transparent(true);
    lblHelp.set_caption("Select header to order by...");

    lblBest.set_bounds(3240, 240, 1455, 195);
    lblBest.set_alignment(ui::Alignment::Right);
    lblBest.set_font(kSmallFont);
    lblBest.set_fore_colour(ui::colour::White);
    lblBest.set_transparent(true);
    lblBest.set_caption("[best to worst]");

    lay_out_picture_button(picDone, 4770, 210, button_face(kNormalFace), lblDone, 465, " Done", CaptionSize::FitsText);

    lblTools.move(510, 450);
    lblTools.set_font(kBoldFont);
    lblTools.set_fore_colour(ui::colour::White);
    lblTools.set_transparent(true);
    lblTools.set_auto_size(true);
    lblTools.set_caption("Player Name");

    lblTM.set_bounds(1675, 480, 375, 195);
    lblTM.set_alignment(ui::Alignment::Centre);
    lblTM.set_font(kSmallBoldFont);
    lblTM.set_fore_colour(ui::colour::White);
    lblTM.set_transparent(true);
    lblTM.set_caption("TEAM");

    picUpdate.set_bounds(0, 660, 6075, 255);
    picUpdate.set_border_style(ui::BorderStyle::Single);
    picUpdate.set_back_colour(ui::colour::LightYellow);

    picBacker.set_bounds(15, 915, 6045, 4830);
    picBacker.set_back_colour(ui::colour::SystemWindow);

    grdAccolade.set_bounds(0, 0, 6045, 4830);
    grdAccolade.set_cols(16);
    grdAccolade.set_rows(kAccoladeRows);
    grdAccolade.set_font(kSmallFont);
    grdAccolade.set_fore_colour(ui::colour::SystemButtonText);
    grdAccolade.set_back_colour(ui::colour::White);
    grdAccolade.set_row_height(kGridRowHeight);

    on_activate = [this] { form_activate(); };
    on_paint = [this] { form_paint(); };
    on_mouse_move = [this](const ui::MouseEvent&) { done_leave(); };
    for (std::size_t i = 0; i < headers.size(); ++i) {
        ui::Label& header = *headers[i];
        header.on_mouse_down = [this, i](const ui::MouseEvent&) { header_mouse_down(i); };
        header.on_mouse_up = [this, i](const ui::MouseEvent& e) { header_mouse_up(i, e.button); };
        if (kHeaderPlaces[i].restores_done_face)
            header.on_mouse_move = [this](const ui::MouseEvent&) { done_leave(); };
    }
    picDone.on_click = [this] { done_click(); };
    lblDone.on_click = [this] { done_click(); };
    picDone.on_mouse_move = [this](const ui::MouseEvent&) { done_hover(); };
    lblDone.on_mouse_move = [this](const ui::MouseEvent&) { done_hover(); };
    for (ui::Control* area : { static_cast<ui::Control*>(&picUpdate), static_cast<ui::Control*>(&picBacker),
             static_cast<ui::Control*>(&grdAccolade), static_cast<ui::Control*>(&lblBest) }) {
        area->on_mouse_move = [this](const ui::MouseEvent&) { done_leave(); };
    }

    form_load();
}

// Only the chooser's Accolade load shows the view, and it orders by AVG, best
// to worst: the indicators say so, whatever the last header click left.
void FrmAccolade::set_visible(bool visible)
{
    if (visible && !is_visible())
        show_design_order();
    ui::Form::set_visible(visible);
}

void FrmAccolade::CLRWHITE()
{
    for (ui::Label* header : headers)
        header->set_fore_colour(ui::colour::White);
}

void FrmAccolade::form_load()
{
    set_statistic_grid_columns(grdAccolade);
}

// The view was last hidden by a click on Done, so its hover face would stay:
// activation shows the normal face again.
void FrmAccolade::form_activate()
{
    m_doneNormal = 1;
    picDone.set_picture(button_face(kNormalFace));
    set_mouse_pointer(ui::MousePointer::Arrow);
}

void FrmAccolade::form_paint()
{
    lblHeader.set_caption(accolade_title(gLeagueName));
}

// The highlight shows as soon as the button goes down; the query runs when it
// comes up.
void FrmAccolade::header_mouse_down(std::size_t index)
{
    CLRWHITE();
    headers[index]->set_fore_colour(ui::colour::LightYellow);
}

// Left orders best to worst (largest first), right worst to best, for every
// statistic alike; another button only records the column. A rate header
// writes its sentence only once the grid is filled, a count header before
// the query runs.
void FrmAccolade::header_mouse_up(std::size_t index, int button)
{
    const Statistic& statistic = kStatistics[index];
    const bool rate = statistic.kind == StatisticKind::Rate;
    // The arrow with hourglass while the release runs, the arrow again
    // however it ends.
    set_mouse_pointer(ui::MousePointer::ArrowHourglass);
    const ui::ScopeGuard arrow { [this] { set_mouse_pointer(ui::MousePointer::Arrow); } };
    if (!rate)
        lblHelp.set_caption(std::string(statistic.leaders_order));
    gAccoladeSortColumn = statistic.column();
    if (button == ui::LeftButton) {
        gSortOrder = "DESC";
        LISTACCOLADE();
        lblBest.set_caption("[best to worst]");
    } else if (button == ui::RightButton) {
        gSortOrder = "ASC";
        LISTACCOLADE();
        lblBest.set_caption("[worst to best]");
    }
    if (rate)
        lblHelp.set_caption(std::string(statistic.leaders_order));
}

// Hides the view and gives the chooser back; the grid, the minimums and the
// ordering stay as they are.
void FrmAccolade::done_click()
{
    hide();
    return_to_chooser(Refill::No, ShowChooser::No);
}

void FrmAccolade::done_hover()
{
    if (m_doneNormal != 0)
        picDone.set_picture(button_face(kHoverFace));
    m_doneNormal = 0;
}

void FrmAccolade::done_leave()
{
    if (m_doneNormal != 1)
        picDone.set_picture(button_face(kNormalFace));
    m_doneNormal = 1;
}

void FrmAccolade::show_design_order()
{
    CLRWHITE();
    headers[0]->set_fore_colour(ui::colour::LightYellow);
    lblBest.set_caption("[best to worst]");
    lblHelp.set_caption("Select header to order by...");
}

}
