#pragma once

#include "platform/ui/Picture.h"

#include <string_view>
#include <vector>

// The catalogue of the program's own pictures: the key the host loads each one
// by (":/pictures/<key>.png") and its size in pixels. No pixels live here; the
// generator in tools/picgen draws them and resources/pictures holds the files.
//
// A number or name outside the catalogue gives a null picture (is_null()), which
// the host shows as nothing.
namespace pictures {

// The main window's picture list imgListPearl, numbers 1 to 40:
//   1..36  80 x 80  badge fade frames, BadgeFrame(m, f) = 9 * (m - 1) + f, for
//                   mode m 1 Pennantkeeper, 2 Coach, 3 Player, 4 Accolade and
//                   frame f 1 (full colour) .. 9 (nearly white)
//   37/38  84 x 14  normal / hover face of the roster window's " Roster" button
//   39/40  84 x 14  normal / hover face of every other picture button
ui::Picture pearl(int n);

// The mode panel's Quit badge, 80 x 80.
ui::Picture quit();

// The tool panel's tools, 44 x 34: 1 Load, 2 Create, 3 Remove, 4 Back.
ui::Picture tool(int n);

// 32 x 32 icons of the main window's toolbar and the splash.
ui::Picture order_icon();
ui::Picture program_icon();
ui::Picture program_icon_large();

// The picture on the order panel's Back 3-D button.
ui::Picture order_back();

// Art of the splash and of the main window's three strips.
ui::Picture splash();
ui::Picture toolbar();
ui::Picture side();
ui::Picture statusbar();

// The roster tools' tiles, 32 x 32: 1 Add, 2 Change, 3 Print, 4 Exit.
ui::Picture tile(int n);

// The 32 x 32 icons of the panels: "icon_roster", "icon_leaders",
// "icon_player" and "icon_player_stats".
ui::Picture panel_icon(std::string_view which);

// Every picture above, each once, in catalogue order.
std::vector<ui::Picture> all();

}
