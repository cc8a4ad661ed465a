/*
 * Gives a chooser's controls their bounds, fonts, colours and captions in one pass, taking only
 * the title and prompt settings from the caller; it fills no list and wires no handlers.
 */
#include "shell/ChooserLayout.h"

#include "shell/PanelLook.h"

namespace pk {

void lay_out_chooser(const ChooserParts& parts, const ChooserTexts& texts)
{
    // Nothing below shows the panel again, so it stays hidden until other code makes it visible.
    parts.panel.set_visible(false);
    parts.panel.set_bounds(0, 0, 2850, 4125);
    parts.panel.set_back_colour(ui::colour::DarkGreen);
    parts.panel.set_font(kBoldFont);

    parts.strip.set_dock(ui::Dock::Top);
    parts.strip.set_bounds(0, 0, 2850, 165);
    parts.strip.set_border_style(ui::BorderStyle::None);
    parts.strip.set_back_colour(ui::colour::White);

    const ui::Rect& t = texts.title_bounds;
    parts.title.set_bounds(t.left, t.top, t.width, t.height);
    parts.title.set_caption(texts.title);
    parts.title.set_font(kTitleFont);
    parts.title.set_fore_colour(ui::colour::DarkGreen);
    parts.title.set_alignment(ui::Alignment::Centre);
    parts.title.set_transparent(true);

    parts.prompt.set_bounds(150, 270, texts.prompt_width, 210);
    parts.prompt.set_font(kBoldFont);
    parts.prompt.set_fore_colour(ui::colour::White);
    parts.prompt.set_transparent(true);
    parts.prompt.set_caption(texts.prompt);
    parts.prompt.set_auto_size(true);

    // The list ends at 540 + 2910 = 3450, 150 above the buttons at 3600; those end at 3975, 150
    // above the panel's bottom at 4125, so a change to one height needs the others adjusted.
    parts.list.set_bounds(120, 540, 2595, 2910);
    parts.list.set_font(kTextFont);
    parts.list.set_back_colour(ui::colour::White);
    parts.list.set_fore_colour(ui::colour::Black);

    parts.load.set_bounds(510, 3600, 825, 375);
    parts.load.set_caption("Load");
    parts.load.set_font(kBoldFont);
    parts.cancel.set_bounds(1530, 3600, 825, 375);
    parts.cancel.set_caption("Cancel");
    parts.cancel.set_font(kBoldFont);
}

}
