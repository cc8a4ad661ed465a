#pragma once

#include "platform/ui/Control.h"

namespace ui {

// A windowless rectangle: its border in the fore colour, filled with the back
// colour unless transparent. It takes no input.
class Shape final : public Control {
public:
    Shape(Control* parent, std::string name);

    bool is_hit_testable() const override { return false; }
    void paint(Painter&) const override;
};

}
