/*
 * Draws the tool buttons, picked by number from 1 to 4. tool() paints a bevelled face, lets one
 * sign function paint on a separate layer of the same size, and lays that layer over the face. The
 * separate layer is what lets add_outline work on the sign without touching the button. Signs use
 * fixed pixel positions that assume the 44 x 34 canvas.
 */
#include "Art.h"
#include "Drawings.h"

#include <QPainterPath>

#include <array>

namespace picgen {

namespace {

constexpr int tool_w = 44;
constexpr int tool_h = 34;

// Each tool is a raised grey tool button; its sign is drawn on a see-through
// layer, given a dark rim and set onto the button.
using Sign = void (*)(QImage&);

void load_sign(QImage& layer)
{
    {
        // This painter lives in its own block because Qt allows one active painter per image, and
        // draw_baseball is handed the image itself.
        QPainter p(&layer);
        prepare(p, Smooth::No);
        const QColor back(204, 160, 40);
        p.fillRect(QRect(9, 9, 10, 3), back);
        p.fillRect(QRect(9, 11, 24, 18), back);
        p.fillRect(QRect(10, 10, 8, 1), QColor(236, 200, 96));
    }
    BallStyle ball;
    ball.smooth = Smooth::No;
    ball.rim = palette::outline;
    ball.tilt_deg = -35;
    ball.chevrons = false;
    // The ball comes after the folder's back and before its front, so the front hides whatever
    // reaches below its top edge.
    draw_baseball(layer, QPointF(25.5, 11.5), 7.5, ball);
    QPainter p(&layer);
    prepare(p, Smooth::No);
    // The front of the folder, swung open.
    const QColor front(252, 212, 80);
    p.setPen(Qt::NoPen);
    p.setBrush(front);
    p.drawPolygon(QPolygon { QPoint(12, 17), QPoint(37, 17), QPoint(33, 29), QPoint(8, 29) });
    p.fillRect(QRect(12, 17, 25, 1), QColor(255, 240, 160));
    p.fillRect(QRect(9, 27, 24, 2), QColor(220, 172, 48));
    // Ended by hand, since p is still in scope when add_outline takes the layer.
    p.end();
    add_outline(layer, palette::outline);
}

void create_sign(QImage& layer)
{
    {
        QPainter p(&layer);
        prepare(p, Smooth::No);
        // A new pennant on its stick.
        p.fillRect(QRect(8, 7, 2, 23), QColor(150, 100, 50));
        p.setPen(Qt::NoPen);
        p.setBrush(palette::red);
        p.drawPolygon(QPolygon { QPoint(10, 9), QPoint(36, 17), QPoint(10, 25) });
        p.setBrush(QColor(236, 72, 72));
        // Shares the top edge and tip of the red triangle, which leaves a lighter strip along the
        // top.
        p.drawPolygon(QPolygon { QPoint(10, 9), QPoint(36, 17), QPoint(10, 13) });
        p.fillRect(QRect(10, 9, 4, 17), palette::white);
    }
    // Outlined before the sparkle is stamped, so the rim follows the pennant only.
    add_outline(layer, palette::outline);
    // A sparkle at its point: something new.
    stamp(layer, 29, 2,
        { "...o...",
          "...Y...",
          "..oYo..",
          "oYYWYYo",
          "..oYo..",
          "...Y...",
          "...o..." },
        { { 'o', QColor(160, 110, 0) }, { 'Y', QColor(255, 224, 64) }, { 'W', palette::white } });
}

void remove_sign(QImage& layer)
{
    {
        QPainter p(&layer);
        prepare(p, Smooth::No);
        const QColor metal(176, 180, 188);
        const QColor metal_light(228, 230, 236);
        const QColor metal_dark(112, 116, 124);
        // Can body, narrowing to the foot.
        p.setPen(Qt::NoPen);
        p.setBrush(metal);
        p.drawPolygon(QPolygon { QPoint(13, 12), QPoint(31, 12), QPoint(29, 30), QPoint(15, 30) });
        for (int x : { 16, 20, 24, 28 })
            p.fillRect(QRect(x, 14, 1, 15), metal_dark);
        // Each light line sits one pixel right of a dark one, which makes the ribs look raised.
        for (int x : { 17, 21, 25 })
            p.fillRect(QRect(x, 14, 1, 15), metal_light);
        // Lid, lifted a little, with its handle.
        p.fillRect(QRect(11, 8, 23, 3), metal);
        p.fillRect(QRect(11, 8, 23, 1), metal_light);
        p.fillRect(QRect(19, 5, 7, 2), metal_dark);
    }
    add_outline(layer, palette::outline);
}

void back_sign(QImage& layer)
{
    {
        QPainter p(&layer);
        prepare(p, Smooth::No);
        const QColor green(32, 150, 56);
        // A U-turn: up from the lower right, over, and back to the left.
        QPainterPath turn;
        turn.moveTo(32, 31);
        turn.lineTo(32, 21);
        turn.cubicTo(32, 14, 28, 12, 22, 12);
        turn.lineTo(15, 12);
        // The flat cap ends the stroke at x = 15, just inside the arrowhead whose base is at 16,
        // so the two join without a gap.
        p.setPen(QPen(green, 5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(turn);
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.drawPolygon(QPolygon { QPoint(6, 12), QPoint(16, 4), QPoint(16, 20) });
        p.setPen(QPen(QColor(130, 220, 130), 1));
        p.drawLine(QPoint(16, 11), QPoint(22, 11));
        p.drawLine(QPoint(8, 11), QPoint(15, 5));
    }
    add_outline(layer, palette::outline);
}

// The order is the numbering: tool(n) calls entry n - 1.
constexpr std::array<Sign, 4> signs { load_sign, create_sign, remove_sign, back_sign };

}

QImage tool(int n)
{
    QImage image = canvas(tool_w, tool_h, palette::button_face);
    // An unknown number gives a plain face of the usual size, without bevel or sign.
    if (n < 1 || n > static_cast<int>(signs.size()))
        return image;
    {
        QPainter p(&image);
        raised_bevel(p, image.rect());
    }
    QImage layer = canvas(tool_w, tool_h);
    signs[static_cast<std::size_t>(n - 1)](layer);
    harden_alpha(layer);
    QPainter p(&image);
    // Keeps the sign inside the middle 40 x 30 pixels, so the outer two on each side stay as the
    // bevel left them.
    p.setClipRect(image.rect().adjusted(2, 2, -2, -2));
    p.drawImage(0, 0, layer);
    return image;
}

}
