#pragma once

// The program run by the benchmarks as a user runs it: from the splash to a
// mode chosen on its badge, on whatever host the benchmark made its
// application on, and its windows gone again at the end.

#include "data/modData.h"
#include "platform/ui/Driver.h"
#include "shell/Forms.h"
#include "shell/FrmCover.h"
#include "shell/FrmMode.h"

namespace bench {

// The splash's timer and the mode panel's fade.
inline constexpr int kSplashMs = 750;
inline constexpr int kFadeMs = 10 * 35;

// The main window up on the file in the working directory, mode `mode`
// chosen: the tool panel stands in the mode panel's place.
inline void start_in_mode(ui::Driver& driver, int mode)
{
    pk::frmCover().show();
    driver.advance(kSplashMs);
    ui::PictureBox& badge = *pk::frmMode().badge(mode - 1).picture;
    driver.press(badge);
    driver.release(badge);
    driver.advance(kFadeMs);
}

// What the end of the program leaves: no window, the program-wide state at
// its start values, the file free.
inline void end_program()
{
    pk::forms::unload_all();
    pk::reset_program_state();
}

}
