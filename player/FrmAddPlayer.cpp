#include "player/FrmAddPlayer.h"

#include "data/Modes.h"
#include "data/modData.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Menu.h"
#include "platform/ui/TextLayout.h"
#include "resources/Pictures.h"
#include "roster/FrmRoster.h"
#include "roster/RosterFills.h"
#include "roster/RosterLine.h"
#include "shell/Failures.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"
#include "shell/FrmTeamRoster.h"
#include "shell/PanelLook.h"

#include <optional>
#include <string>

namespace pk {

namespace {

constexpr ui::Colour kIconGround = 0x00404000;
constexpr int kNormalFace = 39;
constexpr int kHoverFace = 40;
constexpr int kBackBesideAnother = 3150;

constexpr int kEnter = 13;
constexpr int kApostrophe = 39;
constexpr int kNameLimit = 20;
constexpr int kAddressLimit = 55;
constexpr int kPhoneLength = 14;

constexpr const char* kNoName = "Must fill Name information...";
constexpr const char* kNothingChanged = ": nothing was changed";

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

// The faces of Done, Another and Back after a move over an area, by the
// area's hoverBtn value.
struct HoverRow {
    std::int16_t area;
    int done;
    int another;
    int back;
};

constexpr HoverRow kHoverRows[] {
    { 0, kHoverFace, kNormalFace, kNormalFace },
    { 2, kNormalFace, kHoverFace, kNormalFace },
    { 3, kNormalFace, kNormalFace, kHoverFace },
    { 1, kNormalFace, kNormalFace, kNormalFace },
};

const std::string& or_default(const ui::TextBox& box, const std::string& fallback)
{
    return box.text().empty() ? fallback : box.text();
}

}

FrmAddPlayer& frmAddPlayer()
{
    return forms::get<FrmAddPlayer>();
}

FrmAddPlayer::FrmAddPlayer()
    : ui::Form("frmAddPlayer", Style::Panel, &frmBrevolt())
{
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

    const struct {
        ui::Control& control;
        std::int16_t area;
    } areas[] {
        { picDone, 0 }, { lblDone, 0 }, { picAnother, 2 }, { lblAnother, 2 }, { picBack, 3 }, { lblBack, 3 },
        { *this, 1 }, { lblHelp, 1 }, { lblEnterName, 1 }, { lblAVG, 1 },
    };
    for (const auto& a : areas) {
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

    for (std::size_t i = 0; i < kStatistics.size(); ++i) {
        const StripPlace& place = kStripPlaces[i];
        ui::Label& head = *m_headers[i];
        head.set_bounds(place.header_left, 90, place.header_width, 195);
        head.set_alignment(ui::Alignment::Centre);
        set_text_look(head, kBoldFont, ui::colour::DarkGreen);
        head.set_caption(std::string(kStatistics[i].header));

        ui::Label& shown = *m_values[i];
        // The AB value, the first count, stands a little taller.
        shown.set_bounds(place.value_left, 0, place.value_width, i == kFirstCountStatistic ? 255 : 225);
        shown.set_alignment(ui::Alignment::Centre);
        set_text_look(shown, kTextFont, ui::colour::Black);
        shown.set_caption(statistic_text(kStatistics[i].kind, 0));
    }
}

void FrmAddPlayer::wire_entry_rules()
{
    const struct {
        ui::TextBox& box;
        int limit;
    } name_boxes[] { { txtName, kNameLimit }, { txtAddress, kAddressLimit }, { txtTeam, kNameLimit } };
    for (const auto& n : name_boxes) {
        ui::TextBox* box = &n.box;
        const int limit = n.limit;
        box->on_key_press = [this, box, limit](int& key_ascii) { name_key_press(*box, limit, key_ascii); };
        box->on_key_up = [this, box](ui::KeyEvent&) { name_key_up(*box); };
        box->on_got_focus = [this, box] { box_got_focus(*box, box != &txtName); };
    }
    for (ui::TextBox* box : { &txtHome, &txtWork }) {
        box->on_key_press = [this](int& key_ascii) { m_lastKey = static_cast<std::int16_t>(key_ascii); };
        box->on_key_up = [this, box](ui::KeyEvent& key) { phone_key_up(*box, key.key_code); };
        box->on_got_focus = [this, box] { box_got_focus(*box, true); };
    }
}

// Each time the panel becomes the active one: the Done button's caption and
// the focus by the layout, the captions and boxes by the mode.
void FrmAddPlayer::form_activate()
{
    // A refusal of the entry last on the panel is no reason for this one.
    if (m_left) {
        clear_refusal(lblHelp);
        m_left = false;
    }
    if (gEditExisting == 1) {
        lblDone.set_caption("Change");
        txtAddress.set_focus();
    } else {
        lblDone.set_caption("Done");
        txtName.set_focus();
    }
    const ModeRow* mode = roster_mode_row();
    if (mode) {
        const ModeLook& look = mode->entry == Entry::LeagueLine ? kLeagueLook : kPlayerLook;
        lblHeader.set_caption(look.header);
        lblEnterName.set_caption(look.name_caption);
        lblAddress.set_caption(look.address_caption);
        lblWork.set_caption(look.work_caption);
        txtWork.set_visible(!look.team_box);
        txtTeam.set_visible(look.team_box);
    }
    if (mode && mode->opened_from == Chooser::TeamChooser)
        frmTeamRoster().show();
}

void FrmAddPlayer::set_visible(bool visible)
{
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
    picBack.set_left(kBackBesideAnother);
}

// The caption leaves the grid grey until the roster's next activation, and
// the phones, the team and Back's place as they are.
void FrmAddPlayer::lblBack_click()
{
    hide();
    txtName.set_text({});
    txtAddress.set_text({});
    frmRoster().set_enabled(true);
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
    add_record(true);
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
        add_record(false);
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

void FrmAddPlayer::add_record(bool by_done)
{
    gTableName = roster_mode_row()->table;
    OPENTABLE();
    db::Recordset& rs = *rsTable;
    add_new_record(rs);
    write_names(rs);
    if (by_done) {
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

// The text is judged before the key takes its effect; the key is never
// swallowed.
void FrmAddPlayer::name_key_press(ui::TextBox& box, int limit, int key_ascii)
{
    if (key_ascii == kEnter && !box.text().empty()) {
        if (&box == &txtName)
            another();
        else
            done();
        return;
    }
    if (key_ascii == kApostrophe) {
        ui::beep();
        m_quoteTyped = 1;
        return;
    }
    if (ui::character_count(box.text()) > limit) {
        ui::beep();
        box.set_text(ui::first_characters(box.text(), limit));
        box.set_sel_start(static_cast<int>(box.text().size()));
    }
}

void FrmAddPlayer::name_key_up(ui::TextBox& box)
{
    if (m_quoteTyped == 1) {
        box.set_text({});
        m_quoteTyped = 0;
    }
}

// Looks only at the length and at the last character typed into a phone box;
// only the digits pass to the length rules.
void FrmAddPlayer::phone_key_up(ui::TextBox& box, int key_code)
{
    if (key_code == kEnter && !txtName.text().empty()) {
        done();
        return;
    }
    if (m_lastKey < '0' || m_lastKey > '9') {
        box.set_text({});
        ui::beep();
        return;
    }
    const std::string text = box.text();
    const int length = ui::character_count(text);
    if (length == 3) {
        box.set_text("(" + text + ") ");
        box.set_sel_start(static_cast<int>(box.text().size()));
    } else if (length == 9) {
        box.set_text(text + "-");
        box.set_sel_start(static_cast<int>(box.text().size()));
    } else if (length >= kPhoneLength) {
        ui::beep();
        box.set_text(ui::first_characters(text, kPhoneLength));
        box.set_sel_start(static_cast<int>(box.text().size()));
    }
}

void FrmAddPlayer::box_got_focus(ui::TextBox& box, bool clears_dash)
{
    if (clears_dash && box.text() == kLeftEmpty)
        box.set_text({});
    box.set_sel_start(static_cast<int>(box.text().size()));
}

}
