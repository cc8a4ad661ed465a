#include "Art.h"
#include "Drawings.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace picgen {

namespace {

constexpr int size = 80;
// The medallion: a gold ring around a coloured field.
const QRectF ring_rect(1.5, 1.5, 75, 75);
const QRectF field_rect(7.5, 7.5, 63, 63);
const QPointF middle = field_rect.center();

// The blend toward white of frames 1 to 9: frame 1 untouched, frame 9 at 93 %,
// eased so that the early frames already visibly let go of their colour.
double fade_of(int frame)
{
    const double step = (frame - 1) / 8.0;
    return 0.93 * (1.0 - std::pow(1.0 - step, 1.5));
}

void medallion(QPainter& p, const QColor& field)
{
    // Soft shadow to the lower right, as if the badge stood on the page.
    p.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 22));
        p.drawEllipse(ring_rect.translated(i, i));
    }
    QLinearGradient metal(ring_rect.topLeft(), ring_rect.bottomRight());
    metal.setColorAt(0.0, palette::gold_light);
    metal.setColorAt(0.45, palette::gold);
    metal.setColorAt(1.0, palette::gold_dark);
    p.setPen(QPen(QColor(72, 44, 8), 1.0));
    p.setBrush(metal);
    p.drawEllipse(ring_rect);

    // The ring's inner lip: dark at the top left, light at the bottom right.
    QLinearGradient lip(field_rect.topLeft(), field_rect.bottomRight());
    lip.setColorAt(0.0, palette::gold_dark);
    lip.setColorAt(1.0, palette::gold_light);
    p.setPen(Qt::NoPen);
    p.setBrush(lip);
    p.drawEllipse(field_rect.adjusted(-1.5, -1.5, 1.5, 1.5));

    QRadialGradient glow(QPointF(middle.x() - 10, middle.y() - 12), 44);
    glow.setColorAt(0.0, lighter(field, 0.38));
    glow.setColorAt(0.55, field);
    glow.setColorAt(1.0, darker(field, 0.45));
    p.setBrush(glow);
    p.setPen(QPen(darker(field, 0.6), 1.0));
    p.drawEllipse(field_rect);
}

void clip_to_field(QPainter& p)
{
    QPainterPath field;
    field.addEllipse(field_rect.adjusted(1, 1, -1, -1));
    p.setClipPath(field);
}

// A glint on the ring and the field, drawn last.
void glint(QPainter& p)
{
    p.setClipping(false);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(ring_rect.adjusted(2, 2, -2, -2), 100 * 16, 60 * 16);
    p.setPen(QPen(QColor(255, 255, 255, 60), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(field_rect.adjusted(4, 4, -4, -4), 105 * 16, 50 * 16);
}

// Mode 1: a ball field seen from above with a league pennant over second base.
void league_emblem(QImage&, QPainter& p)
{
    clip_to_field(p);
    const QPointF home(middle.x(), 65);
    const double reach = 18; // home to first base, along the diagonal
    const QPointF first(home.x() + reach, home.y() - reach);
    const QPointF second(home.x(), home.y() - 2 * reach);
    const QPointF third(home.x() - reach, home.y() - reach);

    // Fair territory: grass out to the warning track, foul ground left navy.
    p.setPen(Qt::NoPen);
    QRadialGradient outfield(home, 60);
    outfield.setColorAt(0.0, lighter(palette::grass, 0.1));
    outfield.setColorAt(1.0, palette::grass_dark);
    QPainterPath fan;
    fan.moveTo(home);
    fan.arcTo(QRectF(home.x() - 52, home.y() - 52, 104, 104), 45, 90);
    fan.closeSubpath();
    p.setBrush(darker(palette::dirt, 0.1));
    p.drawPath(fan);
    QPainterPath grass;
    grass.moveTo(home);
    grass.arcTo(QRectF(home.x() - 48, home.y() - 48, 96, 96), 45, 90);
    grass.closeSubpath();
    p.setBrush(outfield);
    p.drawPath(grass);

    QPolygonF diamond { home, first, second, third };
    p.setBrush(palette::dirt);
    p.drawPolygon(diamond);
    const double inset = 4.5;
    QPolygonF infield { QPointF(home.x(), home.y() - inset), QPointF(first.x() - inset, first.y()),
        QPointF(second.x(), second.y() + inset), QPointF(third.x() + inset, third.y()) };
    p.setBrush(palette::grass);
    p.drawPolygon(infield);
    p.setBrush(palette::dirt);
    p.drawEllipse(QPointF(home.x(), home.y() - reach), 2.8, 2.8);
    p.drawEllipse(home + QPointF(0, -1), 4.5, 4.5);
    p.setPen(QPen(palette::white, 1.0));
    p.drawLine(home, QPointF(home.x() + 34, home.y() - 34));
    p.drawLine(home, QPointF(home.x() - 34, home.y() - 34));
    p.setPen(QPen(QColor(90, 70, 40), 0.8));
    p.setBrush(palette::white);
    for (const QPointF& base : { first, second, third }) {
        QPolygonF bag { base + QPointF(0, -2.4), base + QPointF(2.4, 0), base + QPointF(0, 2.4),
            base + QPointF(-2.4, 0) };
        p.drawPolygon(bag);
    }
    QPolygonF plate { home + QPointF(-2.4, -2.4), home + QPointF(2.4, -2.4), home + QPointF(2.4, 0),
        home + QPointF(0, 2.4), home + QPointF(-2.4, 0) };
    p.drawPolygon(plate);

    // The league's pennant on its pole beyond centre field.
    const double pole_x = 24;
    p.setPen(QPen(QColor(40, 30, 20), 1.0));
    p.setBrush(QColor(230, 230, 220));
    p.drawRect(QRectF(pole_x - 0.5, 12, 2, 24));
    p.setBrush(palette::gold_light);
    p.drawEllipse(QPointF(pole_x + 0.5, 12), 1.8, 1.8);
    draw_pennant(p, QRectF(pole_x + 1.5, 13.5, 30, 14), palette::red, palette::white, QColor(90, 10, 10));
    p.setFont(font(Face::Sans, 9, Weight::Bold, Slant::Italic, Smooth::Yes));
    p.setPen(palette::white);
    p.drawText(QPointF(pole_x + 7.5, 24.0), QStringLiteral("PK"));
}

// Mode 2: the manager's cap in team navy with a white letter on the crown.
void coach_emblem(QImage&, QPainter& p)
{
    clip_to_field(p);
    const QColor cap = QColor(24, 36, 96);
    const QColor rim(8, 10, 30);
    // Shadow of the cap on the field.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QRectF(14, 50, 54, 12));

    // Brim, reaching to the lower left.
    QPainterPath brim;
    brim.moveTo(31, 45);
    brim.cubicTo(20, 44, 11, 47, 11, 52);
    brim.cubicTo(12, 56, 24, 56, 38, 52);
    brim.closeSubpath();
    QLinearGradient brim_shade(QPointF(0, 44), QPointF(0, 56));
    brim_shade.setColorAt(0.0, lighter(cap, 0.25));
    brim_shade.setColorAt(1.0, darker(cap, 0.35));
    p.setPen(QPen(rim, 1.0));
    p.setBrush(brim_shade);
    p.drawPath(brim);

    // Crown.
    QPainterPath crown;
    crown.moveTo(25, 49);
    crown.cubicTo(22, 30, 36, 19, 46, 19);
    crown.cubicTo(58, 19, 66, 32, 64, 50);
    crown.cubicTo(52, 53, 36, 53, 25, 49);
    crown.closeSubpath();
    QRadialGradient crown_shade(QPointF(38, 28), 34);
    crown_shade.setColorAt(0.0, lighter(cap, 0.35));
    crown_shade.setColorAt(0.6, cap);
    crown_shade.setColorAt(1.0, darker(cap, 0.45));
    p.setBrush(crown_shade);
    p.drawPath(crown);
    // Panel seams and the sweatband.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(darker(cap, 0.5), 0.9));
    p.drawLine(QPointF(46, 20), QPointF(44, 50));
    QPainterPath seam;
    seam.moveTo(46, 20);
    seam.cubicTo(54, 26, 58, 38, 58, 51);
    p.drawPath(seam);
    p.setPen(QPen(palette::red, 2.0));
    QPainterPath band;
    band.moveTo(26, 48);
    band.cubicTo(38, 52, 52, 52, 64, 49);
    p.drawPath(band);
    p.setPen(QPen(rim, 1.0));
    p.setBrush(cap);
    p.drawEllipse(QPointF(46, 19.5), 2.6, 1.8);

    // Crown letter.
    p.setFont(font(Face::Serif, 17, Weight::Bold, Slant::Upright, Smooth::Yes));
    p.setPen(palette::red);
    p.drawText(QPointF(31.5, 44), QStringLiteral("C"));
    p.setPen(palette::white);
    p.drawText(QPointF(30.5, 43), QStringLiteral("C"));
}

// Mode 3: two crossed bats with a ball where they cross.
void player_emblem(QImage& image, QPainter& p)
{
    clip_to_field(p);
    const QColor rim(60, 34, 10);
    draw_bat(p, QPointF(20, 66), QPointF(64, 16), 10, QColor(0, 0, 0, 70), QColor(0, 0, 0, 70),
        QColor(0, 0, 0, 0));
    draw_bat(p, QPointF(60, 66), QPointF(16, 16), 10, QColor(0, 0, 0, 70), QColor(0, 0, 0, 70),
        QColor(0, 0, 0, 0));
    draw_bat(p, QPointF(17, 63), QPointF(61, 13), 10, palette::wood, palette::wood_dark, rim);
    draw_bat(p, QPointF(59, 63), QPointF(15, 13), 10, QColor(196, 128, 72), QColor(112, 60, 24), rim);
    p.end();
    BallStyle style;
    style.tilt_deg = -25;
    draw_baseball(image, QPointF(middle.x() + 1.5, 47.5), 12.5, style);
    p.begin(&image);
    prepare(p, Smooth::Yes);
}

// Mode 4: the gold cup with a star above it.
void accolade_emblem(QImage&, QPainter& p)
{
    clip_to_field(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QRectF(24, 60, 34, 7));
    draw_trophy(p, QRectF(21, 25, 38, 40), QColor(70, 40, 6));

    // A star over the cup.
    QPolygonF star;
    const QPointF c(middle.x(), 17.5);
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 8.0 : 3.4;
        const double a = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    p.setPen(QPen(QColor(120, 80, 10), 1.0));
    p.setBrush(palette::gold_light);
    p.drawPolygon(star);
    // "1" on the bowl.
    p.setFont(font(Face::Serif, 14, Weight::Bold, Slant::Upright, Smooth::Yes));
    p.setPen(QColor(110, 64, 8));
    p.drawText(QRectF(21, 27, 38, 18), Qt::AlignCenter, QStringLiteral("1"));
}

struct ModeRow {
    int mode;
    QColor field;
    void (*emblem)(QImage&, QPainter&);
};

const std::array mode_rows {
    ModeRow { 1, QColor(28, 52, 150), league_emblem },
    ModeRow { 2, QColor(176, 28, 36), coach_emblem },
    ModeRow { 3, QColor(22, 112, 52), player_emblem },
    ModeRow { 4, QColor(92, 36, 128), accolade_emblem },
};

}

QImage badge(int mode)
{
    QImage image = canvas(size, size, palette::white);
    for (const ModeRow& row : mode_rows) {
        if (row.mode != mode)
            continue;
        QPainter p(&image);
        prepare(p, Smooth::Yes);
        medallion(p, row.field);
        row.emblem(image, p);
        glint(p);
    }
    return image;
}

QImage badge_frame(int mode, int frame)
{
    return faded(badge(mode), fade_of(frame));
}

// "End the Day": the sun going down behind the outfield fence, the first stars
// out over the park.
QImage quit_badge()
{
    QImage image = canvas(size, size, palette::white);
    QPainter p(&image);
    prepare(p, Smooth::Yes);
    medallion(p, QColor(40, 24, 96));
    clip_to_field(p);
    const double horizon = 47;
    QLinearGradient sky(QPointF(0, field_rect.top()), QPointF(0, horizon));
    sky.setColorAt(0.0, QColor(24, 16, 80));
    sky.setColorAt(0.45, QColor(120, 40, 120));
    sky.setColorAt(0.8, QColor(232, 96, 64));
    sky.setColorAt(1.0, QColor(255, 176, 64));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(QRectF(0, 0, size, horizon));
    // Sun.
    QRadialGradient sun(QPointF(middle.x(), horizon), 15);
    sun.setColorAt(0.0, QColor(255, 250, 200));
    sun.setColorAt(0.7, QColor(255, 212, 80));
    sun.setColorAt(1.0, QColor(255, 150, 40));
    p.setBrush(sun);
    p.drawEllipse(QPointF(middle.x(), horizon + 2), 13, 13);
    // Stars.
    p.setBrush(QColor(255, 255, 230));
    for (const QPointF& s : { QPointF(24, 19), QPointF(51, 15), QPointF(60, 27), QPointF(34, 12),
             QPointF(17, 31) })
        p.drawEllipse(s, 0.9, 0.9);
    // Light tower at the right.
    p.setBrush(QColor(20, 16, 40));
    p.drawRect(QRectF(58.5, 24, 1.6, 22));
    p.drawRect(QRectF(54, 21, 11, 5));
    p.setBrush(QColor(255, 246, 180));
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(55.2 + i * 3.3, 22.2, 2.2, 2.4));
    // Outfield wall with its yellow top line, then the grass.
    p.setBrush(QColor(16, 72, 40));
    p.drawRect(QRectF(0, horizon - 1, size, 6));
    p.setBrush(QColor(255, 214, 64));
    p.drawRect(QRectF(0, horizon - 1.5, size, 1.2));
    for (int i = 0; i < 6; ++i) {
        p.setBrush(i % 2 == 0 ? palette::grass : QColor(52, 164, 68));
        p.drawRect(QRectF(0, horizon + 5 + i * 4, size, 4));
    }
    // Home plate in the foreground, catching the last light.
    p.setPen(QPen(QColor(60, 60, 50), 1.0));
    p.setBrush(QColor(250, 240, 220));
    const QPointF home(middle.x(), 63);
    QPolygonF plate { home + QPointF(-7, -4), home + QPointF(7, -4), home + QPointF(7, 0),
        home + QPointF(0, 4), home + QPointF(-7, 0) };
    p.drawPolygon(plate);
    glint(p);
    return image;
}

}
