/*
 * Holds the looks that panels share: label text, picture buttons and the statistic grid. A picture
 * button gets its caption's look from set_text_look, and both grid functions take their column
 * count from kStatisticGridColumns.
 */
#include "shell/PanelLook.h"

namespace pk {

void set_text_look(ui::Label& label, const ui::Font& font, ui::Colour colour)
{
    label.set_font(font);
    label.set_fore_colour(colour);
    label.set_transparent(true);
}

void lay_out_picture_button(ui::PictureBox& button, int left, int top, const ui::Picture& face, ui::Label& caption,
    int caption_width, const char* text, CaptionSize size)
{
    button.move(left, top);
    button.set_border_style(ui::BorderStyle::None);
    button.set_back_colour(ui::colour::LightYellow);
    button.set_auto_size(true);
    button.set_picture(face);
    caption.set_bounds(30, 0, caption_width, 210);
    set_text_look(caption, kBoldFont, ui::colour::White);
    // With FitsText the caption_width given above is only a starting size.
    caption.set_auto_size(size == CaptionSize::FitsText);
    caption.set_caption(text);
}

void set_statistic_grid_columns(ui::Grid& grid)
{
    constexpr int kFirstCentred = 2;
    constexpr int kCentred = 2;
    for (int col = 0; col < kStatisticGridColumns; ++col)
        grid.set_col_width(col, kStatisticGridWidths[col]);
    for (int col = kFirstCentred; col < kStatisticGridColumns; ++col)
        grid.set_col_alignment(col, kCentred);
}

void clear_statistic_grid(ui::Grid& grid, int rows)
{
    // The row count is set first, so that each cell of the walk exists. The walk moves the grid's
    // current cell and, when rows is above 0, leaves it at row rows - 1, column 15.
    grid.set_rows(rows);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < kStatisticGridColumns; ++col) {
            grid.set_col(col);
            grid.set_row(row);
            grid.set_text("");
        }
    }
}

}
