#include "shell/FrmSide.h"

#include "data/Modes.h"
#include "data/modData.h"
#include "leaders/FrmAccolade.h"
#include "leaders/LeadersFill.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScopeGuard.h"
#include "roster/FrmRoster.h"
#include "roster/RosterFills.h"
#include "shell/ChooserLayout.h"
#include "shell/ChooserLock.h"
#include "shell/Failures.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"
#include "shell/FrmSelect.h"
#include "shell/FrmTeamRoster.h"
#include "shell/ListWalk.h"
#include "shell/PanelLook.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <string>

namespace pk {

namespace {

// The sample entry of the file as supplied, which Remove refuses.
bool is_protected(const ModeRow& mode, const std::string& name)
{
    return !mode.protected_name.empty() && mode.protected_name == name;
}

// Removes every row of the mode's table whose listed column reads,
// as the list shows it, exactly `name`: byte for byte, whatever collation
// the file gives the column, a NULL as "" and a number as its decimal text.
// One transaction: when the file carries out only part of it (a trigger
// that ignores some deletions) everything is taken back and false comes
// back. Throws db::Error when the engine refuses; nothing is removed then.
bool remove_every_row_of(db::Database& file, const ModeRow& mode, const std::string& name)
{
    const std::string table(mode.table);
    const std::string match = " WHERE IFNULL(CAST(" + std::string(kFieldNames[static_cast<std::size_t>(mode.names_field)])
        + " AS TEXT), '') = ? COLLATE BINARY;";
    db::Transaction change(file);
    std::int64_t meant = 0;
    {
        const auto counted = file.open_query("SELECT count(*) FROM " + table + match, { name });
        meant = counted->integer64(0);
    }
    if (file.execute("DELETE FROM " + table + match, { name }) != meant)
        return false;
    change.commit();
    return true;
}

}

FrmSide& frmSide()
{
    return forms::get<FrmSide>();
}

FrmSide::FrmSide()
    : ui::Form("frmSide", Style::Panel, &frmBrevolt())
{
    lay_out_chooser({ *this, Picture1, lblZero, lblOne, cmbSelect, btnStar, btnCancel },
        { { 30, -30, 2850, 255 }, "LOAD LEAGUE", 1905, "Please select League..." });

    picSure.set_bounds(510, 1710, 1845, 885);
    picSure.set_border_style(ui::BorderStyle::Single);
    picSure.set_back_colour(ui::colour::LightYellow);
    picSure.set_font(kBoldFont);
    picSure.set_visible(false);

    lblSure.set_bounds(120, 90, 1575, 210);
    lblSure.set_font(kBoldFont);
    lblSure.set_caption("Are you sure?");
    lblSure.set_fore_colour(ui::colour::Black);
    lblSure.set_alignment(ui::Alignment::Centre);
    lblSure.set_transparent(true);

    struct ButtonRow {
        ui::Button3D& button;
        const char* caption;
        int left, top, width, height;
    };
    const ButtonRow buttons[] {
        { btnYes, "Yes", 150, 390, 705, 345 },
        { btnNo, "No", 960, 390, 705, 345 },
    };
    for (const ButtonRow& row : buttons) {
        row.button.set_bounds(row.left, row.top, row.width, row.height);
        row.button.set_caption(row.caption);
        row.button.set_font(kBoldFont);
    }

    btnStar.on_click = [this] { action(); };
    cmbSelect.on_dbl_click = [this] { action(); };
    cmbSelect.on_key_up = [this](ui::KeyEvent& key) {
        if (key.key_code == ui::key::Return)
            action();
    };
    btnYes.on_click = [this] { btnYes_click(); };
    btnNo.on_click = [this] { btnNo_click(); };
    btnCancel.on_click = [this] { btnCancel_click(); };
    picSure.on_paint = [this] { picSure_paint(); };
    lblSure.on_mouse_up = [this](const ui::MouseEvent& mouse) { lblSure_mouse_up(mouse.button); };
    on_activate = [this] { set_enabled(true); };
}

// Every action, a refused one included, first clears the roster window's team
// rates and the team chooser's list.
void FrmSide::action()
{
    struct Row {
        Mode mode;
        std::int16_t tool; // 0: any tool
        void (FrmSide::*run)();
    };
    static constexpr Row kActions[] {
        { Mode::LeagueBuilding, 1, &FrmSide::load_league },
        { Mode::LeagueBuilding, 3, &FrmSide::remove_name },
        { Mode::Coach, 1, &FrmSide::load_coach_team },
        { Mode::Coach, 3, &FrmSide::remove_name },
        { Mode::Player, 1, &FrmSide::load_player },
        { Mode::Player, 3, &FrmSide::remove_name },
        { Mode::Accolade, 0, &FrmSide::load_accolade },
    };

    // The hourglass while the action runs; the arrow again however it ends,
    // a failure that escapes it included.
    set_mouse_pointer(ui::MousePointer::Hourglass);
    const ui::ScopeGuard arrow { [this] { set_mouse_pointer(ui::MousePointer::Arrow); } };
    FrmRoster& roster = frmRoster();
    roster.lblTAVG.set_caption(".000");
    roster.lblTOBP.set_caption(".000");
    roster.lblTSLG.set_caption(".000");
    frmTeamRoster().cmbSelect.clear();

    if (cmbSelect.text().empty()) {
        ui::beep();
        cmbSelect.set_focus();
        return;
    }
    for (const Row& row : kActions) {
        if (row.mode == current_mode() && (row.tool == 0 || row.tool == gTool)) {
            (this->*row.run)();
            return;
        }
    }
}

void FrmSide::load_league()
{
    gLeagueName = cmbSelect.text();
    OPENLEAGUETEAMS();
    hand_on_to_team_chooser(*rsLeagueTeams);
}

void FrmSide::load_coach_team()
{
    gTeamName = cmbSelect.text();
    OPENTEAMLEAGUES();
    hand_on_to_team_chooser(*rsTeamLeagues);
}

// From the first move in the list on, a failure is the refusal, and so is a
// list without a row: a name that the file does not hold.
void FrmSide::hand_on_to_team_chooser(db::Recordset& list)
{
    FrmTeamRoster& teams = frmTeamRoster();
    bool listed = false;
    try {
        listed = add_every_name(list, teams.cmbSelect) > 0;
    } catch (const std::exception&) {
        listed = false;
    }
    if (!listed) {
        refuse();
        return;
    }
    teams.move(105, 1725);
    hide();
    teams.set_enabled(true);
    teams.show();
}

// The chooser stays on view, locked, until the roster's Done or the roster
// tools' Change give it back. LISTPLAYER refuses on its own.
void FrmSide::load_player()
{
    set_chooser_use(*this, ChooserUse::Locked, PanelToo::No);
    frmTeamRoster().set_enabled(false);
    FrmRoster& roster = frmRoster();
    roster.set_enabled(true);
    roster.show();
    gRow = 1;
    gPlayerName = cmbSelect.text();
    gSortOrder = "DESC";
    gSortColumn = "AVG";
    LISTPLAYER();
}

// The chooser and its controls stay locked beside the leaders view until its
// Done gives them back.
void FrmSide::load_accolade()
{
    gAccoladeSortColumn = "AVG";
    gSortOrder = "Desc";
    gLeagueName = cmbSelect.text();
    LISTACCOLADE();
    if (!rsAccolade || rsAccolade->record_count() == 0) {
        refuse();
        return;
    }
    frmAccolade().show();
    set_chooser_use(*this, ChooserUse::Locked, PanelToo::Yes);
}

void FrmSide::remove_name()
{
    if (is_protected(*mode_row(), cmbSelect.text())) {
        ui::beep();
        return;
    }
    m_askedName = cmbSelect.text();
    picSure.show();
    set_chooser_use(*this, ChooserUse::Locked, PanelToo::No);
}

void FrmSide::refuse()
{
    ui::beep();
    cmbSelect.set_text("");
    cmbSelect.set_focus();
}

void FrmSide::btnYes_click()
{
    set_chooser_use(*this, ChooserUse::Usable, PanelToo::No);
    if (const ModeRow* mode = roster_mode_row())
        delete_rows(*mode);
    picSure.hide();
}

void FrmSide::btnNo_click()
{
    set_chooser_use(*this, ChooserUse::Usable, PanelToo::No);
    picSure.hide();
}

void FrmSide::btnCancel_click()
{
    hide();
    frmSelect().set_enabled(true);
}

// Runs every time the box paints, so the list and the buttons stay locked
// while it is on view.
void FrmSide::picSure_paint()
{
    set_chooser_use(*this, ChooserUse::Locked, PanelToo::No);
}

// Left adds a game, right takes one away; the counter stops at the ends of
// its 16-bit range with a beep rather than wrapping round.
void FrmSide::lblSure_mouse_up(int button)
{
    if (button != ui::LeftButton && button != ui::RightButton)
        return;
    const int next = gGameMinimum + (button == ui::LeftButton ? 1 : -1);
    if (next > std::numeric_limits<std::int16_t>::max() || next < std::numeric_limits<std::int16_t>::min()) {
        ui::beep();
        return;
    }
    gGameMinimum = static_cast<std::int16_t>(next);
    lblSure.set_caption(std::to_string(gGameMinimum) + " game minimum");
}

void FrmSide::DELCOAC()
{
    delete_rows(*mode_row(Mode::Coach));
}

void FrmSide::DELPNK()
{
    delete_rows(*mode_row(Mode::LeagueBuilding));
}

void FrmSide::DELPLAY()
{
    delete_rows(*mode_row(Mode::Player));
}

// The walk over the whole table runs in one transaction, so a refusal of the
// engine anywhere in it takes every removal back. The protected names are
// checked once more here, at the moment of deletion. Once the rows are gone
// the status line no longer gives a refusal of an earlier try, the box is
// emptied and the list read again; when that fails the box lists
// what the walk reached, none when the file could not be opened, and the
// main window's status line says the rows were removed.
void FrmSide::delete_rows(const ModeRow& mode)
{
    const std::string name = m_askedName;
    if (is_protected(mode, name)) {
        ui::beep();
        return;
    }
    try {
        gTableName = mode.table;
        OPENTABLE();
        if (!remove_every_row_of(*rsTable->database(), mode, name)) {
            show_refusal(frmBrevolt().lblStatus, "Nothing was removed: the file would remove only part of the rows of \"" + name + "\"");
            return;
        }
    } catch (const db::Error& e) {
        report_failure(this, e);
        return;
    }
    clear_refusal(frmBrevolt().lblStatus);

    cmbSelect.clear();
    try {
        gDb = open_database();
        std::shared_ptr<db::Recordset> names = gDb->open_query(std::string(mode.names_query));
        *mode.names = names;
        add_every_name(*names, cmbSelect);
    } catch (const db::Error& e) {
        report_refill_failure(frmBrevolt().lblStatus, "The rows of \"" + name + "\" were removed.", e);
    }
}

}
