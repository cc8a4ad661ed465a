#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Timer.h"

#include <array>
#include <cstdint>

namespace pk {

// The mode panel: the four modes and Quit as five badges down its left side,
// each with a tip, a title and a description. A press on a mode badge sets
// gMode and fades the three other mode badges out, frame by frame, before the
// tool panel takes the panel's place; a left click on Quit ends the program.
class FrmMode final : public ui::Form {
public:
    FrmMode();

    // Hides the five tips.
    void CLRMODE();
    // Gives the five descriptions their short texts, then greys all ten labels.
    void LBLGRAY();

    // One badge with its labels; index 0 to 3 are the modes 1 to 4, 4 is Quit.
    struct Badge {
        ui::PictureBox* picture { nullptr };
        ui::Label* tip { nullptr };
        ui::Label* title { nullptr };
        ui::Label* description { nullptr };
    };
    static constexpr int kBadgeCount = 5;

private:
    // Made first, so that the named controls below can refer to them.
    std::array<Badge, kBadgeCount> m_badges;

public:
    ui::PictureBox& picMode1 { *m_badges[0].picture };
    ui::PictureBox& picMode2 { *m_badges[1].picture };
    ui::PictureBox& picMode3 { *m_badges[2].picture };
    ui::PictureBox& picMode4 { *m_badges[3].picture };
    ui::PictureBox& picMode5 { *m_badges[4].picture };
    ui::Label& lblMode1 { *m_badges[0].tip };
    ui::Label& lblMode2 { *m_badges[1].tip };
    ui::Label& lblMode3 { *m_badges[2].tip };
    ui::Label& lblMode4 { *m_badges[3].tip };
    ui::Label& lblMode5 { *m_badges[4].tip };
    ui::Label& lblPnk { *m_badges[0].title };
    ui::Label& lblPnkD { *m_badges[0].description };
    ui::Label& lblCoa { *m_badges[1].title };
    ui::Label& lblCoaD { *m_badges[1].description };
    ui::Label& lblPla { *m_badges[2].title };
    ui::Label& lblPlaD { *m_badges[2].description };
    ui::Label& lblAcc { *m_badges[3].title };
    ui::Label& lblAccD { *m_badges[3].description };
    ui::Label& lblQuit { *m_badges[4].title };
    ui::Label& lblQuitD { *m_badges[4].description };

    // Drives the fade, one frame a tick.
    ui::Timer& tmrPearl { add<ui::Timer>("tmrPearl") };

    const Badge& badge(int index) const { return m_badges.at(static_cast<std::size_t>(index)); }

private:
    std::array<Badge, kBadgeCount> make_badges();

    void form_paint();
    void form_got_focus();
    void quit_paint();
    void badge_mouse_down(int index);
    void badge_mouse_move(int index);
    void quit_click();
    void pearl_timer();

    std::int16_t fadeFrame { 1 };
};

}
