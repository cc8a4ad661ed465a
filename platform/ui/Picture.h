#pragma once

#include <string>

namespace ui {

// A picture as the forms layer knows it: the name the host loads it by and its
// size in pixels (a picture box that sizes itself to its picture takes
// 15 twips per pixel). The forms layer never touches the pixels.
struct Picture {
    std::string key;
    int width_px { 0 };
    int height_px { 0 };

    bool is_null() const { return key.empty(); }
    bool operator==(const Picture&) const = default;
};

}
