/*
 * Builds the panel once, then adjusts it at each activation. The constructor lays out the controls
 * and ties clicks and mouse moves to handlers; form_activate later takes the Done caption and the
 * focus from gEditExisting, and the other captions and the fourth box from roster_mode_row().
 * Hiding the panel raises m_left, which tells the next activation to drop an old refusal. The Back
 * handlers close the panel without writing a record and enable the roster window again.
 */
#include "player/FrmAddPlayer.h"

#include "data/Modes.h"
#include "data/modData.h"
#include "platform/ui/ImageList.h"
#include "resources/Pictures.h"
#include "roster/FrmRoster.h"
#include "shell/Failures.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"
#include "shell/FrmTeamRoster.h"
#include "shell/PanelLook.h"

#include <string>

// The player panel itself: its controls and their places, the activation
// that sets captions, boxes and focus by mode and layout, Back, and the
// hover faces of the three picture buttons.

namespace pk {

namespace {

constexpr ui::Colour kIconGround = 0x00404000;
constexpr int kNormalFace = 39;
constexpr int kHoverFace = 40;
// Back's left edge in the add layout; VIEWPLAYER moves Back to 1830, into Another's place.
constexpr int kBackBesideAnother = 3150;

// Captions and boxes that the activation sets, by mode.
struct ModeLook {
    const char* header;
    const char* name_caption;
    const char* address_caption;
    const char* work_caption;
    bool team_box; // txtTeam in the place of txtWork
};

constexpr ModeLook kPlayerLook { "PERSONAL INFORMATION", "Player Name -", "Address - ", "Work Phone -", false };
constexpr ModeLook kLeagueLook { "LEAGUE INFORMATION", "New League -", "Contact -", "Team Name -", true };

// The faces of Done, Another and Back after a move over an area, by the
// area's hoverBtn value.
struct HoverRow {
    std::int16_t area;
    int done;
    int another;
    int back;
};

// Each area needs a row: hover records an area without one but leaves the previous faces showing.
// Area 2 gives Done, Another and Back the pictures 39, 40 and 39.
constexpr HoverRow kHoverRows[] {
    { 0, kHoverFace, kNormalFace, kNormalFace },
    { 2, kNormalFace, kHoverFace, kNormalFace },
    { 3, kNormalFace, kNormalFace, kHoverFace },
    { 1, kNormalFace, kNormalFace, kNormalFace },
};

}

FrmAddPlayer& frmAddPlayer()
{
    return forms::get<FrmAddPlayer>();
}

FrmAddPlayer::FrmAddPlayer()
    : ui::Form("frmAddPlayer", Style::Panel, &frmBrevolt())
{
    // Runs this class's own set_visible, so m_left is raised and the first activation starts with
    // clear_refusal.
    set_visible(false);
    set_bounds(3065, 3700, 6075, 2145);
    set_back_colour(ui::colour::DarkGreen);

    lay_out_title();
    lay_out_buttons();
    lay_out_boxes();
    lay_out_strip();
    wire_entry_rules();

    on_activate = [this] { form_activate(); };
    on_paint = [this] { m_hoverBtn = 0; };

    picDone.on_click = [this] { done(); };
    lblDone.on_click = [this] { done(); };
    picAnother.on_click = [this] { another(); };
    picBack.on_click = [this] { picBack_click(); };
    lblBack.on_click = [this] { lblBack_click(); };

    // A caption shares its button's number, so moving between the two changes no face. The form
    // itself and the plain labels are area 1, which returns all three faces to normal.
    const struct {
        ui::Control& control;
        std::int16_t area;
    } areas[] {
        { picDone, 0 }, { lblDone, 0 }, { picAnother, 2 }, { lblAnother, 2 }, { picBack, 3 }, { lblBack, 3 },
        { *this, 1 }, { lblHelp, 1 }, { lblEnterName, 1 }, { lblAVG, 1 },
    };
    for (const auto& a : areas) {
        // The handlers outlive the areas array, so each takes its number by value; a captured
        // reference to the row would dangle.
        const std::int16_t area = a.area;
        a.control.on_mouse_move = [this, area](const ui::MouseEvent&) { hover(area); };
    }
}

void FrmAddPlayer::lay_out_title()
{
    Picture1.set_dock(ui::Dock::Top);
    Picture1.set_bounds(0, 0, 6075, 165);
    Picture1.set_border_style(ui::BorderStyle::None);
    Picture1.set_back_colour(ui::colour::SystemWindow);
    lblHeader.set_bounds(0, -30, 2850, 240);
    set_text_look(lblHeader, kTitleFont, ui::colour::DarkGreen);
    lblHeader.set_auto_size(true);
    lblHeader.set_caption("PERSONAL INFORMATION");

    imgOne.set_bounds(30, 180, 480, 480);
    imgOne.set_border_style(ui::BorderStyle::None);
    imgOne.set_back_colour(kIconGround);
    imgOne.set_auto_size(true);
    imgOne.set_picture(pictures::panel_icon("icon_player"));

    lblHelp.set_bounds(570, 195, 5685, 165);
    set_text_look(lblHelp, kSmallBoldFont, ui::colour::White);
    lblHelp.set_caption("Please enter all availiable information...");
}

void FrmAddPlayer::lay_out_buttons()
{
    lay_out_picture_button(picDone, 510, 405, frmBrevolt().imgListPearl.picture(kNormalFace), lblDone, 465, " Done", CaptionSize::FitsText);
    lay_out_picture_button(picAnother, 1830, 405, frmBrevolt().imgListPearl.picture(kNormalFace), lblAnother, 720, " Another", CaptionSize::FitsText);
    lay_out_picture_button(picBack, kBackBesideAnother, 405, frmBrevolt().imgListPearl.picture(kNormalFace), lblBack, 435, " Back", CaptionSize::FitsText);
}

void FrmAddPlayer::lay_out_boxes()
{
    // Within this function the name hides the other Entry, whose LeagueLine form_activate tests.
    struct Entry {
        ui::TextBox& box;
        int left;
        int top;
        int width;
        ui::Label* caption;
        int caption_left;
        int caption_top;
        const char* text;
        ui::Shape* line;
    };
    // txtWork and txtTeam start at the same point because form_activate shows one of them at a
    // time. txtTeam has no caption or line of its own: lblWork is recaptioned for it and Shape4
    // stays put. Row order is also tab order, 0 for txtName to 4 for txtTeam.
    const Entry entries[] {
        { txtName, 1290, 660, 4725, &lblEnterName, 90, 660, "Player Name -", &Shape1 },
        { txtAddress, 1290, 900, 4725, &lblAddress, 90, 885, "Address -", &Shape2 },
        { txtHome, 1290, 1140, 1215, &lblHome, 90, 1110, "Home Phone -", &Shape3 },
        { txtWork, 3840, 1140, 1305, &lblWork, 2640, 1140, "Work Phone -", &Shape4 },
        { txtTeam, 3840, 1140, 2170, nullptr, 0, 0, nullptr, nullptr },
    };
    int tab = 0;
    for (const Entry& e : entries) {
        e.box.set_bounds(e.left, e.top, e.width, 210);
        e.box.set_border_style(ui::BorderStyle::None);
        e.box.set_back_colour(ui::colour::White);
        e.box.set_fore_colour(ui::colour::DarkGreen);
        e.box.set_font(kTextFont);
        e.box.set_tab_index(tab++);
        if (e.caption) {
            e.caption->move(e.caption_left, e.caption_top);
            set_text_look(*e.caption, kBoldFont, ui::colour::White);
            e.caption->set_auto_size(true);
            e.caption->set_caption(e.text);
        }
        if (e.line) {
            e.line->set_bounds(e.left - 15, e.top, 15, 210);
            e.line->set_fore_colour(ui::colour::White);
        }
    }
    txtTeam.set_visible(false);
}

void FrmAddPlayer::lay_out_strip()
{
    Picture2.set_bounds(15, 1380, 6045, 750);
    Picture2.set_border_style(ui::BorderStyle::None);
    Picture2.set_back_colour(ui::colour::White);
    Image1.set_bounds(210, 150, 480, 480);
    Image1.set_picture(pictures::panel_icon("icon_player_stats"));

    picUpdate.set_bounds(930, 330, 4635, 255);
    picUpdate.set_border_style(ui::BorderStyle::Single);
    picUpdate.set_back_colour(ui::colour::LightYellow);
    picUpdate.set_enabled(false);

    // One index serves four arrays. kStripPlaces takes its size from kStatistics, but m_headers
    // and m_values are fixed at 13, so a longer kStatistics would run past their ends unless they
    // grow too.
    for (std::size_t i = 0; i < kStatistics.size(); ++i) {
        const StripPlace& place = kStripPlaces[i];
        ui::Label& head = *m_headers[i];
        head.set_bounds(place.header_left, 90, place.header_width, 195);
        head.set_alignment(ui::Alignment::Centre);
        set_text_look(head, kBoldFont, ui::colour::DarkGreen);
        head.set_caption(std::string(kStatistics[i].header));

        // Values are placed within picUpdate, which starts at 930, but headers within Picture2.
        // The first value, at 120, thus stands at about 1050 on the strip, near its header at
        // 1080.
        ui::Label& shown = *m_values[i];
        // The AB value, the first count, stands a little taller.
        shown.set_bounds(place.value_left, 0, place.value_width, i == kFirstCountStatistic ? 255 : 225);
        shown.set_alignment(ui::Alignment::Centre);
        set_text_look(shown, kTextFont, ui::colour::Black);
        shown.set_caption(statistic_text(kStatistics[i].kind, 0));
    }
}

// Each time the panel becomes the active one: the Done button's caption and
// the focus by the layout, the captions and boxes by the mode.
void FrmAddPlayer::form_activate()
{
    // A refusal of the entry last on the panel is no reason for this one.
    if (m_left) {
        // Done only after a hiding, so a refusal of the entry still on the panel survives when the
        // panel merely becomes active again.
        clear_refusal(lblHelp);
        m_left = false;
    }
    if (gEditExisting == 1) {
        lblDone.set_caption("Change");
        // VIEWPLAYER has disabled txtName, so the focus goes to the first box that can be edited.
        txtAddress.set_focus();
    } else {
        lblDone.set_caption("Done");
        txtName.set_focus();
    }
    // Without a mode row the captions and boxes keep what they last had.
    const ModeRow* mode = roster_mode_row();
    if (mode) {
        const ModeLook& look = mode->entry == Entry::LeagueLine ? kLeagueLook : kPlayerLook;
        lblHeader.set_caption(look.header);
        lblEnterName.set_caption(look.name_caption);
        lblAddress.set_caption(look.address_caption);
        lblWork.set_caption(look.work_caption);
        // The opposite of txtTeam's visibility, since both boxes fill the same place. The writes
        // store txtTeam in WORKPHONE for a league line and txtWork otherwise, so this choice must
        // agree with theirs.
        txtWork.set_visible(!look.team_box);
        txtTeam.set_visible(look.team_box);
    }
    if (mode && mode->opened_from == Chooser::TeamChooser)
        frmTeamRoster().show();
}

void FrmAddPlayer::set_visible(bool visible)
{
    // Showing must leave the flag raised, or form_activate could not tell a new opening from a
    // return to the panel.
    if (!visible)
        m_left = true;
    ui::Form::set_visible(visible);
}

void FrmAddPlayer::hover(std::int16_t area)
{
    if (m_hoverBtn != area) {
        for (const HoverRow& row : kHoverRows) {
            if (row.area != area)
                continue;
            const ui::ImageList& faces = frmBrevolt().imgListPearl;
            picDone.set_picture(faces.picture(row.done));
            picAnother.set_picture(faces.picture(row.another));
            picBack.set_picture(faces.picture(row.back));
        }
    }
    m_hoverBtn = area;
}

void FrmAddPlayer::picBack_click()
{
    frmRoster().grdRoster.set_fore_colour(ui::colour::DarkGreen);
    hide();
    for (ui::TextBox* box : { &txtName, &txtAddress, &txtHome, &txtWork, &txtTeam })
        box->set_text({});
    frmRoster().set_enabled(true);
    // Undoes the view layout's shift to 1830; after the add layout it changes nothing.
    picBack.set_left(kBackBesideAnother);
}

// The caption leaves the grid grey until the roster's next activation, and
// the phones, the team and Back's place as they are.
void FrmAddPlayer::lblBack_click()
{
    hide();
    txtName.set_text({});
    txtAddress.set_text({});
    // The opener disabled the roster window, so closing the panel without this would leave it
    // disabled.
    frmRoster().set_enabled(true);
}

}
