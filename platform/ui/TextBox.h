#pragma once

#include "platform/ui/Control.h"

namespace ui {

// A single-line text box. Its default edit inserts a typed character at the
// caret, and handles Backspace, Delete, the arrows, Home and End.
class TextBox : public Control {
public:
    TextBox(Control* parent, std::string name);

    const std::string& text() const { return m_text; }
    // Sets the text; the caret goes to the end when it would lie past it.
    void set_text(std::string);
    // The caret, 0 to the length of the text.
    int sel_start() const { return m_sel_start; }
    void set_sel_start(int);

    bool can_take_focus() const override { return true; }
    void paint(Painter&) const override;
    void default_mouse_down(const MouseEvent&) override;
    void default_key_press(int key_ascii) override;
    void default_key_down(int key_code, int shift) override;

    // Raised after the text changed, by typing or by set_text.
    std::function<void()> on_change;

protected:
    TextBox(Control* parent, std::string name, Kind);
    void paint_text_field(Painter&, Rect field) const;

private:
    std::string m_text;
    int m_sel_start { 0 };
};

}
