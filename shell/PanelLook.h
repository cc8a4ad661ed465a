#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"

namespace pk {

// A label's text as the panels draw it: its font and colour on a transparent
// ground.
void set_text_look(ui::Label&, const ui::Font&, ui::Colour);

// Whether a picture button's caption takes the size of its text.
enum class CaptionSize {
    Fixed,
    FitsText,
};

// A picture button: a borderless light-yellow box that takes the size of its
// 84 x 14 face, with its caption at (30, 0) in white Arial 8.25 bold.
void lay_out_picture_button(ui::PictureBox& button, int left, int top, const ui::Picture& face, ui::Label& caption,
    int caption_width, const char* text, CaptionSize);

}
