#include "shell/FrmSelect.h"

#include "data/Modes.h"
#include "data/modData.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComboBox.h"
#include "resources/Pictures.h"
#include "shell/FrmBrevolt.h"
#include "shell/FrmMode.h"
#include "shell/FrmSide.h"
#include "shell/FrmTeamRoster.h"
#include "shell/Forms.h"
#include "shell/ListWalk.h"
#include "shell/PanelLook.h"

#include <iterator>
#include <memory>
#include <string>
#include <string_view>

namespace pk {

namespace {

// The four tools in one row at y 1200, each with its tip at its top-left, the
// marker its hover leaves in lblHeader and its status sentence.
struct ToolRow {
    const char* picture_name;
    int left;
    const char* tip_name;
    const char* tip_text;
    const char* marker;
    const char* status;
};

constexpr int kToolTop = 1200;
// Where Back stands, except in the Accolade mode, whose choice moves it to
// Create's place.
constexpr int kBackLeft = 2310;

constexpr ToolRow kTools[FrmSelect::kToolCount] {
    { "picTool1", 30, "lblLoad", " Load ", "LOAD LEAGUE", "Selecting this tool will allow you to load" },
    { "picTool2", 780, "lblCreate", " Create ", "Create League", "Selecting this tool will allow you to create" },
    { "picTool3", 1530, "lblDelete", " Remove ", "Delete League", "Selecting this tool will allow you to remove" },
    { "picTool4", kBackLeft, "lblCancel", " Back ", "Cancel", "Selecting this tool will allow you to back-up" },
};

// The full badge and the name of each mode: what the paint shows for gMode,
// and the pictures Back gives the mode panel's badges again, in the order of
// the badges.
struct BadgeRow {
    Mode mode;
    int picture;
    const char* name;
};

constexpr BadgeRow kBadges[] {
    { Mode::LeagueBuilding, 1, "Pennantkeeper" },
    { Mode::Coach, 10, "Coach" },
    { Mode::Player, 19, "Player" },
    { Mode::Accolade, 28, "Accolade" },
};

// How Load and Remove prepare the chooser for a mode: its title, its button's
// caption, its prompt, and the name left out of the mode's list (empty:
// none).
struct FillRow {
    Mode mode;
    const char* title;
    const char* button;
    const char* prompt;
    std::string_view left_out;
};

constexpr FillRow kLoadFills[] {
    { Mode::LeagueBuilding, "LOAD LEAGUE", "Load", "Please select League...", "Coaches League" },
    { Mode::Coach, "LOAD TEAM", "Load", "Please Select Team...", kPlaceholder },
    { Mode::Player, "LOAD PLAYER", "Load", "Please Select Player...", kPlaceholder },
    { Mode::Accolade, "LOAD LEAGUE", "Load", "Please select League...", "Coaches League" },
};

constexpr FillRow kRemoveFills[] {
    { Mode::LeagueBuilding, "Remove League", "Remove", "Please select League...", "" },
    { Mode::Coach, "Remove Team", "Remove", "Please select Team...", kPlaceholder },
    { Mode::Player, "Remove Player", "Remove", "Please select Player...", kPlaceholder },
};

// Adds every named row of the mode's list to the chooser's list, but the
// left-out name; every row is visited once. A list never opened adds nothing.
void walk_list(const FillRow& row)
{
    const std::shared_ptr<db::Recordset>& list = *mode_row(row.mode)->names;
    if (list)
        add_every_name(*list, frmSide().cmbSelect, row.left_out, EmptyNames::LeftOut);
}

// The chooser's title, button caption and prompt.
void fill_chooser(const FillRow& row)
{
    FrmSide& side = frmSide();
    side.lblZero.set_caption(row.title);
    side.btnStar.set_caption(row.button);
    side.lblOne.set_caption(row.prompt);
}

}

FrmSelect& frmSelect()
{
    return forms::get<FrmSelect>();
}

FrmSelect::FrmSelect()
    : ui::Form("frmSelect", Style::Panel, &frmBrevolt())
    , m_tools { make_tools() }
{
    set_visible(false);
    set_bounds(0, 0, 2955, 5865);
    set_back_colour(ui::colour::SystemWindow);
    set_font(kBoldFont);

    picMode.move(30, 0);
    picMode.set_back_colour(ui::colour::SystemWindow);
    picMode.set_auto_size(true);
    picMode.set_picture(frmBrevolt().imgListPearl.picture(1));
    lblMode.move(1230, 210);
    lblMode.set_font(kTitleFont);
    lblMode.set_fore_colour(ui::colour::Black);
    lblMode.set_transparent(true);
    lblMode.set_auto_size(true);
    lblModeD.set_bounds(1290, 450, 1575, 375);
    lblModeD.set_font(kDescriptionFont);
    lblModeD.set_fore_colour(ui::colour::Black);
    lblModeD.set_transparent(true);
    lblModeD.set_word_wrap(true);
    lblModeD.set_caption("Please select tool from below");
    lblHeader.move(30, 5640);
    lblHeader.set_caption("Label1");
    lblHeader.set_visible(false);

    on_paint = [this] { form_paint(); };
    for (int i = 0; i < kToolCount; ++i)
        m_tools[i].picture->on_mouse_move = [this, i](const ui::MouseEvent&) { tool_mouse_move(i); };
    // A tip acts as its tool: both take the same handlers.
    for (ui::Control* c : { static_cast<ui::Control*>(&picTool1), static_cast<ui::Control*>(&lblLoad) }) {
        c->on_mouse_down = [this](const ui::MouseEvent&) { load_mouse_down(); };
        c->on_mouse_up = [this](const ui::MouseEvent&) { load_mouse_up(); };
    }
    for (ui::Control* c : { static_cast<ui::Control*>(&picTool2), static_cast<ui::Control*>(&lblCreate) })
        c->on_click = [this] { create_click(); };
    for (ui::Control* c : { static_cast<ui::Control*>(&picTool3), static_cast<ui::Control*>(&lblDelete) }) {
        c->on_mouse_down = [this](const ui::MouseEvent&) { remove_mouse_down(); };
        c->on_click = [this] { remove_click(); };
    }
    for (ui::Control* c : { static_cast<ui::Control*>(&picTool4), static_cast<ui::Control*>(&lblCancel) })
        c->on_click = [this] { back_click(); };
}

std::array<FrmSelect::Tool, FrmSelect::kToolCount> FrmSelect::make_tools()
{
    std::array<Tool, kToolCount> made;
    for (int i = 0; i < kToolCount; ++i) {
        const ToolRow& row = kTools[i];
        Tool& t = made[i];
        t.picture = &add<ui::PictureBox>(row.picture_name);
        t.picture->move(row.left, kToolTop);
        t.picture->set_back_colour(ui::colour::SystemWindow);
        t.picture->set_auto_size(true);
        t.picture->set_picture(pictures::tool(i + 1));

        t.tip = &t.picture->add<ui::Label>(row.tip_name);
        t.tip->move(0, 0);
        t.tip->set_font(kSmallFont);
        t.tip->set_back_colour(ui::colour::LightYellow);
        t.tip->set_fore_colour(ui::colour::SystemWindowText);
        t.tip->set_border_style(ui::BorderStyle::Single);
        t.tip->set_auto_size(true);
        t.tip->set_caption(row.tip_text);
        t.tip->set_visible(false);
    }
    return made;
}

void FrmSelect::CLRLBLS()
{
    lblCreate.hide();
    lblLoad.hide();
    lblDelete.hide();
    lblCancel.hide();
}

void FrmSelect::form_paint()
{
    if (const BadgeRow* row = row_of_mode(kBadges)) {
        picMode.set_picture(frmBrevolt().imgListPearl.picture(row->picture));
        lblMode.set_caption(row->name);
    }
    picMode.show();
    frmBrevolt().lblOrder.hide();
    frmBrevolt().imgOrder.hide();
}

// The memo keeps the last tool's marker for good, so hovering that tool again
// does nothing even after the panel was hidden and shown again.
void FrmSelect::tool_mouse_move(int index)
{
    const ToolRow& row = kTools[index];
    if (lblHeader.caption() == row.marker)
        return;
    CLRLBLS();
    m_tools[index].tip->show();
    lblHeader.set_caption(row.marker);
    frmBrevolt().lblStatus.set_caption(row.status);
}

// Load, on a press of any button: the chooser is filled from the lists as they
// were last read, and the tool panel is disabled.
void FrmSelect::load_mouse_down()
{
    m_filled = false;
    gTool = 1;
    frmSide().cmbSelect.clear();
    if (const FillRow* row = row_of_mode(kLoadFills)) {
        fill_chooser(*row);
        if (row->mode == Mode::Accolade)
            frmTeamRoster().cmbSelect.clear();
        walk_list(*row);
    }
    set_enabled(false);
    m_filled = true;
}

// The release of the same press, which arrives although the press has
// disabled the panel.
void FrmSelect::load_mouse_up()
{
    if (!m_filled)
        return;
    FrmSide& side = frmSide();
    side.move(105, 1725);
    side.show();
    side.set_enabled(true);
}

// Remove, on a press of any button: the lists are read from the file afresh,
// so that the chooser shows what it holds now. OPENLISTS throws db::Error when
// the file cannot be read: the chooser still shows another tool's fill then,
// and the click does not open it.
void FrmSelect::remove_mouse_down()
{
    m_filled = false;
    OPENLISTS();
    gTool = 3;
    frmSide().cmbSelect.clear();
    if (const FillRow* row = row_of_mode(kRemoveFills)) {
        fill_chooser(*row);
        walk_list(*row);
    }
    m_filled = true;
}

void FrmSelect::remove_click()
{
    if (!m_filled)
        return;
    set_enabled(false);
    gTool = 3;
    frmSide().move(105, 1725);
    frmSide().show();
}

void FrmSelect::create_click()
{
    ui::beep();
}

void FrmSelect::back_click()
{
    hide();
    FrmMode& mode = frmMode();
    const ui::ImageList& pearls = frmBrevolt().imgListPearl;
    constexpr int modes = static_cast<int>(std::size(kBadges));
    for (int m = 0; m < modes; ++m)
        mode.badge(m).picture->set_picture(pearls.picture(kBadges[m].picture));
    for (int m = 0; m < modes; ++m) {
        mode.badge(m).title->show();
        mode.badge(m).description->show();
    }
    for (int m = 0; m < modes; ++m)
        mode.badge(m).picture->show();
    mode.move(15, 15);
    picMode.hide();
    picTool2.show();
    picTool3.show();
    picTool4.set_left(kBackLeft);
    frmBrevolt().imgOrder.show();
    mode.show();
}

}
