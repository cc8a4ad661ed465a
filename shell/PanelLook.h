#pragma once

#include "data/Statistics.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace pk {

// The fonts of the panels. Read only once the program runs (the panels are
// made on first use), never by another file's static object.
//
// Panel and chooser titles.
inline const ui::Font kTitleFont { "MS Sans Serif", 9.75, true };
// The mode panel's and the tool panel's descriptions.
inline const ui::Font kDescriptionFont { "MS Sans Serif", 8.25, false };
// Headers, captions, picture buttons, the status line.
inline const ui::Font kBoldFont { "Arial", 8.25, true };
// Entry boxes, lists and plain texts.
inline const ui::Font kTextFont { "Arial", 8.25, false };
// Grids, help lines, tips, totals and the update and minimum rows.
inline const ui::Font kSmallFont { "Arial", 6.75, false };
inline const ui::Font kSmallBoldFont { "Arial", 6.75, true };

// A label's text as the panels draw it: its font and colour on a transparent
// ground.
void set_text_look(ui::Label&, const ui::Font&, ui::Colour);

// One label of `parent` for each of N statistics of kStatistics from row
// `first` on, named `prefix` and the statistic's header (lblAVG, lblTAVG,
// lblUAVG), in the table's order, so later rows lie on top.
template<std::size_t N>
std::array<ui::Label*, N> add_statistic_labels(ui::Control& parent, std::string_view prefix, std::size_t first = 0)
{
    static_assert(N <= kStatistics.size());
    std::array<ui::Label*, N> labels {};
    for (std::size_t i = 0; i < N; ++i)
        labels[i] = &parent.add<ui::Label>(std::string(prefix) + std::string(kStatistics.at(first + i).header));
    return labels;
}

// Whether a picture button's caption takes the size of its text.
enum class CaptionSize {
    Fixed,
    FitsText,
};

// A picture button: a borderless light-yellow box that takes the size of its
// 84 x 14 face, with its caption at (30, 0) in white Arial 8.25 bold.
void lay_out_picture_button(ui::PictureBox& button, int left, int top, const ui::Picture& face, ui::Label& caption,
    int caption_width, const char* text, CaptionSize);

// The roster's and the leaders' grids: sixteen columns (number, name, team,
// the three rates and the ten counts) of these widths in twips, columns 2 to
// 15 centred, 0 and 1 left as the grid has them.
inline constexpr int kStatisticGridColumns = 16;
inline constexpr int kStatisticGridWidths[kStatisticGridColumns] { 265, 1400, 405, 405, 405, 360, 300, 235, 235, 220, 235,
    235, 320, 250, 280, 250 };
void set_statistic_grid_columns(ui::Grid&);

// Sets the grid to `rows` rows and empties every cell of them, cell by cell
// as the fills walk it: for each row, each column.
void clear_statistic_grid(ui::Grid&, int rows);

}
