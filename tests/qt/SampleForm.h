#pragma once

#include "platform/ui/Button3D.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shape.h"
#include "platform/ui/TextBox.h"

#include <QPoint>
#include <QRect>

namespace qttest {

// A main window in the program's shape, one control of each kind on a child
// panel below a docked toolbar strip. Places are whole pixels (multiples of
// 15 twips) so that tests can aim at exact points.
//
//   main window frmSample   at (1500, 1200), 9720 x 7320 outer, 640 x 462 px client
//   strip picToolbar        docked at the top, 525 high (35 px)
//   panel frmPanel          at (15, 15) in the MDI area: client pixel (1, 36)
struct SampleForm {
    SampleForm();

    static constexpr int StripPixels = 35;
    static constexpr QPoint PanelOrigin { 1, StripPixels + 1 }; // client pixels

    ui::Form main { "frmSample", ui::Form::Style::MainWindow };
    ui::PictureBox& picToolbar { main.add<ui::PictureBox>("picToolbar") };
    ui::Menu& mnuRoster { main.add<ui::Menu>("mnuRoster") };
    ui::Menu& mnuMirtand { mnuRoster.add<ui::Menu>("mnuMirtand") };
    ui::Menu& mnuUplayer { mnuMirtand.add<ui::Menu>("mnuUplayer") };
    ui::Menu& mnuRplayer { mnuMirtand.add<ui::Menu>("mnuRplayer") };
    ui::Menu& mnuSep { mnuRoster.add<ui::Menu>("mnuSep") };
    ui::Menu& mnuHidden { mnuRoster.add<ui::Menu>("mnuHidden") };
    ui::Menu& mnuDisabled { mnuRoster.add<ui::Menu>("mnuDisabled") };
    ui::Menu& mnuExit2 { mnuRoster.add<ui::Menu>("mnuExit2") };

    ui::Form panel { "frmPanel", ui::Form::Style::Panel, &main };
    ui::Label& lblTip { panel.add<ui::Label>("lblTip") };
    ui::PictureBox& picBadge { panel.add<ui::PictureBox>("picBadge") };
    ui::Image& imgIcon { panel.add<ui::Image>("imgIcon") };
    ui::Shape& shpFrame { panel.add<ui::Shape>("shpFrame") };
    ui::TextBox& txtName { panel.add<ui::TextBox>("txtName") };
    ui::ComboBox& cmbSelect { panel.add<ui::ComboBox>("cmbSelect") };
    ui::ListBox& lstTeams { panel.add<ui::ListBox>("lstTeams") };
    ui::Grid& grdRoster { panel.add<ui::Grid>("grdRoster") };
    ui::Button3D& btnBack { panel.add<ui::Button3D>("btnBack") };
};

// Where a control of the panel lies in the main window's client area, in pixels.
QRect client_pixels(const ui::Control&);

}
