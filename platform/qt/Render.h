#pragma once

#include "platform/ui/Forward.h"

#include <QImage>

#include <string>

namespace host {

class PictureCache;

// What a window shows, drawn through the same painter as the screen, one pixel
// for 15 twips. A top-level window gives its client area; a child panel gives
// the part of its main window's client area that it covers, with whatever
// stands over it. Needs a QGuiApplication; the pictures come from the cache
// given, or are read afresh.
QImage render_image(ui::Form& window);
QImage render_image(ui::Form& window, PictureCache&);
// Writes render_image() as a PNG file; false when the file cannot be written.
bool render_png(ui::Form& window, const std::string& path);

}
