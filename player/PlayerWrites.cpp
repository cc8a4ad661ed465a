#include "player/FrmAddPlayer.h"

#include "data/Modes.h"
#include "data/modData.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "roster/FrmRoster.h"
#include "roster/RosterFills.h"
#include "roster/RosterLine.h"
#include "shell/Failures.h"
#include "shell/Forms.h"

#include <optional>
#include <string>

// The player panel's writes: Done and Another, which add, the change through
// CRAZY, the personal fields (POPULATE) and the duplicate check (CHKNAME).

namespace pk {

namespace {

constexpr const char* kNoName = "Must fill Name information...";
constexpr const char* kNothingChanged = ": nothing was changed";

// The refusal of a name the roster shows, by what a roster line is.
const char* duplicate_words(const ModeRow& mode)
{
    return mode.entry == Entry::LeagueLine ? "League already exists..." : "Player already exists...";
}

// Whether the boxes hold a league line of the player on view (Player mode)
// rather than a player of the team on view.
bool holds_league_line()
{
    const ModeRow* mode = roster_mode_row();
    return mode && mode->entry == Entry::LeagueLine;
}

const std::string& or_default(const ui::TextBox& box, const std::string& fallback)
{
    return box.text().empty() ? fallback : box.text();
}

}

void FrmAddPlayer::done()
{
    if (txtName.text().empty()) {
        lblHelp.set_caption(kNoName);
        ui::beep();
        return;
    }
    if (gEditExisting == 1) {
        if (!CRAZY())
            return;
        hide();
        // CRAZY gives the roster back only in the three roster modes.
        frmRoster().set_enabled(true);
        return;
    }
    const ModeRow* mode = roster_mode_row();
    if (!mode)
        return;
    CHKNAME();
    if (m_dupMark == "XIST") {
        ui::beep();
        lblHelp.set_caption(duplicate_words(*mode));
        txtName.set_text({});
        txtAddress.set_text({});
        m_dupMark = "X";
        return;
    }
    add_record(DashForEmpty::Yes);
    gSortColumn = "AVG";
    fill_roster_of_mode();
    hide();
    frmRoster().set_enabled(true);
    frmRoster().grdRoster.set_fore_colour(ui::colour::DarkGreen);
    txtName.set_text({});
    txtAddress.set_text({});
}

// A failing write leaves the boxes as they are, so nothing typed is lost.
void FrmAddPlayer::another()
{
    if (txtName.text().empty()) {
        lblHelp.set_caption(kNoName);
        ui::beep();
    } else if (roster_mode_row()) {
        add_record(DashForEmpty::No);
        gSortColumn = "AVG";
        fill_roster_of_mode();
    }
    for (ui::TextBox* box : { &txtName, &txtAddress, &txtHome, &txtWork, &txtTeam })
        box->set_text({});
    txtName.set_focus();
}

// The three names of the row being written: in Player mode the league from
// the name box, the team from the team box and the player on view; otherwise
// the league and team on view and the player from the name box.
void FrmAddPlayer::write_names(db::Recordset& rs) const
{
    if (holds_league_line()) {
        rs.set_text(field::LEAGUENAME, txtName.text());
        rs.set_text(field::TEAMNAME, txtTeam.text());
        rs.set_text(field::PLAYERNAME, gPlayerName);
    } else {
        rs.set_text(field::LEAGUENAME, gLeagueName);
        rs.set_text(field::TEAMNAME, gTeamName);
        rs.set_text(field::PLAYERNAME, txtName.text());
    }
}

void FrmAddPlayer::add_record(DashForEmpty dash_for_empty)
{
    gTableName = roster_mode_row()->table;
    OPENTABLE();
    db::Recordset& rs = *rsTable;
    add_new_record(rs);
    write_names(rs);
    if (dash_for_empty == DashForEmpty::Yes) {
        const std::string dash { kLeftEmpty };
        rs.set_text(field::ADDRESS, or_default(txtAddress, dash));
        rs.set_text(field::HOMEPHONE, or_default(txtHome, dash));
        rs.set_text(field::WORKPHONE, or_default(holds_league_line() ? txtTeam : txtWork, dash));
    } else {
        POPULATE();
    }
    rs.update();
    clear_refusal(lblHelp);
}

void FrmAddPlayer::POPULATE()
{
    const std::string unlisted { kUnlisted };
    const std::string no_phone { kNoPhone };
    rsTable->set_text(field::ADDRESS, or_default(txtAddress, unlisted));
    rsTable->set_text(field::HOMEPHONE, or_default(txtHome, no_phone));
    if (holds_league_line())
        rsTable->set_text(field::WORKPHONE, or_default(txtTeam, unlisted));
    else
        rsTable->set_text(field::WORKPHONE, or_default(txtWork, no_phone));
}

// The rows are those the last fill wrote, every one of them however long
// the roster (gRow, 16-bit, stops counting at 32767); every one is visited
// and the grid's current cell ends on the last, column 1. Texts are compared
// whole, letter case included.
void FrmAddPlayer::CHKNAME()
{
    ui::Grid& grid = frmRoster().grdRoster;
    const int shown = static_cast<int>(frmRoster().line_count());
    for (int r = 0; r < shown && r < grid.rows(); ++r) {
        grid.set_row(r);
        grid.set_col(1);
        if (grid.text() == txtName.text())
            m_dupMark = "XIST";
    }
}

// The record of the line that View Player showed, and no other of the same
// names. Its league and team stay its own: in league building the roster
// lists same-named teams of other leagues too, and their records must not
// move into the league on view. When the record is gone or no longer holds
// what the line showed, or holds a count the program cannot hold, nothing
// is written, the panel stays open with what was typed, and the roster
// beneath shows the file as it stands.
bool FrmAddPlayer::CRAZY()
{
    const ModeRow* mode = roster_mode_row();
    if (!mode)
        return true;
    gTableName = mode->table;
    OPENTABLE();
    const RosterLine* line = frmRoster().chosen_line();
    {
        db::Recordset& rs = *rsTable;
        db::Transaction change(*rs.database());
        std::optional<std::string> refusal = line_record_words(LineRecord::Gone) + kNothingChanged;
        if (line)
            refusal = write_refusal(find_line_record(rs, *line), rs, kNothingChanged);
        if (refusal) {
            show_refusal(lblHelp, *refusal);
            gSortColumn = "AVG";
            fill_roster_of_mode();
            return false;
        }
        rs.edit();
        if (mode->entry == Entry::LeagueLine)
            write_names(rs);
        else
            rs.set_text(field::PLAYERNAME, txtName.text());
        POPULATE();
        rs.update();
        change.commit();
    }
    clear_refusal(lblHelp);
    gSortColumn = "AVG";
    fill_roster_of_mode();
    hide();
    frmRoster().set_enabled(true);
    txtName.set_text({});
    return true;
}

}
