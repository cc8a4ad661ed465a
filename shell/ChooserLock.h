#pragma once

// The chooser lock: the load chooser (frmSide) and the team chooser
// (frmTeamRoster) are locked while "Are you sure?" asks, and while a roster
// or the leaders view stands beside them, by disabling their box and their
// two buttons, and for the roster and the leaders view the panel too.

namespace pk {

enum class ChooserUse {
    Usable,
    Locked,
};

// Whether the lock takes the chooser's panel beside its box and buttons.
enum class PanelToo {
    No,
    Yes,
};

// cmbSelect, btnStar and btnCancel of `chooser`, then with PanelToo::Yes the
// panel itself, enabled or disabled; neither its list nor its text is
// touched.
template<typename Panel>
void set_chooser_use(Panel& chooser, ChooserUse use, PanelToo panel)
{
    const bool enabled = use == ChooserUse::Usable;
    chooser.btnStar.set_enabled(enabled);
    chooser.btnCancel.set_enabled(enabled);
    chooser.cmbSelect.set_enabled(enabled);
    if (panel == PanelToo::Yes)
        chooser.set_enabled(enabled);
}

}
