#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

#include <array>

namespace pk {

// The tool panel: the chosen mode's badge and name above the tools Load,
// Create, Remove and Back (in the Accolade mode only Load and Back). Load and
// Remove fill the chooser for the mode and open it; Create only beeps; Back
// returns to the mode panel. A tool's tip acts as the tool itself.
class FrmSelect final : public ui::Form {
public:
    FrmSelect();

    // Hides the four tips.
    void CLRLBLS();

    // One tool: its picture and the tip on it. Index 0 to 3: Load, Create,
    // Remove, Back.
    struct Tool {
        ui::PictureBox* picture { nullptr };
        ui::Label* tip { nullptr };
    };
    static constexpr int kToolCount = 4;

    ui::PictureBox& picMode { add<ui::PictureBox>("picMode") };
    ui::Label& lblMode { add<ui::Label>("lblMode") };
    ui::Label& lblModeD { add<ui::Label>("lblModeD") };
    // Never visible: the marker of the tool whose tip was shown last.
    ui::Label& lblHeader { add<ui::Label>("lblHeader") };

private:
    // Made before the named tools below, which refer to them.
    std::array<Tool, kToolCount> m_tools;

public:
    ui::PictureBox& picTool1 { *m_tools[0].picture };
    ui::PictureBox& picTool2 { *m_tools[1].picture };
    ui::PictureBox& picTool3 { *m_tools[2].picture };
    ui::PictureBox& picTool4 { *m_tools[3].picture };
    ui::Label& lblLoad { *m_tools[0].tip };
    ui::Label& lblCreate { *m_tools[1].tip };
    ui::Label& lblDelete { *m_tools[2].tip };
    ui::Label& lblCancel { *m_tools[3].tip };

    const Tool& tool(int index) const { return m_tools.at(static_cast<std::size_t>(index)); }

private:
    std::array<Tool, kToolCount> make_tools();

    void form_paint();
    void tool_mouse_move(int index);
    void load_mouse_down();
    void load_mouse_up();
    void remove_mouse_down();
    void remove_click();
    void create_click();
    void back_click();

    // Whether the last press of Load or Remove filled the chooser to its end;
    // a fill that failed part-way does not open it.
    bool m_filled { false };
};

}
