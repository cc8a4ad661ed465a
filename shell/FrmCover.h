#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Timer.h"

#include <exception>
#include <functional>

namespace pk {

// The splash: the first window of the run, centred on the screen. Its timer,
// running from its creation, brings up the main window after 750 ms; the
// splash is then destroyed and never made again.
class FrmCover final : public ui::Form {
public:
    FrmCover();

    ui::Label& Label3 { add<ui::Label>("Label3") };
    ui::Image& Image1 { add<ui::Image>("Image1") };
    ui::Label& lblVersion { add<ui::Label>("lblVersion") };
    ui::Timer& tmrStart { add<ui::Timer>("tmrStart") };

    // Called, instead of letting the failure go on, when the main window's
    // start-up throws: the program has no window to go on with. The timer is
    // already stopped then and the splash stays until the handler ends the run.
    std::function<void(const std::exception&)> on_start_failure;

private:
    void start_timer();
};

}
