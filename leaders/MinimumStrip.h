#pragma once

#include "platform/ui/Button3D.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

#include <array>
#include <cstddef>

namespace pk {

// The minimum-requirement strip of the leaders view: one label under each
// statistic header showing its program-wide minimum, stepped by mouse clicks,
// and the reset "C". It writes only the minimums and its own labels; the
// leaders query reads the minimums the next time it runs.
//
// The controls are made inside `strip` (the view's picUpdate), which owns
// them; this object only wires their handlers and must live as long as the
// strip does.
class MinimumStrip {
public:
    explicit MinimumStrip(ui::PictureBox& strip);

    MinimumStrip(const MinimumStrip&) = delete;
    MinimumStrip& operator=(const MinimumStrip&) = delete;

    ui::Label& Label1;
    // lblUAVG to lblUSB, in the order of the statistic headers.
    std::array<ui::Label*, 13> minimums;
    ui::Button3D& SSCommand1;

private:
    void minimum_mouse_up(std::size_t index, int button, int shift);
    void SSCommand1_click();
};

}
