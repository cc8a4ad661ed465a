#include "Art.h"
#include "Drawings.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

namespace picgen {

namespace {

const QColor navy_top(40, 64, 156);
const QColor navy_bottom(10, 18, 64);
const QColor cream(252, 250, 240);

// The title in the manner of the day: bold italic serif with a hard shadow.
void title(QPainter& p, const QPointF& baseline, const QString& text, int px, const QColor& face,
    const QColor& shadow)
{
    p.setFont(font(Face::Serif, px, Weight::Bold, Slant::Italic, Smooth::Yes));
    p.setPen(shadow);
    p.drawText(baseline + QPointF(2, 2), text);
    p.setPen(face);
    p.drawText(baseline, text);
}

}

QImage splash()
{
    QImage image = canvas(423, 259, cream);
    QPainter p(&image);
    prepare(p, Smooth::Yes);

    // The left panel: navy, with crossed bats and the ball.
    const QRect panel(2, 2, 98, 255);
    QLinearGradient dusk(panel.topLeft(), panel.bottomLeft());
    dusk.setColorAt(0.0, navy_top);
    dusk.setColorAt(1.0, navy_bottom);
    p.fillRect(panel, dusk);
    p.setPen(Qt::NoPen);
    for (int y = panel.top() + 6; y < panel.bottom(); y += 8)
        p.fillRect(QRect(panel.left(), y, panel.width(), 1), QColor(255, 255, 255, 14));
    p.fillRect(QRect(100, 2, 2, 255), palette::red);
    p.fillRect(QRect(102, 2, 1, 255), palette::gold);
    const QColor bat_rim(50, 28, 8);
    draw_bat(p, QPointF(16, 236), QPointF(86, 36), 15, palette::wood, palette::wood_dark, bat_rim);
    draw_bat(p, QPointF(86, 236), QPointF(16, 36), 15, QColor(196, 128, 72), QColor(112, 60, 24), bat_rim);
    p.end();
    BallStyle ball;
    ball.tilt_deg = -28;
    ball.rim = QColor(60, 54, 50);
    draw_baseball(image, QPointF(51, 124), 33, ball);
    p.begin(&image);
    prepare(p, Smooth::Yes);

    // Title block. The program sets its icon at (136, 18); the lines next to
    // it and under the title stay clear for "32BIT WINDOWS 95" (110, 112) and
    // "Version 1.1" (348, 142).
    p.setFont(font(Face::Sans, 11, Weight::Bold, Slant::Upright, Smooth::Yes));
    p.setPen(palette::navy);
    p.drawText(QPointF(178, 31), QStringLiteral("THE BASEBALL"));
    p.drawText(QPointF(178, 45), QStringLiteral("STATISTICS KEEPER"));
    title(p, QPointF(110, 88), QStringLiteral("Pennantkeeper"), 38, palette::navy, QColor(236, 184, 48));
    title(p, QPointF(356, 88), QStringLiteral("'96"), 38, palette::red, QColor(236, 184, 48));
    p.fillRect(QRect(110, 98, 305, 2), palette::red);
    p.fillRect(QRect(110, 101, 305, 1), palette::navy);

    // The park along the bottom: grass in mown stripes, the infield's edge,
    // a foul line and home plate.
    const int turf = 172;
    QPainterPath field;
    field.addRect(QRectF(103, turf, 318, 257 - turf));
    p.setClipPath(field);
    for (int i = 0; i < 12; ++i) {
        p.fillRect(QRect(103 + i * 28, turf, 28, 257 - turf),
            i % 2 == 0 ? palette::grass : QColor(52, 164, 68));
    }
    p.setBrush(palette::dirt);
    p.drawEllipse(QPointF(262, 330), 150, 112);
    p.setBrush(palette::grass);
    p.drawEllipse(QPointF(262, 336), 108, 96);
    p.setPen(QPen(palette::white, 2.0));
    p.drawLine(QPointF(262, 252), QPointF(110, 178));
    p.drawLine(QPointF(262, 252), QPointF(414, 178));
    p.setPen(QPen(QColor(90, 80, 60), 1.0));
    p.setBrush(palette::white);
    // First, second and third base on the dirt, then home plate.
    for (const QPointF& bag : { QPointF(166, 206), QPointF(262, 224), QPointF(358, 206) })
        p.drawPolygon(QPolygonF { bag + QPointF(-6, 0), bag + QPointF(0, -3), bag + QPointF(6, 0),
            bag + QPointF(0, 3) });
    p.drawPolygon(QPolygonF { QPointF(254, 244), QPointF(270, 244), QPointF(270, 249), QPointF(262, 254),
        QPointF(254, 249) });
    p.setClipping(false);
    // Outfield wall with its padding line, between the title and the park.
    p.fillRect(QRect(103, turf - 8, 318, 8), QColor(16, 72, 40));
    p.fillRect(QRect(103, turf - 9, 318, 1), palette::gold);
    p.fillRect(QRect(103, turf - 1, 318, 1), QColor(8, 40, 20));
    for (int x = 110; x < 420; x += 40)
        p.fillRect(QRect(x, turf - 6, 1, 4), QColor(60, 120, 80));

    // The window's frame.
    raised_bevel(p, image.rect());
    return image;
}

QImage toolbar()
{
    QImage image = canvas(648, 35);
    QPainter p(&image);
    prepare(p, Smooth::Yes);
    QLinearGradient band(QPointF(0, 0), QPointF(648, 0));
    band.setColorAt(0.0, navy_bottom);
    band.setColorAt(0.55, navy_top);
    band.setColorAt(1.0, navy_bottom);
    p.fillRect(image.rect(), band);
    QLinearGradient sheen(QPointF(0, 0), QPointF(0, 35));
    sheen.setColorAt(0.0, QColor(255, 255, 255, 50));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    sheen.setColorAt(1.0, QColor(0, 0, 0, 40));
    p.fillRect(image.rect(), sheen);
    // Pinstripes in red and gold along the bottom.
    p.fillRect(QRect(0, 30, 648, 2), palette::red);
    p.fillRect(QRect(0, 32, 648, 1), palette::gold);
    p.fillRect(QRect(0, 34, 648, 1), QColor(0, 0, 0));
    p.fillRect(QRect(0, 0, 648, 1), QColor(120, 140, 210));
    // The program's name beside its icon (the icon is set at (4, -1)).
    title(p, QPointF(42, 24), QStringLiteral("Pennantkeeper '96"), 21, palette::white, QColor(0, 0, 0));
    p.setFont(font(Face::Sans, 11, Weight::Bold, Slant::Italic, Smooth::Yes));
    p.setPen(palette::gold_light);
    p.drawText(QPointF(226, 23), QStringLiteral("Baseball Batting Statistics"));
    // A string of little flags running out to the order icon at (599, 2).
    const QColor flags[] = { palette::red, palette::white, palette::gold };
    p.setPen(QPen(QColor(200, 200, 210), 1.0));
    p.drawLine(QPointF(404, 6.5), QPointF(584, 6.5));
    for (int i = 0; i < 15; ++i) {
        const double x = 406 + i * 12;
        p.setPen(QPen(QColor(0, 0, 0, 140), 1.0));
        p.setBrush(flags[i % 3]);
        p.drawPolygon(QPolygonF { QPointF(x, 6.5), QPointF(x + 9, 6.5), QPointF(x + 4.5, 20) });
    }
    return image;
}

QImage side()
{
    QImage image = canvas(26, 300, palette::button_face);
    QPainter p(&image);
    prepare(p, Smooth::Yes);
    const QRect column(1, 0, 25, 300);
    QLinearGradient band(column.topLeft(), column.bottomLeft());
    band.setColorAt(0.0, navy_top);
    band.setColorAt(1.0, navy_bottom);
    p.fillRect(column, band);
    p.fillRect(QRect(1, 0, 1, 300), QColor(110, 130, 210));
    p.fillRect(QRect(24, 0, 1, 300), palette::red);
    p.fillRect(QRect(25, 0, 1, 300), QColor(0, 0, 0));
    // The name reads upward, as on the start menu of the day.
    const QFont name_font = font(Face::Serif, 17, Weight::Bold, Slant::Italic, Smooth::Yes);
    const QFontMetrics metrics(name_font);
    const int name_w = metrics.horizontalAdvance(QStringLiteral("Pennantkeeper "));
    const int whole_w = name_w + metrics.horizontalAdvance(QStringLiteral("'96"));
    // Centred in the length below the ball.
    p.save();
    p.translate(19, 34 + (266 + whole_w) / 2);
    p.rotate(-90);
    p.setFont(name_font);
    p.setPen(QColor(0, 0, 0));
    p.drawText(QPointF(1, 1), QStringLiteral("Pennantkeeper"));
    p.setPen(palette::white);
    p.drawText(QPointF(0, 0), QStringLiteral("Pennantkeeper"));
    p.setPen(palette::gold_light);
    p.drawText(QPointF(name_w, 0), QStringLiteral("'96"));
    p.restore();
    p.end();
    BallStyle ball;
    ball.tilt_deg = -30;
    ball.rim = QColor(30, 30, 40);
    draw_baseball(image, QPointF(13, 19), 9.5, ball);
    return image;
}

QImage statusbar()
{
    QImage image = canvas(648, 30, palette::button_face);
    QPainter p(&image);
    prepare(p, Smooth::No);
    p.fillRect(QRect(0, 0, 648, 1), QColor(128, 128, 128));
    p.fillRect(QRect(0, 1, 648, 1), palette::white);
    // Panels for the status line (text at y 9 from x 10) and the date (near x 578).
    const QColor inside(232, 232, 224);
    const QRect message(4, 5, 566, 21);
    const QRect date(573, 5, 50, 21);
    for (const QRect& r : { message, date }) {
        p.fillRect(r, inside);
        edge(p, r, QColor(128, 128, 128), palette::white);
    }
    stamp_small_ball(image, 630, 10);
    return image;
}

}
