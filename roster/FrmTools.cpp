#include "roster/FrmTools.h"

#include "data/Modes.h"
#include "data/modData.h"
#include "platform/ui/ScopeGuard.h"
#include "player/FrmAddPlayer.h"
#include "resources/Pictures.h"
#include "roster/FrmRoster.h"
#include "roster/RosterFills.h"
#include "shell/ChooserReturn.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"
#include "shell/PanelLook.h"

#include <initializer_list>
#include <utility>

namespace pk {

namespace {

constexpr ui::Size kClientSize { 2505, 1995 };

// Where Add puts the player panel, and its Back button in the add layout.
constexpr ui::Point kPlayerPanelPlace { 3065, 3700 };
constexpr int kBackLeftForAdd = 3150;

// The captions of Add and Change, by mode.
struct ToolCaptions {
    Mode mode;
    const char* add;
    const char* change;
};

constexpr ToolCaptions kToolCaptions[] {
    { Mode::LeagueBuilding, "Add Player", "Change Team" },
    { Mode::Coach, "Add Player", "Change League" },
    { Mode::Player, "Add League", "Change Player" },
};

}

FrmTools& frmTools()
{
    return forms::get<FrmTools>();
}

FrmTools::FrmTools()
    : ui::Form("frmTools", Style::Dialog, &frmBrevolt())
{
    set_visible(false);
    set_caption("Roster Tools");
    const Insets frame = nonclient_insets();
    set_bounds(0, 0, kClientSize.width + frame.left + frame.right, kClientSize.height + frame.top + frame.bottom);
    set_back_colour(ui::colour::Grey);
    set_font(kBoldFont);

    struct Tile {
        ui::PictureBox& tile;
        int top;
        int width;
        ui::Label& caption;
        int caption_top;
        const char* text;
        int icon;
    };
    const Tile tiles[] {
        { picT1, 0, 2500, lblT1, 120, "Add Player", 1 },
        { picT3, 495, 2500, lblT3, 150, "Change Team", 2 },
        { picPrint, 990, 2505, lblPrint, 150, "Print Roster", 3 },
        { picExit, 1500, 2500, lblExit, 150, "Exit", 4 },
    };
    for (const Tile& t : tiles) {
        t.tile.set_bounds(15, t.top, t.width, 495);
        t.tile.set_border_style(ui::BorderStyle::None);
        t.tile.set_back_colour(ui::colour::Grey);
        t.tile.set_picture(pictures::tile(t.icon));
        t.caption.move(720, t.caption_top);
        t.caption.set_font(kBoldFont);
        t.caption.set_fore_colour(ui::colour::DarkGreen);
        t.caption.set_transparent(true);
        t.caption.set_auto_size(true);
        t.caption.set_caption(t.text);
    }

    on_activate = [this] { form_activate(); };
    for (ui::Control* c : std::initializer_list<ui::Control*> { &picT1, &lblT1 })
        c->on_mouse_move = [this](const ui::MouseEvent&) { highlight(picT1, lblT1, m_hotT1); };
    for (ui::Control* c : std::initializer_list<ui::Control*> { &picT3, &lblT3 })
        c->on_mouse_move = [this](const ui::MouseEvent&) { highlight(picT3, lblT3, m_hotT3); };
    picExit.on_mouse_move = [this](const ui::MouseEvent&) { highlight(picExit, lblExit, m_hotExit); };

    picT1.on_click = [this] { add_click(); };
    lblT1.on_click = [this] { add_click(); };
    picT3.on_click = [this] { change_picture_click(); };
    lblT3.on_click = [this] { change_caption_click(); };
    picExit.on_click = [this] { exit_click(); };
    lblExit.on_click = [this] { exit_click(); };
}

void FrmTools::form_activate()
{
    if (const ToolCaptions* row = row_of_mode(kToolCaptions)) {
        lblT1.set_caption(row->add);
        lblT3.set_caption(row->change);
    }
}

void FrmTools::GRAY()
{
    const std::pair<ui::PictureBox*, ui::Label*> tiles[] {
        { &picT1, &lblT1 }, { &picT3, &lblT3 }, { &picExit, &lblExit }, { &picPrint, &lblPrint },
    };
    for (auto [tile, caption] : tiles) {
        tile->set_back_colour(ui::colour::Grey);
        caption->set_fore_colour(ui::colour::DarkGreen);
    }
}

// Leaving a tile takes nothing back: the last tile entered stays lit, across
// closing and reopening too, until another of the three is entered.
void FrmTools::highlight(ui::PictureBox& tile, ui::Label& caption, std::int16_t& flag)
{
    if (flag == 0) {
        GRAY();
        tile.set_back_colour(ui::colour::DarkGreen);
        caption.set_fore_colour(ui::colour::White);
    }
    m_hotT1 = 0;
    m_hotT3 = 0;
    m_hotExit = 0;
    flag = 1;
}

// The player panel in its add layout, beneath the roster, which stays
// disabled and greyed until the panel closes.
void FrmTools::add_click()
{
    FrmAddPlayer& panel = frmAddPlayer();
    panel.lblDone.set_caption("Done");
    gEditExisting = 0;
    panel.picAnother.show();
    panel.picBack.set_left(kBackLeftForAdd);
    for (ui::TextBox* box : { &panel.txtHome, &panel.txtWork, &panel.txtName, &panel.txtTeam, &panel.txtAddress })
        box->set_text("");
    panel.txtName.set_enabled(true);
    panel.move(kPlayerPanelPlace.x, kPlayerPanelPlace.y);
    panel.show();
    FrmRoster& roster = frmRoster();
    roster.set_enabled(false);
    roster.grdRoster.set_fore_colour(ui::colour::MidGrey);
    hide();
}

void FrmTools::leave_roster()
{
    CLRROSTER();
    frmAddPlayer().txtName.set_enabled(true);
    hide();
    frmRoster().set_enabled(false);
}

// Back to the chooser with its list read afresh: the teams of the league,
// the leagues of the coach team, or every player but the placeholder. The
// chooser is shown and usable before its list is read, so a file the engine
// refuses leaves it with its old list rather than leaving no way on.
void FrmTools::change_picture_click()
{
    leave_roster();
    FrmRoster& roster = frmRoster();
    const ui::ScopeGuard roster_hidden { [&roster] { roster.hide(); } };
    if (roster_mode_row())
        return_to_chooser(Refill::Yes, ShowChooser::Yes);
}

// Back to the chooser with the list it had before the roster opened.
void FrmTools::change_caption_click()
{
    leave_roster();
    if (roster_mode_row())
        return_to_chooser(Refill::No, ShowChooser::Yes);
    frmRoster().hide();
}

void FrmTools::exit_click()
{
    hide();
    frmRoster().set_enabled(true);
}

}
