/*
 * Opens the panel on the record behind the chosen roster line. VIEWPLAYER first disables and greys
 * the roster, switches the panel to its view layout, then finds the record and copies its fields
 * into the boxes. The SET functions fill the strip from rsTable's current record, so they need it
 * positioned first.
 */
#include "player/ViewPlayer.h"

#include "data/Modes.h"
#include "data/Statistics.h"
#include "data/Texts.h"
#include "data/modData.h"
#include "platform/ui/Application.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ScopeGuard.h"
#include "player/FrmAddPlayer.h"
#include "roster/FrmRoster.h"
#include "roster/RosterLine.h"
#include "shell/Failures.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"

#include <string>

namespace pk {

namespace {

std::string field_or(int ordinal, const char* fallback)
{
    std::string text = rsTable->text(ordinal);
    return text.empty() ? std::string(fallback) : text;
}

void give_roster_back()
{
    FrmRoster& roster = frmRoster();
    roster.set_enabled(true);
    roster.grdRoster.set_fore_colour(ui::colour::DarkGreen);
}

}

void VIEWPLAYER()
{
    FrmRoster& roster = frmRoster();
    FrmAddPlayer& panel = frmAddPlayer();
    roster.set_enabled(false);
    roster.grdRoster.set_fore_colour(ui::colour::MidGrey);

    // Makes form_activate choose the view layout and sends done() to CRAZY instead of adding a
    // record.
    gEditExisting = 1;
    panel.txtName.set_enabled(false);
    panel.lblDone.set_caption("Change");
    panel.picBack.set_left(1830);
    panel.picAnother.set_visible(false);

    // The search below goes by the chosen line, not by this name.
    panel.chosenName = frmBrevolt().mnuMirtand.caption();

    // The roster is given back on every way out but the panel shown.
    ui::ScopeGuard roster_back { [] { give_roster_back(); } };
    const ModeRow* mode = roster_mode_row();
    const RosterLine* line = roster.chosen_line();
    if (!mode || !line) {
        ui::beep();
        return;
    }
    // Kept in the panel rather than in a local, so the database object outlives this call.
    panel.viewDb = open_database();
    rsTable = panel.viewDb->open_table(std::string(mode->table));
    // The record of the line that was clicked, whichever other records
    // share its names; none when another program removed it or changed
    // it meanwhile.
    if (const LineRecord record = find_line_record(*rsTable, *line); record != LineRecord::Holds) {
        // The panel is not shown yet, so the reason goes on the roster's own help line.
        show_refusal(roster.lblHelp, line_record_words(record));
        return;
    }

    if (mode->entry == Entry::LeagueLine) {
        panel.txtName.set_text(rsTable->text(field::LEAGUENAME));
        // A league line keeps its team in WORKPHONE as well, as add_record and POPULATE write it.
        panel.txtTeam.set_text(field_or(field::WORKPHONE, kLeftEmpty));
    } else {
        panel.txtName.set_text(rsTable->text(field::PLAYERNAME));
        panel.txtWork.set_text(field_or(field::WORKPHONE, kNoPhone));
    }
    panel.txtAddress.set_text(field_or(field::ADDRESS, kLeftEmpty));
    panel.txtHome.set_text(field_or(field::HOMEPHONE, kNoPhone));

    SETSING();
    SETAVG();
    SETSLG();
    SETOBP();
    // Dismissed only after the last read, so an exception before this point still gives the roster
    // back.
    roster_back.dismiss();

    panel.move(3065, 3685);
    panel.show();
}

void SETSING()
{
    FrmAddPlayer& panel = frmAddPlayer();
    // Starts after the three rates, which SETAVG, SETSLG and SETOBP format: indexes 3 (AB) to 12
    // (SB).
    for (std::size_t i = kFirstCountStatistic; i < kStatistics.size(); ++i)
        panel.value(i).set_caption(std::to_string(rsTable->integer(kStatistics[i].field)));
}

void SETAVG()
{
    frmAddPlayer().lblUAVG.set_caption(FormatRate(rsTable->integer(field::AVG)));
}

void SETSLG()
{
    frmAddPlayer().lblUSLG.set_caption(FormatRate(rsTable->integer(field::SLG)));
}

void SETOBP()
{
    frmAddPlayer().lblUOBP.set_caption(FormatRate(rsTable->integer(field::OBP)));
}

}
