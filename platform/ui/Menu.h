#pragma once

#include "platform/ui/Control.h"

#include <string>

namespace ui {

// A menu entry: a command, a submenu (it has entries of its own) or, with the
// caption "-", a separator. Menus belong to a form and never take part in hit
// testing; a form shows one as a popup (Form::popup_menu).
class Menu final : public Control {
public:
    Menu(Control* parent, std::string name);

    const std::string& caption() const { return m_caption; }
    void set_caption(std::string);
    bool is_separator() const { return m_caption == "-"; }
    bool is_submenu() const;
    // The entries of this menu, in order.
    std::vector<Menu*> entries() const;

    bool is_hit_testable() const override { return false; }

private:
    std::string m_caption;
};

}
