#pragma once

// The program run from its splash for the shell's panels, and the small file
// most of them start on.

#include "data/modData.h"
#include "platform/ui/ComboBox.h"
#include "shell/Forms.h"
#include "shell/FrmCover.h"
#include "shell/FrmMode.h"
#include "tests/support/ProgramFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace pk::shell_test {

using pktest::Names;

class ShellFixture : public pktest::ProgramFixture {
protected:
    // A small file: two leagues besides "Coaches League", the sample entries,
    // and the placeholder "xxx" in each of the three tables.
    static sample::Tables small_tables()
    {
        return {
            .brevolt = {
                { "Tellumvale League", "Hawks", "Al Abbott", { 333, 666, 466, 12, 2, 4, 1, 0, 1, 3, 2, 3, 1 } },
                { "Tellumvale League", "Hawks", "Bo Baker", { 250, 250, 250, 8, 1, 2 } },
                { "Tellumvale League", "Owls", "xxx" },
                { "Coaches League", "Cubs", "Cy Cole" },
                { "Zephyr League", "Rays", "Di Dunn" },
            },
            .coach = {
                { "Tellumvale League", "Tellumvale Software", "Ed Ek" },
                { "Zephyr League", "Night Owls", "Flo Fox" },
                { "Zephyr League", "xxx", "xxx" },
            },
            .player = {
                { "Tellumvale League", "Hawks", "Joe Example" },
                { "Zephyr League", "Rays", "xxx" },
                { "Zephyr League", "Rays", "Mo O'Neil" },
            },
        };
    }
};

}
