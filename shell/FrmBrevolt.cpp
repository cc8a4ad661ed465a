#include "shell/FrmBrevolt.h"

#include "data/Modes.h"
#include "data/modData.h"
#include "leaders/FrmAccolade.h"
#include "platform/ui/Application.h"
#include "platform/ui/Host.h"
#include "resources/Pictures.h"
#include "roster/FrmRoster.h"
#include "shell/Forms.h"
#include "shell/FrmMode.h"
#include "shell/FrmOrder.h"
#include "shell/PanelLook.h"

#include <utility>

namespace pk {

namespace {

// The size the window is created with, by which start-up centres it, and the
// outer size the resize rule holds it at.
constexpr ui::Size kCreatedSize { 9600, 6930 };
constexpr ui::Size kHeldSize { 9720, 7320 };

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
    lblOrder.set_font(kSmallFont);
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
    lblStatus.set_font(kBoldFont);
    lblStatus.set_fore_colour(ui::colour::SystemWindowText);
    lblStatus.set_caption("Welcome to Pennantkeeper '96");
    lblDate.set_bounds(8670, 135, 555, 195);
    lblDate.set_transparent(true);
    lblDate.set_font(kBoldFont);
    lblDate.set_fore_colour(ui::colour::SystemWindowText);
    lblDate.set_alignment(ui::Alignment::Centre);
    lblDate.set_caption("Date");

    // The roster popup, entry by entry; the roster window, which pops it up,
    // gives Update, View and Remove Player their actions. Exit only closes
    // the popup.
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
    gTableName = mode_row(Mode::LeagueBuilding)->table;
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

}
