#pragma once

#include "platform/ui/Button3D.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

#include <string>

namespace pk {

// The two choosers (the load and remove chooser and the team chooser) share
// one layout: a white title strip, a prompt, the always-open sorted list and
// the Load and Cancel buttons on a dark green panel of 2850 x 4125 twips.
struct ChooserParts {
    ui::Form& panel;
    ui::PictureBox& strip;
    ui::Label& title;
    ui::Label& prompt;
    ui::ComboBox& list;
    ui::Button3D& load;
    ui::Button3D& cancel;
};

// Where the two differ: the title's place and text, the prompt's width and
// text.
struct ChooserTexts {
    ui::Rect title_bounds;
    std::string title;
    int prompt_width;
    std::string prompt;
};

void lay_out_chooser(const ChooserParts&, const ChooserTexts&);

}
