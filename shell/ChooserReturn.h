#pragma once

// Handing control back from the roster window, the roster tools and the
// leaders view to the chooser of the mode that opened them (data/Modes.h:
// the team chooser in league building and Coach, the load chooser in Player
// and Accolade).

namespace pk {

// Whether the chooser's list is read again on the way back.
enum class Refill {
    No,
    Yes,
};

enum class ShowChooser {
    No, // it stayed on view, locked, beside what is handed back
    Yes,
};

// The chooser of gMode made usable again: its box, its two buttons and the
// panel enabled, then with ShowChooser::Yes shown. With Refill::Yes its list
// is then opened again, emptied and filled with every name of it but the
// mode's left-out one ("xxx" among the players). The chooser is usable before
// the list is read, so a file the engine refuses (db::Error goes to the
// caller, the box keeping its old list) never leaves the user without a way
// on. Nothing happens in a mode without a row.
void return_to_chooser(Refill, ShowChooser);

}
