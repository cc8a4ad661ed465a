#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/ListView.h"

#include <string>
#include <vector>

namespace ui {

// A sorted list box (alphabetical, without regard to letter case); a click
// selects an entry, DblClick follows a second click on it.
class ListBox final : public Control {
public:
    ListBox(Control* parent, std::string name);

    void add_item(std::string);
    // Many entries at once, as if added one by one in their order.
    void add_items(std::vector<std::string>);
    void clear();
    int list_count() const { return m_list.count(); }
    const std::string& list(int index) const;
    int list_index() const { return m_list.selected(); }
    void set_list_index(int);
    // The selected entry, or the empty text.
    std::string text() const;
    int item_height() const;
    int item_at(Point p) const;

    bool can_take_focus() const override { return true; }
    void paint(Painter&) const override;
    void default_mouse_down(const MouseEvent&) override;
    void default_mouse_move(const MouseEvent&) override;
    void default_key_down(int key_code, int shift) override;
    void default_mouse_wheel(int rows) override;
    bool raises_click_on_release() const override { return false; }
    bool takes_dbl_click_at(Point) const override;
    int top_index() const { return m_list.top(); }
    void set_top_index(int);

private:
    ListView::Geometry list_geometry() const;
    void pick(int index);

    ListView m_list;
};

}
