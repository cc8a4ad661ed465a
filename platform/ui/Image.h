#pragma once

#include "platform/ui/Control.h"

namespace ui {

// A windowless picture: drawn at its own size, or stretched to the control.
class Image final : public Control {
public:
    Image(Control* parent, std::string name);

    const Picture& picture() const { return m_picture; }
    void set_picture(Picture);
    bool is_stretch() const { return m_stretch; }
    void set_stretch(bool);

    void paint(Painter&) const override;

private:
    Picture m_picture;
    bool m_stretch { false };
};

}
