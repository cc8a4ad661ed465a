#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Label.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PictureBox.h"

namespace pk {

// The main window: the frame of every panel, with its toolbar, side and status
// strips, the hidden roster menu and the picture list the panels take their
// pictures from.
//
// Created (hidden) by the first panel that names it as its main window; its
// start-up runs when it is shown for the first time, from the splash's timer.
class FrmBrevolt final : public ui::Form {
public:
    FrmBrevolt();

    // The first show runs the start-up before the window appears, as showing a
    // window that was never shown loads it; the resize rule then gives it its
    // fixed size. A start-up that throws leaves the window hidden and not
    // started, so a later show tries again.
    void set_visible(bool) override;

    // Toolbar strip, with the program's icon and the order icon.
    ui::PictureBox& picToolbar { add<ui::PictureBox>("picToolbar") };
    ui::Image& Image2 { picToolbar.add<ui::Image>("Image2") };
    ui::Image& imgOrder { picToolbar.add<ui::Image>("imgOrder") };
    ui::Label& lblOrder { picToolbar.add<ui::Label>("lblOrder") };
    // Grey strip down the left side.
    ui::PictureBox& picSideshow { add<ui::PictureBox>("picSideshow") };
    ui::Image& Image1 { picSideshow.add<ui::Image>("Image1") };
    // Status strip with the status line and the date of the start.
    ui::PictureBox& picStatusbar { add<ui::PictureBox>("picStatusbar") };
    ui::Label& lblStatus { picStatusbar.add<ui::Label>("lblStatus") };
    ui::Label& lblDate { picStatusbar.add<ui::Label>("lblDate") };

    // The roster window's popup menu; never shown in a menu bar.
    ui::Menu& mnuRoster { add<ui::Menu>("mnuRoster") };
    ui::Menu& mnuMirtand { mnuRoster.add<ui::Menu>("mnuMirtand") };
    ui::Menu& mnuUplayer { mnuMirtand.add<ui::Menu>("mnuUplayer") };
    ui::Menu& mnuRed { mnuMirtand.add<ui::Menu>("mnuRed") };
    ui::Menu& mnuVplayer { mnuMirtand.add<ui::Menu>("mnuVplayer") };
    ui::Menu& mnuBlack { mnuMirtand.add<ui::Menu>("mnuBlack") };
    ui::Menu& mnuRplayer { mnuMirtand.add<ui::Menu>("mnuRplayer") };
    ui::Menu& mnuInt { mnuRoster.add<ui::Menu>("mnuInt") };
    ui::Menu& mnuExit2 { mnuRoster.add<ui::Menu>("mnuExit2") };

    // Pictures 1 to 40: the badges with their fade frames and the button faces.
    ui::ImageList& imgListPearl { add<ui::ImageList>("imgListPearl") };

private:
    void form_load();
    void form_resize();
    void close_requested();
    void order_icon_mouse_move();
    void toolbar_mouse_move();
    void order_click();

    bool m_loaded { false };
    bool m_shown_once { false };
};

}
