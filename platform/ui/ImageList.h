#pragma once

#include "platform/ui/Control.h"

#include <vector>

namespace ui {

// A list of pictures read by number, 1 to count(). Never visible.
class ImageList final : public Control {
public:
    ImageList(Control* parent, std::string name);

    void add(Picture);
    int count() const { return static_cast<int>(m_pictures.size()); }
    // Throws std::out_of_range for a number outside 1 to count().
    const Picture& picture(int number) const;

    bool is_hit_testable() const override { return false; }

private:
    std::vector<Picture> m_pictures;
};

}
