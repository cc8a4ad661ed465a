#include "shell/FrmTeamRoster.h"

#include "data/Modes.h"
#include "data/modData.h"
#include "platform/ui/ScopeGuard.h"
#include "roster/FrmRoster.h"
#include "roster/RosterFills.h"
#include "shell/ChooserLayout.h"
#include "shell/ChooserLock.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"
#include "shell/FrmSelect.h"
#include "shell/FrmSide.h"

namespace pk {

FrmTeamRoster& frmTeamRoster()
{
    return forms::get<FrmTeamRoster>();
}

FrmTeamRoster::FrmTeamRoster()
    : ui::Form("frmTeamRoster", Style::Panel, &frmBrevolt())
{
    // The same prompt in Coach mode, where the list holds leagues.
    lay_out_chooser({ *this, Picture1, Label1, lblOne, cmbSelect, btnStar, btnCancel },
        { { 60, -30, 2715, 255 }, "TEAM ROSTER", 1755, "Please select Team..." });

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
    // The hourglass and the roster grid out of sight while the roster loads.
    // However the load ends, a fill that fails included, the grid is shown
    // again and the pointer is the arrow.
    set_mouse_pointer(ui::MousePointer::Hourglass);
    roster.grdRoster.hide();
    const ui::ScopeGuard loaded { [this, &roster] {
        roster.grdRoster.show();
        set_mouse_pointer(ui::MousePointer::Arrow);
    } };
    set_chooser_use(*this, ChooserUse::Locked, PanelToo::Yes);
    roster.set_enabled(true);
    roster.show();
    // League building lists the league's teams here, Coach the coach team's
    // leagues; the coach team is the one named in the load chooser.
    switch (current_mode()) {
    case Mode::LeagueBuilding:
        gTeamName = cmbSelect.text();
        break;
    case Mode::Coach:
        gLeagueName = cmbSelect.text();
        gTeamName = frmSide().cmbSelect.text();
        break;
    default:
        return;
    }
    gSortOrder = "DESC";
    gSortColumn = "AVG";
    fill_roster_of_mode();
}

void FrmTeamRoster::btnCancel_click()
{
    hide();
    frmRoster().hide();
    frmSelect().set_enabled(true);
}

}
