#pragma once

#include "platform/ui/ListView.h"
#include "platform/ui/TextBox.h"

#include <string>
#include <vector>

namespace ui {

// A simple combo box: a text box over a list that is always open. The list
// keeps itself in alphabetical order without regard to letter case. A click on
// an entry selects it and puts it in the text; a double-click on an entry then
// raises DblClick. Up and Down in the text move the selection.
class ComboBox final : public TextBox {
public:
    ComboBox(Control* parent, std::string name);

    void add_item(std::string);
    // Many entries at once, as if added one by one in their order.
    void add_items(std::vector<std::string>);
    // Empties the list and the text.
    void clear();
    int list_count() const { return m_list.count(); }
    const std::string& list(int index) const;
    const std::vector<std::string>& items() const { return m_list.items(); }
    // -1 when no entry is selected.
    int list_index() const { return m_list.selected(); }
    void set_list_index(int);
    int top_index() const { return m_list.top(); }
    void set_top_index(int);

    // Geometry of the two parts, relative to the control.
    Rect text_rect() const;
    Rect list_rect() const;
    int item_height() const;
    int visible_items() const;
    // The entry under p (relative to the control), or -1.
    int item_at(Point p) const;

    void paint(Painter&) const override;
    void default_mouse_down(const MouseEvent&) override;
    void default_mouse_move(const MouseEvent&) override;
    void default_key_down(int key_code, int shift) override;
    void default_mouse_wheel(int rows) override;
    // Click comes from picking an entry, DblClick only over an entry.
    bool raises_click_on_release() const override { return false; }
    bool takes_dbl_click_at(Point) const override;

private:
    ListView::Geometry list_geometry() const;
    void pick(int index);

    ListView m_list;
};

}
