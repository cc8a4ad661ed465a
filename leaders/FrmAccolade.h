#pragma once

#include "leaders/MinimumStrip.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace pk {

// The leaders view: the players of one league that pass the minimum
// requirements, ordered by the statistic whose header was clicked last, best
// to worst (left button) or worst to best (right button). LISTACCOLADE fills
// its grid, title and count; the chooser's Accolade load shows it and its Done
// hides it and gives the chooser back.
//
// Whenever it is shown, the ordering indicators (highlighted header,
// "[best to worst]", the help line) read as the load orders it: by AVG, best
// to worst.
class FrmAccolade final : public ui::Form {
public:
    FrmAccolade();

    void set_visible(bool) override;

    // The thirteen statistic headers back to white.
    void CLRWHITE();

    // Title strip.
    ui::PictureBox& Picture1 { add<ui::PictureBox>("Picture1") };
    ui::Label& lblHeader { Picture1.add<ui::Label>("lblHeader") };
    ui::Image& imgOne { add<ui::Image>("imgOne") };
    ui::Label& lblHelp { add<ui::Label>("lblHelp") };
    ui::Label& lblBest { add<ui::Label>("lblBest") };
    // The Done button: a face picture with its caption on it.
    ui::PictureBox& picDone { add<ui::PictureBox>("picDone") };
    ui::Label& lblDone { picDone.add<ui::Label>("lblDone") };
    // Titles of grid columns 1 and 2; lblTools also carries the player count.
    ui::Label& lblTools { add<ui::Label>("lblTools") };
    ui::Label& lblTM { add<ui::Label>("lblTM") };
    // lblAVG to lblSB, in the order of the grid columns 3 to 15.
    std::array<ui::Label*, 13> headers { make_headers() };
    // The minimum-requirement strip.
    ui::PictureBox& picUpdate { add<ui::PictureBox>("picUpdate") };
    MinimumStrip strip { picUpdate };
    ui::PictureBox& picBacker { add<ui::PictureBox>("picBacker") };
    ui::Grid& grdAccolade { picBacker.add<ui::Grid>("grdAccolade") };

private:
    std::array<ui::Label*, 13> make_headers();
    void form_load();
    void form_activate();
    void form_paint();
    void header_mouse_down(std::size_t index);
    void header_mouse_up(std::size_t index, int button);
    void done_click();
    // The pointer over the Done button, and over the areas that give it back
    // its normal face.
    void done_hover();
    void done_leave();
    void show_design_order();

    // 1 while the Done button is taken to show its normal face, 0 while its
    // hover face.
    std::int16_t m_doneNormal { 0 };
};

}
