#pragma once

#include "platform/ui/Picture.h"

#include <QImage>

#include <functional>
#include <vector>

namespace picgen {

// One picture of the catalogue with the routine that draws it.
struct Drawing {
    ui::Picture picture;
    std::function<QImage()> draw;
};

// Every picture of the catalogue (pictures::all()) with its drawing routine,
// in catalogue order. Throws std::logic_error when the catalogue holds a key
// that no routine draws.
std::vector<Drawing> studio();

// Draws one picture. Throws std::logic_error when the drawing's size differs
// from the catalogue's.
QImage render(const Drawing& drawing);

}
