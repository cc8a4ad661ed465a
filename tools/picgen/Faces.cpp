/*
 * Draws the small button faces and the back button from fixed pixel coordinates. A face is built
 * from the outside in: the canvas is filled with the frame colour, a shaded body is laid one pixel
 * inside it, and the ornaments go on top. The back button instead rims its arrow before the text
 * is added. Painters sit in inner blocks so that they have ended before the image goes to a helper
 * that changes it.
 */
#include "Art.h"
#include "Drawings.h"

#include <QLinearGradient>

namespace picgen {

namespace {

constexpr int face_w = 84;
constexpr int face_h = 14;

// Filled by position in colours_of, so the order of the members matters.
struct FaceColours {
    QColor top;
    QColor middle;
    QColor bottom;
    QColor frame;
    QColor light;
    QColor dark;
};

// Roster in team red, every other button in navy; the hover face is brighter
// and framed in gold. The left part stays one plain bar for the white caption.
FaceColours colours_of(FaceKind kind, FaceState state)
{
    const bool hover = state == FaceState::Hover;
    if (kind == FaceKind::Roster) {
        if (hover)
            return { QColor(240, 92, 92), QColor(212, 36, 40), QColor(150, 16, 24), palette::gold,
                QColor(255, 170, 160), QColor(110, 8, 16) };
        return { QColor(176, 44, 52), QColor(140, 20, 30), QColor(96, 10, 18), QColor(48, 4, 8),
            QColor(214, 104, 108), QColor(64, 6, 12) };
    }
    if (hover)
        return { QColor(96, 140, 240), QColor(44, 84, 204), QColor(26, 52, 150), palette::gold,
            QColor(170, 200, 255), QColor(16, 30, 100) };
    return { QColor(56, 84, 170), QColor(28, 48, 128), QColor(16, 28, 84), QColor(6, 10, 40),
        QColor(118, 146, 220), QColor(10, 16, 56) };
}

}

QImage button_face(FaceKind kind, FaceState state)
{
    const FaceColours c = colours_of(kind, state);
    QImage image = canvas(face_w, face_h, c.frame);
    {
        QPainter p(&image);
        prepare(p, Smooth::No);
        // Runs from y 1 to 13, the body's own height, so the one pixel frame takes no part in the
        // shading.
        QLinearGradient body(QPointF(0, 1), QPointF(0, face_h - 1));
        body.setColorAt(0.0, c.top);
        body.setColorAt(0.45, c.middle);
        body.setColorAt(1.0, c.bottom);
        p.fillRect(QRect(1, 1, face_w - 2, face_h - 2), body);
        edge(p, QRect(1, 1, face_w - 2, face_h - 2), c.light, c.dark);
        // A pinstripe and a ball at the right end, clear of the caption.
        const QColor stripe = state == FaceState::Hover ? palette::gold_light : lighter(c.middle, 0.35);
        // Both lines cover rows 3 to 10, two rows short of the body at either end; the columns
        // left of x 63 stay free for the caption.
        p.fillRect(QRect(63, 3, 1, face_h - 6), stripe);
        p.fillRect(QRect(65, 3, 1, face_h - 6), darker(c.middle, 0.3));
    }
    stamp_small_ball(image, 69, 1);
    return image;
}

QImage order_back()
{
    QImage image = canvas(40, 15);
    {
        QPainter p(&image);
        prepare(p, Smooth::No);
        // Arrow pointing left, green with a dark rim added below.
        const QColor green(24, 140, 48);
        const QColor green_light(120, 210, 120);
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        // The tip starts at x 1, which leaves a free column at the left for the rim.
        p.drawPolygon(QPolygon { QPoint(1, 7), QPoint(7, 1), QPoint(7, 13) });
        p.fillRect(QRect(7, 5, 5, 5), green);
        p.fillRect(QRect(7, 5, 5, 1), green_light);
        // These four pixels climb one row per column, just inside the arrow's upper slanting edge.
        p.fillRect(QRect(3, 6, 1, 1), green_light);
        p.fillRect(QRect(4, 5, 1, 1), green_light);
        p.fillRect(QRect(5, 4, 1, 1), green_light);
        p.fillRect(QRect(6, 3, 1, 1), green_light);
    }
    add_outline(image, palette::outline);
    {
        QPainter p(&image);
        prepare(p, Smooth::No);
        // The text comes after the outline so that the letters get no rim, and before the final
        // hardening so that their edges are included in it.
        p.setFont(font(Face::Sans, 11, Weight::Bold));
        p.setPen(palette::black);
        p.drawText(QRect(14, 0, 26, 15), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Back"));
    }
    harden_alpha(image);
    return image;
}

}
