#include "shell/FrmTeamRoster.h"

#include "data/modData.h"
#include "roster/FrmRoster.h"
#include "shell/FrmBrevolt.h"
#include "shell/FrmSelect.h"
#include "shell/FrmSide.h"
#include "shell/Forms.h"

namespace pk {

namespace {

const ui::Font kPanelFont { "Arial", 8.25, true };
const ui::Font kTitleFont { "MS Sans Serif", 9.75, true };
const ui::Font kListFont { "Arial", 8.25, false };

// While a roster loads: the hourglass over this panel and the roster grid out
// of sight. However the load ends, a fill that fails included, the grid is
// shown again and the pointer is the arrow.
class RosterLoading {
public:
    RosterLoading(ui::Control& panel, ui::Control& grid)
        : m_panel { panel }
        , m_grid { grid }
    {
        m_panel.set_mouse_pointer(ui::MousePointer::Hourglass);
        m_grid.hide();
    }
    ~RosterLoading()
    {
        m_grid.show();
        m_panel.set_mouse_pointer(ui::MousePointer::Arrow);
    }
    RosterLoading(const RosterLoading&) = delete;
    RosterLoading& operator=(const RosterLoading&) = delete;

private:
    ui::Control& m_panel;
    ui::Control& m_grid;
};

}

FrmTeamRoster& frmTeamRoster()
{
    return forms::get<FrmTeamRoster>();
}

FrmTeamRoster::FrmTeamRoster()
    : ui::Form("frmTeamRoster", Style::Panel, &frmBrevolt())
{
    set_visible(false);
    set_bounds(0, 0, 2850, 4125);
    set_back_colour(ui::colour::DarkGreen);
    set_font(kPanelFont);

    Picture1.set_dock(ui::Dock::Top);
    Picture1.set_bounds(0, 0, 2850, 165);
    Picture1.set_border_style(ui::BorderStyle::None);
    Picture1.set_back_colour(ui::colour::White);

    Label1.set_bounds(60, -30, 2715, 255);
    Label1.set_caption("TEAM ROSTER");
    Label1.set_font(kTitleFont);
    Label1.set_fore_colour(ui::colour::DarkGreen);
    Label1.set_alignment(ui::Alignment::Centre);
    Label1.set_transparent(true);

    // The same prompt in Coach mode, where the list holds leagues.
    lblOne.set_bounds(150, 270, 1755, 210);
    lblOne.set_font(kPanelFont);
    lblOne.set_fore_colour(ui::colour::White);
    lblOne.set_transparent(true);
    lblOne.set_caption("Please select Team...");
    lblOne.set_auto_size(true);

    cmbSelect.set_bounds(120, 540, 2595, 2910);
    cmbSelect.set_font(kListFont);
    cmbSelect.set_back_colour(ui::colour::White);
    cmbSelect.set_fore_colour(ui::colour::Black);

    btnStar.set_bounds(510, 3600, 825, 375);
    btnStar.set_caption("Load");
    btnStar.set_font(kPanelFont);
    btnCancel.set_bounds(1530, 3600, 825, 375);
    btnCancel.set_caption("Cancel");
    btnCancel.set_font(kPanelFont);

    btnStar.on_click = [this] { load(); };
    cmbSelect.on_dbl_click = [this] { load(); };
    cmbSelect.on_key_up = [this](ui::KeyEvent& key) {
        if (key.key_code == ui::key::Return)
            load();
    };
    btnCancel.on_click = [this] { btnCancel_click(); };
    on_activate = [this] { set_enabled(true); };
}

// The text is loaded as it stands: an empty one opens an empty roster. The
// panel stays on view, locked, until the roster's Done or the roster tools'
// Change give it back.
void FrmTeamRoster::load()
{
    FrmRoster& roster = frmRoster();
    RosterLoading loading { *this, roster.grdRoster };
    cmbSelect.set_enabled(false);
    btnStar.set_enabled(false);
    btnCancel.set_enabled(false);
    set_enabled(false);
    roster.set_enabled(true);
    roster.show();
    switch (gMode) {
    case 1:
        gTeamName = cmbSelect.text();
        gSortOrder = "DESC";
        gSortColumn = "AVG";
        LISTLEAGUE();
        break;
    case 2:
        gLeagueName = cmbSelect.text();
        gTeamName = frmSide().cmbSelect.text();
        gSortOrder = "DESC";
        gSortColumn = "AVG";
        LISTCOACH();
        break;
    default:
        break;
    }
}

void FrmTeamRoster::btnCancel_click()
{
    hide();
    frmRoster().hide();
    frmSelect().set_enabled(true);
}

}
