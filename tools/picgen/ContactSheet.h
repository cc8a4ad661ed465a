#pragma once

#include "platform/ui/Picture.h"

#include <QImage>

#include <utility>
#include <vector>

namespace picgen {

// One sheet showing every picture blown up by scale (nearest pixel) with its
// key and size under it, and beside it the picture at its own size on a
// neutral ground, on white, and, where it has see-through pixels, on the two
// grounds the program puts such pictures on (button grey and panel green).
QImage contact_sheet(const std::vector<std::pair<ui::Picture, QImage>>& shots, int scale);

}
