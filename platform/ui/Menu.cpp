/*
 * Holds a caption and finds its entries among the child controls: a child of Kind::Menu is an
 * entry, and having one makes this menu a submenu.
 */
#include "platform/ui/Menu.h"

namespace ui {

Menu::Menu(Control* parent, std::string name)
    : Control(parent, std::move(name), Kind::Menu)
{
}

void Menu::set_caption(std::string caption)
{
    m_caption = std::move(caption);
}

bool Menu::is_submenu() const
{
    for (const Control* child : children())
        if (child->kind() == Kind::Menu)
            return true;
    return false;
}

std::vector<Menu*> Menu::entries() const
{
    std::vector<Menu*> entries;
    // The static_cast relies on the kind test before it.
    for (Control* child : children())
        if (child->kind() == Kind::Menu)
            entries.push_back(static_cast<Menu*>(child));
    return entries;
}

}
