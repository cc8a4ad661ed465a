#include "shell/FrmBrevolt.h"

#include "data/modData.h"
#include "leaders/FrmAccolade.h"
#include "platform/ui/Application.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Host.h"
#include "player/ViewPlayer.h"
#include "resources/Pictures.h"
#include "roster/FrmRoster.h"
#include "shell/Forms.h"
#include "shell/FrmMode.h"
#include "shell/FrmOrder.h"

#include <functional>
#include <string>
#include <utility>

namespace pk {

namespace {

// The size the window is created with, by which start-up centres it, and the
// outer size the resize rule holds it at.
constexpr ui::Size kCreatedSize { 9600, 6930 };
constexpr ui::Size kHeldSize { 9720, 7320 };

const ui::Font kStatusFont { "Arial", 8.25, true };
const ui::Font kTipFont { "Arial", 6.75, false };

// Where Update Player puts the H header, which then heads the singles.
constexpr int kSinglesHeaderLeft = 3765;

// What Remove Player takes out in each mode: the records of the table whose
// `chosen` field equals the chosen name and whose other two fields (when
// named) equal the program-wide names; whether the last entry is kept; the
// fill that shows the rest.
struct Removal {
    std::int16_t mode;
    bool keeps_one_entry;
    const char* table;
    int chosen;
    int field_a;
    const std::string* name_a;
    int field_b;
    const std::string* name_b;
    void (*fill)();
};

const Removal kRemovals[] {
    { 1, true, "BREVOLT", field::PLAYERNAME, field::LEAGUENAME, &gLeagueName, field::TEAMNAME, &gTeamName, &LISTLEAGUE },
    { 2, false, "COACH", field::PLAYERNAME, field::TEAMNAME, &gTeamName, field::LEAGUENAME, &gLeagueName, &LISTCOACH },
    { 3, true, "PLAYER", field::LEAGUENAME, field::PLAYERNAME, &gPlayerName, -1, nullptr, &LISTPLAYER },
};

}

FrmBrevolt& frmBrevolt()
{
    return forms::get<FrmBrevolt>();
}

FrmBrevolt::FrmBrevolt()
    : ui::Form("frmBrevolt", Style::MainWindow)
{
    set_visible(false);
    set_caption("Pennantkeeper '96 ");
    set_icon(pictures::program_icon());
    set_bounds(0, 0, kCreatedSize.width, kCreatedSize.height);
    set_back_colour(ui::colour::White);

    picToolbar.set_dock(ui::Dock::Top);
    picToolbar.set_height(525);
    picToolbar.set_back_colour(ui::colour::SystemWindow);
    picToolbar.set_picture(pictures::toolbar());
    Image2.set_bounds(60, -15, 480, 480);
    Image2.set_stretch(true);
    Image2.set_picture(pictures::program_icon());
    imgOrder.set_bounds(8985, 30, 480, 480);
    imgOrder.set_picture(pictures::order_icon());
    lblOrder.move(8775, 15);
    lblOrder.set_font(kTipFont);
    lblOrder.set_back_colour(ui::colour::LightYellow);
    lblOrder.set_fore_colour(ui::colour::SystemWindowText);
    lblOrder.set_border_style(ui::BorderStyle::Single);
    lblOrder.set_auto_size(true);
    lblOrder.set_caption(" Order ");
    lblOrder.set_visible(false);

    picSideshow.set_dock(ui::Dock::Left);
    picSideshow.set_width(375);
    picSideshow.set_back_colour(ui::colour::Grey);
    Image1.set_bounds(-15, 1400, 390, 4500);
    Image1.set_stretch(true);
    Image1.set_picture(pictures::side());

    picStatusbar.set_dock(ui::Dock::Bottom);
    picStatusbar.set_height(450);
    picStatusbar.set_back_colour(ui::colour::SystemWindow);
    picStatusbar.set_picture(pictures::statusbar());
    lblStatus.set_bounds(150, 135, 8115, 195);
    lblStatus.set_transparent(true);
    lblStatus.set_font(kStatusFont);
    lblStatus.set_fore_colour(ui::colour::SystemWindowText);
    lblStatus.set_caption("Welcome to Pennantkeeper '96");
    lblDate.set_bounds(8670, 135, 555, 195);
    lblDate.set_transparent(true);
    lblDate.set_font(kStatusFont);
    lblDate.set_fore_colour(ui::colour::SystemWindowText);
    lblDate.set_alignment(ui::Alignment::Centre);
    lblDate.set_caption("Date");

    // The roster popup, entry by entry; Update, View and Remove Player get
    // their actions with the roster window's update row, View Player and
    // Remove Player. Exit only closes the popup.
    const std::pair<ui::Menu*, const char*> menu_captions[] {
        { &mnuRoster, "&Roster" },
        { &mnuMirtand, "&Mirtand" },
        { &mnuUplayer, "&Update Player" },
        { &mnuRed, "-" },
        { &mnuVplayer, "&View Player" },
        { &mnuBlack, "-" },
        { &mnuRplayer, "&Remove Player" },
        { &mnuInt, "-" },
        { &mnuExit2, "E&xit" },
    };
    for (auto [menu, caption] : menu_captions)
        menu->set_caption(caption);

    for (int n = 1; n <= 40; ++n)
        imgListPearl.add(pictures::pearl(n));

    on_resize = [this] { form_resize(); };
    on_close = [this] { close_requested(); };
    imgOrder.on_mouse_move = [this](const ui::MouseEvent&) { order_icon_mouse_move(); };
    picToolbar.on_mouse_move = [this](const ui::MouseEvent&) { toolbar_mouse_move(); };
    imgOrder.on_click = [this] { order_click(); };
    lblOrder.on_click = [this] { order_click(); };
    // The popup's actions work on the roster window: a failure is told on
    // its help line, not on this window, which has none.
    const auto on_roster = [](std::function<void()> action) {
        return [action = std::move(action)] { ui::Application::instance().run_handler(&frmRoster(), action); };
    };
    mnuUplayer.on_click = on_roster([this] { mnuUplayer_click(); });
    mnuVplayer.on_click = on_roster([] { VIEWPLAYER(); });
    mnuRplayer.on_click = on_roster([this] { mnuRplayer_click(); });
}

void FrmBrevolt::set_visible(bool visible)
{
    if (visible && !m_loaded) {
        form_load();
        m_loaded = true;
    }
    const bool first_show = visible && !m_shown_once;
    ui::Form::set_visible(visible);
    if (first_show) {
        m_shown_once = true;
        form_resize();
    }
}

// The start-up, in this order; OPENLISTS throws db::Error when the database
// file cannot be opened or read, before anything else has changed.
void FrmBrevolt::form_load()
{
    OPENLISTS();

    const ui::Size screen = ui::Application::instance().host().screen_size();
    move((screen.width - width()) / 2, (screen.height - height()) / 2);

    frmOrder().move(105, 1200);
    mnuRoster.set_visible(false);
    frmMode().move(15, 15);
    frmMode().show();
    gTableName = "BREVOLT";
    frmRoster().move(3065, 45);
    frmAccolade().move(3065, 90);
    lblDate.set_caption(ui::Application::instance().host().short_date());
}

// The window can be minimised and restored, but neither maximised nor resized.
void FrmBrevolt::form_resize()
{
    if (window_state() == WindowState::Minimised)
        return;
    if (window_state() == WindowState::Maximised)
        set_window_state(WindowState::Normal);
    set_height(kHeldSize.height);
    set_width(kHeldSize.width);
}

// Closing the main window ends the program without a question; everything
// written so far is already in the file.
void FrmBrevolt::close_requested()
{
    ui::Application::instance().quit(0);
}

void FrmBrevolt::order_icon_mouse_move()
{
    frmMode().CLRMODE();
    lblOrder.show();
}

void FrmBrevolt::toolbar_mouse_move()
{
    lblOrder.hide();
}

void FrmBrevolt::order_click()
{
    imgOrder.hide();
    lblOrder.hide();
    frmMode().lblMode1.hide();
    frmMode().set_enabled(false);
    frmOrder().move(105, 1200);
    frmOrder().show();
}

// The update row on, for the chosen name: fresh zeros and rates, the grid
// greyed and closed to the popup until Yes or No. The counters themselves
// are 0 already, as every way out of the row leaves them.
void FrmBrevolt::mnuUplayer_click()
{
    FrmRoster& roster = frmRoster();
    for (ui::Label* rate : { &roster.lblUAVG, &roster.lblUSLG, &roster.lblUOBP })
        rate->set_caption(".000");
    for (ui::Label* counter : { &roster.lblUAB, &roster.lblUR, &roster.lblUH, &roster.lblU2B, &roster.lblU3B,
             &roster.lblUHR, &roster.lblURBI, &roster.lblUSO, &roster.lblUBB, &roster.lblUSB })
        counter->set_caption("0");
    roster.lblUPlayer.set_caption(mnuMirtand.caption());
    roster.grdRoster.set_fore_colour(ui::colour::Grey);
    roster.grdRoster.set_enabled(false);
    roster.picUpdate.set_back_colour(ui::colour::LightYellow);
    roster.picUpdate.set_enabled(true);
    roster.lblH.set_left(kSinglesHeaderLeft);
    roster.lblH.set_caption("1B");
}

// Every record of the chosen row goes, duplicates included, in one
// transaction: a deletion the engine refuses leaves every record in place.
// No question is asked; the roster comes back ordered by AVG.
void FrmBrevolt::mnuRplayer_click()
{
    const Removal* removal = nullptr;
    for (const Removal& row : kRemovals) {
        if (row.mode == gMode)
            removal = &row;
    }
    if (!removal)
        return;

    FrmRoster& roster = frmRoster();
    if (removal->keeps_one_entry && gRow - 1 == 1) {
        roster.lblHelp.set_caption("You must keep one entry...");
        ui::beep();
        return;
    }

    const std::string chosen = mnuMirtand.caption();
    gTableName = removal->table;
    OPENTABLE();
    db::Recordset::FieldValues match { { removal->chosen, chosen }, { removal->field_a, *removal->name_a } };
    if (removal->name_b)
        match.push_back({ removal->field_b, *removal->name_b });
    rsTable->remove_all_equal(match);
    gSortColumn = "AVG";
    removal->fill();
}

}
