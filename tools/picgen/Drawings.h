#pragma once

// Every picture of the program, drawn from scratch. Each function returns an
// image of exactly the catalogue's size (resources/Pictures.h).

#include <QImage>

namespace picgen {

// ---- Badges.cpp: the mode panel's medallions, 80 x 80 on white ------------
// mode 1 Pennantkeeper (league building), 2 Coach, 3 Player, 4 Accolade.
QImage badge(int mode);
// Frame 1 is the full badge; frames 2 to 9 are made from it by a real blend
// toward the white ground, frame 9 nearly white.
QImage badge_frame(int mode, int frame);
QImage quit_badge();

// ---- Faces.cpp: 84 x 14 faces of the picture buttons -----------------------
enum class FaceKind { Roster, Other };
enum class FaceState { Normal, Hover };
QImage button_face(FaceKind kind, FaceState state);
QImage order_back();

// ---- Tools.cpp: the tool panel's four tools, 44 x 34 -----------------------
// 1 Load, 2 Create, 3 Remove, 4 Back.
QImage tool(int n);

// ---- Icons.cpp: 32 x 32 icons with a one-bit mask --------------------------
QImage program_icon();
QImage program_icon_large();
QImage order_icon();
// 1 Add, 2 Change, 3 Print, 4 Exit.
QImage tile(int n);
QImage roster_icon();
QImage leaders_icon();
QImage player_icon();
QImage player_stats_icon();

// ---- Scenery.cpp: the splash and the main window's strips -----------------
QImage splash();
QImage toolbar();
QImage side();
QImage statusbar();

}
