#pragma once

#include "platform/ui/Control.h"

namespace ui {

// A 3-D command button: raised at rest, sunk while pressed with the pointer over
// it. Click comes on a left release over the button that was pressed on it;
// dragging off un-presses it, and disabling clears the pressed state. With the
// focus, Space presses it and letting Space go clicks it, once however long
// the key was held. It shows its caption, or its picture when it has one.
class Button3D final : public Control {
public:
    Button3D(Control* parent, std::string name);

    const std::string& caption() const { return m_caption; }
    void set_caption(std::string);
    const Picture& picture() const { return m_picture; }
    void set_picture(Picture);
    // Sunk: held by the mouse with the pointer over it, or by Space while it
    // keeps the focus.
    bool is_pressed() const { return m_pressed || m_space_held; }

    void set_enabled(bool) override;
    bool can_take_focus() const override { return true; }
    void paint(Painter&) const override;
    void default_mouse_down(const MouseEvent&) override;
    void default_mouse_move(const MouseEvent&) override;
    void default_mouse_up(const MouseEvent&) override;
    void default_key_down(int key_code, int shift) override;
    void default_key_up(int key_code, int shift) override;
    void focus_lost() override;

private:
    std::string m_caption;
    Picture m_picture;
    bool m_pressed { false };
    bool m_being_pressed { false };
    bool m_space_held { false };
};

}
