/*
 * Collects a name and a list of entries, then writes one record per entry into the current mode's
 * table inside a single transaction. Activation enables the controls and sets the prompts for the
 * mode; Enter in the second box moves its text to the list; Create writes the rows and reopens the
 * lists. A finished write shows the completion box and disables the other controls, which leaves
 * its OK button as the way on. OK and Cancel both hide the panel and enable frmSelect, which the
 * constructor disabled.
 */
#include "shell/FrmCreatePnk.h"

#include "data/Modes.h"
#include "data/modData.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "platform/ui/TextLayout.h"
#include "shell/FrmBrevolt.h"
#include "shell/FrmSelect.h"
#include "shell/Forms.h"
#include "shell/PanelLook.h"

#include <exception>
#include <string>

namespace pk {

namespace {

// kEnter is compared with the key code of a key release, kApostrophe with the character code of a
// key press.
constexpr int kEnter = 13;
constexpr int kApostrophe = 39;
constexpr int kEntryLimit = 20;

// What the panel asks and writes, by mode. The name is the new league, coach
// team or player, written into the field the mode's chooser lists; an entry
// is a team (league building) or a league (Coach and Player).
struct CreateMode {
    Mode mode;
    const char* name_prompt;
    const char* entry_prompt;
    const char* no_entry;
    int entry_field;
};

constexpr CreateMode kCreateModes[] {
    { Mode::LeagueBuilding, "Enter New League's Name...", "Add Teams to Roster...", "Must add one team...", field::TEAMNAME },
    { Mode::Coach, "Enter New Team's Name...", "Add League's to Roster...", "Must add one League...", field::LEAGUENAME },
    { Mode::Player, "Enter New Player's Name...", "Add League's to Roster...", "Must add one League...", field::LEAGUENAME },
};

// Null in a mode without a row here: form_activate then leaves the prompts as they are and
// create_rows writes nothing.
const CreateMode* create_mode()
{
    return row_of_mode(kCreateModes);
}

void set_prompt_look(ui::Label& label, int left, int top, int width, const char* text)
{
    label.set_bounds(left, top, width, 210);
    label.set_fore_colour(ui::colour::White);
    label.set_transparent(true);
    label.set_auto_size(true);
    label.set_caption(text);
}

}

FrmCreatePnk& frmCreatePnk()
{
    return forms::get<FrmCreatePnk>();
}

FrmCreatePnk::FrmCreatePnk()
    : ui::Form("frmCreatePnk", Style::Panel, &frmBrevolt())
{
    set_visible(false);
    // The place of the choosers, beside the tool panel.
    set_bounds(105, 1725, 2850, 3420);
    set_back_colour(ui::colour::DarkGreen);
    set_font(kBoldFont);
    for (ui::Control* c : std::initializer_list<ui::Control*> { &lblOne, &txtLeaguename, &lblTwo, &txtTeamname,
             &lstTeams, &picSure, &lblSure, &btnYes, &btnStar, &btnCancel })
        c->set_font(kBoldFont);

    Picture1.set_dock(ui::Dock::Top);
    Picture1.set_bounds(0, 0, 2850, 165);
    Picture1.set_border_style(ui::BorderStyle::None);
    Picture1.set_back_colour(ui::colour::SystemWindow);
    lblZero.set_bounds(60, -30, 2715, 255);
    lblZero.set_font(kTitleFont);
    lblZero.set_fore_colour(ui::colour::SystemWindowText);
    lblZero.set_transparent(true);
    lblZero.set_alignment(ui::Alignment::Centre);
    lblZero.set_caption("CREATE LEAGUE");

    set_prompt_look(lblOne, 150, 270, 2295, "Enter new League's Name...");
    txtLeaguename.set_bounds(120, 540, 2595, 315);
    set_prompt_look(lblTwo, 150, 930, 1890, "Add Teams to Roster...");
    txtTeamname.set_bounds(120, 1200, 2595, 315);
    lstTeams.set_bounds(120, 1650, 2595, 1110);
    txtLeaguename.set_tab_index(0);
    txtTeamname.set_tab_index(1);
    lstTeams.set_tab_index(2);
    btnStar.set_tab_index(3);
    btnCancel.set_tab_index(4);

    picSure.set_bounds(510, 1800, 1845, 855);
    picSure.set_border_style(ui::BorderStyle::Single);
    picSure.set_back_colour(ui::colour::LightYellow);
    picSure.set_visible(false);
    lblSure.set_bounds(120, 90, 1575, 210);
    lblSure.set_fore_colour(ui::colour::Black);
    lblSure.set_transparent(true);
    lblSure.set_alignment(ui::Alignment::Centre);
    lblSure.set_caption("League Complete");
    btnYes.set_bounds(540, 360, 705, 345);
    btnYes.set_caption("OK");
    btnStar.set_bounds(510, 2910, 825, 375);
    btnStar.set_caption("Create");
    btnCancel.set_bounds(1500, 2910, 825, 375);
    btnCancel.set_caption("Cancel");

    on_activate = [this] { form_activate(); };
    // The pointer is captured by value because the loop variable is gone by the time a key
    // arrives; the boxes themselves live as long as the form.
    for (ui::TextBox* box : { &txtLeaguename, &txtTeamname })
        box->on_key_press = [this, box](int& key_ascii) { entry_key_press(*box, key_ascii); };
    txtLeaguename.on_key_up = [this](ui::KeyEvent&) { apostrophe_rule(txtLeaguename); };
    // Only this box turns Enter into a list entry; the name stays in its own box until Create
    // reads it.
    txtTeamname.on_key_up = [this](ui::KeyEvent& key) {
        enter_rule(key.key_code);
        apostrophe_rule(txtTeamname);
    };
    btnStar.on_click = [this] { btnStar_click(); };
    btnYes.on_click = [this] { btnYes_click(); };
    btnCancel.on_click = [this] { btnCancel_click(); };

    // The first loading, only.
    frmSelect().set_enabled(false);
}

// picSure and its button are left out, so OK still works while everything around it is disabled.
void FrmCreatePnk::set_editing(bool on)
{
    for (ui::Control* c : std::initializer_list<ui::Control*> { &btnStar, &btnCancel, &txtLeaguename, &txtTeamname, &lstTeams })
        c->set_enabled(on);
}

void FrmCreatePnk::form_activate()
{
    // Undoes the disabling that a completed Create left behind, before the name box is given the
    // focus. The captions set below also replace an error text that create_rows may have put in
    // lblOne.
    set_editing(true);
    txtLeaguename.set_focus();
    if (const CreateMode* row = create_mode()) {
        lblOne.set_caption(row->name_prompt);
        lblTwo.set_caption(row->entry_prompt);
    }
}

// The key is never swallowed: an apostrophe is typed and then emptied with
// the whole box on its release.
void FrmCreatePnk::entry_key_press(ui::TextBox& box, int key_ascii)
{
    if (key_ascii == kApostrophe) {
        ui::beep();
        // The character reaches the box only after this handler, so the flag puts the emptying off
        // until the key's release, where apostrophe_rule reads and resets it.
        m_quoteTyped = 1;
    } else if (ui::character_count(box.text()) > kEntryLimit) {
        ui::beep();
        box.set_text(ui::first_characters(box.text(), kEntryLimit));
        box.set_sel_start(static_cast<int>(box.text().size()));
    }
}

void FrmCreatePnk::apostrophe_rule(ui::TextBox& box)
{
    if (m_quoteTyped == 1) {
        box.set_text({});
        m_quoteTyped = 0;
    }
}

void FrmCreatePnk::enter_rule(int key_code)
{
    // An empty box adds nothing. The text is not compared with the entries already in the list.
    if (key_code == kEnter && !txtTeamname.text().empty()) {
        lstTeams.add_item(txtTeamname.text());
        txtTeamname.set_text({});
    }
}

// The rows go in one change on one opening of the file: a failure on any
// entry leaves the table as it was. The lists are read again on every path,
// a refused write included; the refusal then goes on to the caller.
void FrmCreatePnk::btnStar_click()
{
    // The exception is kept rather than handled in the catch block, so create_rows has unwound and
    // its uncommitted transaction has ended before OPENLISTS runs. If OPENLISTS throws too, its
    // exception goes out in place of the kept one.
    std::exception_ptr refused;
    try {
        create_rows();
    } catch (...) {
        refused = std::current_exception();
    }
    OPENLISTS();
    if (refused)
        std::rethrow_exception(refused);
}

void FrmCreatePnk::create_rows()
{
    const CreateMode* row = create_mode();
    if (txtLeaguename.text().empty()) {
        ui::beep();
        lblOne.set_caption("Must enter Name...");
    } else if (lstTeams.list_count() == 0 && row) {
        lblOne.set_caption(row->no_entry);
        ui::beep();
    } else if (row) {
        // The pointer is dereferenced directly, so a mode added to kCreateModes needs a row in the
        // mode table as well.
        const ModeRow& mode = *mode_row(row->mode);
        gTableName = mode.table;
        // Opened before the transaction starts, so that gDb and rsTable below belong to the same
        // opening, on the table just named in gTableName.
        OPENTABLE();
        db::Transaction change { *gDb };
        db::Recordset& rs = *rsTable;
        const std::string& name = txtLeaguename.text();
        // In league building, the name "East" with the entries "Hawks" and "Owls" gives two rows:
        // both hold East in names_field, and each holds one of the teams in TEAMNAME.
        for (m_entryIndex = 0; m_entryIndex < lstTeams.list_count(); ++m_entryIndex) {
            lstTeams.set_list_index(m_entryIndex);
            const std::string entry = lstTeams.list(m_entryIndex);
            add_new_record(rs);
            rs.set_text(mode.names_field, name);
            rs.set_text(row->entry_field, entry);
            // A career's league line has no team yet; a team, or a coach
            // team's league, without players keeps a placeholder row.
            if (mode.entry == Entry::LeagueLine) {
                rs.set_text(field::TEAMNAME, "---");
                for (int detail : { field::ADDRESS, field::HOMEPHONE, field::WORKPHONE })
                    rs.set_text(detail, "-");
            } else {
                rs.set_text(field::PLAYERNAME, kPlaceholder);
            }
            rs.update();
        }
        change.commit();
        // Shown after the commit, so the completion box never appears for a write that failed.
        picSure.show();
        set_editing(false);
    }
}

void FrmCreatePnk::btnYes_click()
{
    hide();
    frmSelect().set_enabled(true);
    picSure.hide();
    // Create may have left gTableName on another mode's table. It goes back to the league-building
    // one, which the main window also starts with, before the table and the league lists are
    // opened again.
    gTableName = mode_row(Mode::LeagueBuilding)->table;
    OPENTABLE();
    OPENLEAGUETEAMS();
}

// Leaves gTableName and the opened lists alone; the name and entries typed so far stay in the
// panel, which is hidden and not destroyed.
void FrmCreatePnk::btnCancel_click()
{
    hide();
    frmSelect().set_enabled(true);
}

}
