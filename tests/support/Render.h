#pragma once

// Pictures of the program's windows for render tests, drawn by the host's
// own painter (host::render_image), and the few checks such a test makes on
// them. Set PK_RENDER_DIR to keep each picture there for a look.

#include "platform/ui/Forward.h"
#include "platform/ui/Types.h"

#include <QApplication>
#include <QImage>
#include <QRect>

#include <string_view>

namespace pktest {

// The one Qt application of the test program, made on the first call on the
// offscreen platform unless QT_QPA_PLATFORM names another. It goes at the end
// of the test run, before Qt's own globals do.
QApplication& ensure_qt();

// What `window` shows, one pixel for 15 twips; a child panel gives the part of
// its main window it covers. Makes the Qt application first if need be. With
// PK_RENDER_DIR set the picture is also written there as `file_name`.
QImage render(ui::Form& window, std::string_view file_name = {});

// A forms colour as a picture holds it, system colours resolved.
QRgb rgb(ui::Colour colour);

// The pixel under a point given in twips within the rendered window.
QRgb pixel_at_twips(const QImage& image, int left, int top);

// How many pixels of `area` (in pixels, clipped to the picture) have `colour`.
int count_colour(const QImage& image, const QRect& area, QRgb colour);
// Whether any pixel of `area` has `colour`.
bool has_colour(const QImage& image, const QRect& area, QRgb colour);
// How many pixels of `colour` the control's rectangle holds, in a picture of
// the control's own window.
int pixels_of(const QImage& image, const ui::Control& control, QRgb colour);

}
