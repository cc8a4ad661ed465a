#include "roster/FrmRoster.h"

#include "data/modData.h"
#include "platform/ui/ImageList.h"
#include "roster/ChooserReturn.h"
#include "roster/FrmTools.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"
#include "shell/FrmSide.h"
#include "shell/FrmTeamRoster.h"

#include <functional>
#include <initializer_list>

// The roster window's two picture buttons: the faces they change as the
// pointer moves, the Roster button that opens the roster tools, and Done,
// which hands the roster back to the chooser that opened it.

namespace pk {

namespace {

// ButtonFace pictures of the main window's picture list.
constexpr int kRosterFace = 37;
constexpr int kRosterHoverFace = 38;
constexpr int kDoneFace = 39;
constexpr int kDoneHoverFace = 40;

// Where the Roster button puts the roster tools.
constexpr ui::Point kToolsPlace { 3100, 465 };

}

// The faces the pointer changes and the clicks of the Roster and Done
// buttons. Every control not named here leaves the faces as they are.
void FrmRoster::wire_buttons()
{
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
        refill_list(frmSide().cmbSelect, *rsPlayerNames, kPlaceholder);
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

}
