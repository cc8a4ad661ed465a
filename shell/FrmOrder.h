#pragma once

#include "platform/ui/Button3D.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

#include <array>

namespace pk {

// The order panel: how to order the program, opened from the toolbar's order
// icon over the lower part of the mode panel, which stays disabled until Back.
class FrmOrder final : public ui::Form {
public:
    FrmOrder();

    // Title strip.
    ui::PictureBox& picTitle { add<ui::PictureBox>("picTitle") };
    ui::Label& lblTitle { picTitle.add<ui::Label>("lblTitle") };
    // White box holding the ordering information, one label a paragraph.
    ui::PictureBox& picInfo { add<ui::PictureBox>("picInfo") };
    std::array<ui::Label*, 3> lblInfo {};
    ui::Button3D& btnBack { add<ui::Button3D>("btnBack") };

private:
    void back_click();
};

}
