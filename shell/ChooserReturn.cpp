/*
 * Takes the current mode's row, picks the chooser it names, then unlocks that panel, shows it if
 * asked and refills it if asked, in that order.
 */
#include "shell/ChooserReturn.h"

#include "data/Modes.h"
#include "shell/ChooserLock.h"
#include "shell/Forms.h"
#include "shell/FrmSide.h"
#include "shell/FrmTeamRoster.h"
#include "shell/ListWalk.h"

namespace pk {

namespace {

// A template because the two choosers are separate types that share only their member names.
template<typename Panel>
void give_back(Panel& chooser, const ModeRow& mode, Refill refill, ShowChooser show)
{
    set_chooser_use(chooser, ChooserUse::Usable, PanelToo::Yes);
    if (show == ShowChooser::Yes)
        chooser.show();
    // A mode without an opener keeps the list it has, even with Refill::Yes.
    if (refill == Refill::No || !mode.open_chooser_list)
        return;
    mode.open_chooser_list();
    chooser.cmbSelect.clear();
    add_every_name(**mode.chooser_list, chooser.cmbSelect, mode.chooser_left_out);
}

}

void return_to_chooser(Refill refill, ShowChooser show)
{
    const ModeRow* mode = mode_row();
    if (!mode)
        return;
    if (mode->opened_from == Chooser::TeamChooser)
        give_back(frmTeamRoster(), *mode, refill, show);
    else
        give_back(frmSide(), *mode, refill, show);
}

}
