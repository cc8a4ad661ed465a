/*
 * Shows a centred splash and, when its timer fires, brings up the main window from the handler.
 * Success stops the timer and queues the splash's destruction. Failure also stops the timer, then
 * goes to on_start_failure or, if none is set, out to the caller, so that handler must be in place
 * before the timer fires.
 */
#include "shell/FrmCover.h"

#include "platform/ui/Application.h"
#include "platform/ui/Host.h"
#include "resources/Pictures.h"
#include "shell/FrmBrevolt.h"
#include "shell/Forms.h"
#include "shell/PanelLook.h"

namespace pk {

FrmCover& frmCover()
{
    return forms::get<FrmCover>();
}

FrmCover::FrmCover()
    : ui::Form("frmCover", Style::Splash)
{
    set_visible(false);
    constexpr int width = 6345;
    constexpr int height = 3885;
    const ui::Size screen = ui::Application::instance().host().screen_size();
    // On a screen 9600 wide the left edge is (9600 - 6345) / 2 = 1627, rounded down.
    set_bounds((screen.width - width) / 2, (screen.height - height) / 2, width, height);
    set_back_colour(ui::colour::SystemWindow);
    set_picture(pictures::splash());

    Label3.move(1650, 1680);
    Label3.set_font(kTextFont);
    Label3.set_fore_colour(ui::colour::Black);
    Label3.set_transparent(true);
    Label3.set_auto_size(true);
    Label3.set_caption("32BIT WINDOWS 95");
    Image1.set_bounds(2040, 270, 480, 480);
    Image1.set_picture(pictures::program_icon_large());
    lblVersion.move(5220, 2130);
    lblVersion.set_font(kBoldFont);
    lblVersion.set_fore_colour(ui::colour::Black);
    lblVersion.set_transparent(true);
    lblVersion.set_auto_size(true);
    lblVersion.set_caption("Version 1.1");

    tmrStart.set_interval(750);
    tmrStart.on_timer = [this] { start_timer(); };
    tmrStart.set_enabled(true);
}

// Fires once: shows the main window, which runs its start-up first, then
// stops and the splash goes. The splash cannot be destroyed inside its own
// timer's handler, so its unload is posted.
void FrmCover::start_timer()
{
    set_mouse_pointer(ui::MousePointer::Hourglass);
    try {
        frmBrevolt().show();
    } catch (const std::exception& e) {
        // Without this the timer could fire again and repeat the failed start-up, since FrmBrevolt
        // marks itself loaded only after form_load returns.
        tmrStart.set_enabled(false);
        if (!on_start_failure)
            throw;
        on_start_failure(e);
        return;
    }
    tmrStart.set_enabled(false);
    ui::Application::instance().post([] { forms::unload<FrmCover>(); });
}

}
