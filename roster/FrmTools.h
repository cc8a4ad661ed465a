#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

#include <cstdint>

namespace pk {

// The roster tools: four tiles over the disabled roster window. Add opens the
// player panel to add entries to the roster on view, Change goes back to the
// chooser for another load, Exit returns to the roster; Print Roster does
// nothing. It leaves the screen only by Add, Change or Exit.
class FrmTools final : public ui::Form {
public:
    FrmTools();

    // All four tiles back to grey with dark green captions.
    void GRAY();

    ui::PictureBox& picT1 { add<ui::PictureBox>("picT1") };
    ui::Label& lblT1 { picT1.add<ui::Label>("lblT1") };
    ui::PictureBox& picT3 { add<ui::PictureBox>("picT3") };
    ui::Label& lblT3 { picT3.add<ui::Label>("lblT3") };
    ui::PictureBox& picPrint { add<ui::PictureBox>("picPrint") };
    ui::Label& lblPrint { picPrint.add<ui::Label>("lblPrint") };
    ui::PictureBox& picExit { add<ui::PictureBox>("picExit") };
    ui::Label& lblExit { picExit.add<ui::Label>("lblExit") };

private:
    void form_activate();
    // Lights `tile` unless its flag says it already is; `flag` becomes the
    // one highlighted tile's.
    void highlight(ui::PictureBox& tile, ui::Label& caption, std::int16_t& flag);
    void add_click();
    void change_picture_click();
    void change_caption_click();
    void exit_click();
    // Shared by both Change clicks, before the chooser is shown.
    void leave_roster();

    // 1 while Add, Change or Exit is the highlighted tile; kept while the
    // window is hidden.
    std::int16_t m_hotT1 { 0 };
    std::int16_t m_hotT3 { 0 };
    std::int16_t m_hotExit { 0 };
};

}
