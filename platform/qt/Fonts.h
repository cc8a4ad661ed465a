#pragma once

#include "platform/ui/Types.h"

#include <QFont>

namespace host {

// The Qt font that stands for a forms-layer font. The Windows faces map onto
// the metric-compatible faces shipped here: "Arial" onto "Liberation Sans",
// "MS Sans Serif" onto the sans face ("Liberation Sans", else "DejaVu Sans").
// The point size is shown at 96 dots per inch (8.25 points are 11 pixels) and
// the text is drawn without smoothing, as the screens of the time showed it.
QFont to_qfont(const ui::Font&);

// Whether a bold font is drawn twice, the second time one pixel to the right.
// At the smallest sizes (Arial 6.75 is 9 pixels) the hinted bold face draws
// the stems of the regular one, and the bold would not show; such text is
// widened by one pixel, which its measured width includes.
bool overstrikes(const ui::Font&);

}
