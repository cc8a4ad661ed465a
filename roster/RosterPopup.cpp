#include "roster/FrmRoster.h"

#include "platform/ui/Application.h"
#include "platform/ui/Menu.h"
#include "player/ViewPlayer.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"

#include <functional>
#include <string>
#include <utility>

// The roster popup: a mouse-up over a name picks that line and pops up the
// main window's roster menu; its items Update Player (the update row), View
// Player (the player panel) and Remove Player act on the line picked last.

namespace pk {

namespace {

// The grid column that holds the names the popup acts on.
constexpr int kNameColumn = 1;

}

// The popup's actions work on the roster window: a failure is told on its
// help line, not on the main window, which has none. Exit only closes the
// popup.
void FrmRoster::wire_popup()
{
    grdRoster.on_mouse_up = [this](const ui::MouseEvent&) { grid_mouse_up(); };

    const auto on_roster = [this](std::function<void()> action) {
        return [this, action = std::move(action)] { ui::Application::instance().run_handler(this, action); };
    };
    FrmBrevolt& main = frmBrevolt();
    main.mnuUplayer.on_click = on_roster([this] { mnuUplayer_click(); });
    main.mnuVplayer.on_click = on_roster([] { VIEWPLAYER(); });
    main.mnuRplayer.on_click = on_roster([this] { mnuRplayer_click(); });
}

// Whatever the button: the cell the press made current names the roster
// entry the popup's actions work on, when it is a filled name cell. A press
// that hit no cell (the border, a blank strip, the scroll bar) made none
// current, and its release picks nothing.
void FrmRoster::grid_mouse_up()
{
    if (!grdRoster.has_pressed_cell())
        return;
    const std::string& text = grdRoster.text();
    if (text.empty() || grdRoster.col() != kNameColumn)
        return;
    const auto row = static_cast<std::size_t>(grdRoster.row());
    m_chosen.reset();
    if (row < m_lines.size())
        m_chosen = m_lines[row];
    FrmBrevolt& main = frmBrevolt();
    main.mnuMirtand.set_caption(text);
    popup_menu(main.mnuRoster);
}

}
