#pragma once

#include "platform/ui/Button3D.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

#include <cstdint>
#include <string>

namespace db {
class Recordset;
}

namespace pk {

struct ModeRow;

// The load and remove chooser: one league, coach team or player picked by name,
// to load it or to remove it. The tool panel writes its title, button caption,
// prompt and list and shows it; the action (the button, a double-click in the
// list, or Enter released in the box) then does what gMode and gTool ask for:
// a league or coach-team load hands over to the team chooser, a Player load
// opens the roster window beside the chooser, an Accolade load the leaders
// view, and Remove asks "Are you sure?" before deleting every row of the name
// from the mode's table.
//
// Names are compared exactly, letter case included, here as in the fills and
// in the engine's own comparisons: "tellumvale league" is neither the
// protected sample league nor a match for its rows.
class FrmSide final : public ui::Form {
public:
    FrmSide();

    // The deletions, run by Yes for gMode 2, 1 and 3: every row of the mode's
    // table whose coach team, league or player is the text of cmbSelect goes,
    // in one transaction; then cmbSelect is emptied (list and text) and the
    // list is read again into it, every name, "xxx" and an empty one
    // included. When the engine refuses the deletion nothing is deleted, the
    // chooser beeps and its list stays as it was; when it refuses the reading
    // the chooser beeps, the box lists what was read (nothing when the file
    // could not be opened) and the status line says the rows were removed.
    void DELCOAC();
    void DELPNK();
    void DELPLAY();

    // White title strip.
    ui::PictureBox& Picture1 { add<ui::PictureBox>("Picture1") };
    ui::Label& lblZero { Picture1.add<ui::Label>("lblZero") };
    ui::Label& lblOne { add<ui::Label>("lblOne") };
    ui::ComboBox& cmbSelect { add<ui::ComboBox>("cmbSelect") };
    // The confirmation box, over the list.
    ui::PictureBox& picSure { add<ui::PictureBox>("picSure") };
    ui::Label& lblSure { picSure.add<ui::Label>("lblSure") };
    ui::Button3D& btnYes { picSure.add<ui::Button3D>("btnYes") };
    ui::Button3D& btnNo { picSure.add<ui::Button3D>("btnNo") };
    ui::Button3D& btnStar { add<ui::Button3D>("btnStar") };
    ui::Button3D& btnCancel { add<ui::Button3D>("btnCancel") };

private:
    void action();
    void load_league();
    void load_coach_team();
    void load_player();
    void load_accolade();
    void remove_name();
    // Beep, empty the text, focus the box: a load that found nothing to show.
    void refuse();
    // Lists the names of `list` in the team chooser and shows it in this
    // panel's place.
    void hand_on_to_team_chooser(db::Recordset& list);
    // The deletion of the mode's table (DELPNK, DELCOAC, DELPLAY).
    void delete_rows(const ModeRow& mode);

    void btnYes_click();
    void btnNo_click();
    void btnCancel_click();
    void picSure_paint();
    void lblSure_mouse_up(int button);

    // The name "Are you sure?" asked about: Yes deletes this one, whatever
    // the box shows by then.
    std::string m_askedName;
};

}
