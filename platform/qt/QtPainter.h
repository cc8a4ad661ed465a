#pragma once

#include "platform/ui/Painter.h"

#include <QFont>
#include <QRect>
#include <QStaticText>

#include <vector>

class QPainter;

namespace host {

class PictureCache;

// The forms layer's painter over a QPainter (a window's or an image's). Twips
// become pixels by 15, rounded down, so that rectangles that touch in twips
// touch in pixels. The QPainter and the cache are borrowed and must outlive
// this painter; every clip pushed must be popped before it goes.
class QtPainter final : public ui::Painter {
public:
    QtPainter(QPainter&, PictureCache&);
    ~QtPainter() override;

    void fill_rect(const ui::Rect&, ui::Rgb) override;
    void draw_rect(const ui::Rect&, ui::Rgb) override;
    void draw_line(ui::Point from, ui::Point to, ui::Rgb) override;
    void draw_text(const ui::Rect&, std::string_view text, const ui::Font&, ui::Rgb, ui::Alignment,
        bool wrap) override;
    void draw_picture(const ui::Rect&, const ui::Picture&, bool stretch) override;
    void draw_bevel(const ui::Rect&, bool raised) override;

    void push_clip(const ui::Rect&) override;
    void pop_clip() override;

    // A rectangle in twips as the pixels it covers.
    static QRect to_pixels(const ui::Rect&);

    // One line of text laid out in a font, kept for the run.
    struct LaidOutText {
        QStaticText text;
        const QFont* font { nullptr };
    };

private:
    static const LaidOutText& laid_out_text(std::string_view text, const ui::Font&);
    void draw_line_of_text(const QRect& box, std::string_view text, const ui::Font&, ui::Rgb, ui::Alignment);

    QPainter& m_painter;
    PictureCache& m_pictures;
    int m_clip_depth { 0 };
};

}
