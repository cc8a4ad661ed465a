#pragma once

#include "platform/ui/Control.h"

namespace ui {

// A container with a ground colour and an optional picture drawn at its
// top-left corner. With auto_size it takes the size of its picture; docked to a
// side of its form it spans that side (the form lays it out).
class PictureBox final : public Control {
public:
    PictureBox(Control* parent, std::string name);

    const Picture& picture() const { return m_picture; }
    void set_picture(Picture);
    bool is_auto_size() const { return m_auto_size; }
    void set_auto_size(bool);
    Dock dock() const { return m_dock; }
    void set_dock(Dock);
    // Paints the box at once (its Paint event runs now).
    void refresh();

    Point client_origin() const override;
    void set_border_style(BorderStyle) override;
    void paint(Painter&) const override;

    void set_visible(bool) override;

protected:
    void became_shown() override;
    void bounds_changed(const Rect& old) override;

private:
    void fit_to_picture();

    Picture m_picture;
    bool m_auto_size { false };
    Dock m_dock { Dock::None };
};

}
