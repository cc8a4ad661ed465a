#include "leaders/FrmAccolade.h"

#include "data/modData.h"
#include "leaders/LeadersFill.h"
#include "resources/Pictures.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"
#include "shell/FrmSide.h"
#include "shell/PanelLook.h"

#include <string>
#include <string_view>

namespace pk {

namespace {

// One statistic header: where it stands over its grid column, the column a
// click orders by, the sentence the click writes into lblHelp, and whether the
// pointer over it gives the Done button back its normal face.
struct HeaderRow {
    std::string_view name;
    std::string_view caption;
    int left;
    int width;
    int grid_column;
    std::string_view order_by;
    std::string_view sentence;
    bool restores_done_face;
};

constexpr HeaderRow kHeaders[] {
    { "lblAVG", "AVG", 2085, 405, 3, "AVG", "Ordered by Batting Average...", false },
    { "lblSLG", "SLG", 2475, 435, 4, "SLG", "Ordered by Slugging Percentage...", false },
    { "lblOBP", "OBP", 2880, 405, 5, "OBP", "Ordered by On Base Percentage...", false },
    { "lblAB", "AB", 3255, 300, 6, "AB", "Ordered by At Bats...", false },
    { "lblR", "R", 3525, 300, 7, "RUNS", "Ordered by Runs...", false },
    { "lblH", "H", 3780, 255, 8, "HITS", "Ordered by Hits...", false },
    { "lbl2B", "2B", 3990, 300, 9, "DOUBLE", "Ordered by Doubles...", false },
    { "lbl3B", "3B", 4230, 300, 10, "TRIPLE", "Ordered by Triple's...", false },
    { "lblHR", "HR", 4470, 300, 11, "HOMERUN", "Ordered by Home Runs...", false },
    { "lblRBI", "RBI", 4710, 375, 12, "RBI", "Ordered by Runs Batted In...", true },
    { "lblSO", "SO", 5040, 300, 13, "SO", "Ordered by Stike Outs...", true },
    { "lblBB", "BB", 5310, 300, 14, "BB", "Ordered by Base on Balls...", true },
    { "lblSB", "SB", 5565, 300, 15, "SB", "Ordered by Stolen Bases...", true },
};
static_assert(std::size(kHeaders) == 13);

// The roster grid's row height: 24 rows fit the grid's 4830 twips.
constexpr int kGridRowHeight = 190;

// The rate headers write their sentence only once the grid is filled; the
// count headers before the query runs.
bool is_rate_header(const HeaderRow& header)
{
    return header.grid_column <= 5;
}

constexpr int kNormalFace = 39;
constexpr int kHoverFace = 40;

ui::Picture button_face(int number)
{
    return frmBrevolt().imgListPearl.picture(number);
}

// The arrow with hourglass over the view while a header's release runs, and
// the arrow again however it ends.
class QueryPointer {
public:
    explicit QueryPointer(ui::Form& view)
        : m_view { view }
    {
        m_view.set_mouse_pointer(ui::MousePointer::ArrowHourglass);
    }
    ~QueryPointer() { m_view.set_mouse_pointer(ui::MousePointer::Arrow); }
    QueryPointer(const QueryPointer&) = delete;
    QueryPointer& operator=(const QueryPointer&) = delete;

private:
    ui::Form& m_view;
};

}

FrmAccolade& frmAccolade()
{
    return forms::get<FrmAccolade>();
}

std::array<ui::Label*, 13> FrmAccolade::make_headers()
{
    std::array<ui::Label*, 13> labels {};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const HeaderRow& row = kHeaders[i];
        ui::Label& label = add<ui::Label>(std::string(row.name));
        label.set_bounds(row.left, 450, row.width, 195);
        label.set_caption(std::string(row.caption));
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
        if (kHeaders[i].restores_done_face)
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
// statistic alike; another button only records the column.
void FrmAccolade::header_mouse_up(std::size_t index, int button)
{
    const HeaderRow& header = kHeaders[index];
    const QueryPointer pointer { *this };
    if (!is_rate_header(header))
        lblHelp.set_caption(std::string(header.sentence));
    gAccoladeSortColumn = header.order_by;
    if (button == ui::LeftButton) {
        gSortOrder = "DESC";
        LISTACCOLADE();
        lblBest.set_caption("[best to worst]");
    } else if (button == ui::RightButton) {
        gSortOrder = "ASC";
        LISTACCOLADE();
        lblBest.set_caption("[worst to best]");
    }
    if (is_rate_header(header))
        lblHelp.set_caption(std::string(header.sentence));
}

// Hides the view and gives the chooser back; the grid, the minimums and the
// ordering stay as they are.
void FrmAccolade::done_click()
{
    hide();
    FrmSide& side = frmSide();
    side.btnStar.set_enabled(true);
    side.btnCancel.set_enabled(true);
    side.cmbSelect.set_enabled(true);
    side.set_enabled(true);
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
