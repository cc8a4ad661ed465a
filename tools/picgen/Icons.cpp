/*
 * Draws the icons by hand on see-through 32 x 32 layers. The usual path is to paint flat shapes,
 * end the painter and pass the layer through finished, which adds the rim and cleans the mask.
 * Parts that need a rim of their own over other parts are finished on a separate layer and drawn
 * on top. Balls and arrows that bring their own rim are added after finishing, since a second pass
 * would ring them again. Within a layer, later shapes cover earlier ones, so the drawing order is
 * part of the picture.
 */
#include "Art.h"
#include "Drawings.h"

#include <QPainterPath>

namespace picgen {

namespace {

constexpr int icon_px = 32;

// Icons are drawn without smoothing on a see-through layer, ringed with a dark
// rim and given a one-bit mask, as a 1990s icon editor would leave them.
QImage finished(QImage layer)
{
    // Hardened first so that the rim is built round a clear edge and not round half see-through
    // pixels; the second pass does the same for what the rim added. The layer is taken by value,
    // so callers must use the returned image.
    harden_alpha(layer);
    add_outline(layer, palette::outline);
    harden_alpha(layer);
    return layer;
}

// For balls drawn on a layer that is already finished: the style sets the rim itself and turns
// smoothing off, because no hardening follows.
BallStyle crisp_ball(double tilt = -35)
{
    BallStyle style;
    style.smooth = Smooth::No;
    style.rim = palette::outline;
    style.chevrons = false;
    style.tilt_deg = tilt;
    return style;
}

// Leaves the painter filling shapes with the brush alone, so set a brush before drawing any.
// fillRect takes its own colour and needs none.
void pen_off(QPainter& p)
{
    prepare(p, Smooth::No);
    p.setPen(Qt::NoPen);
}

// Horizontal stripes of light to dark, the icon editor's way to shade.
void shaded_rect(QPainter& p, const QRect& r, const QColor& light, const QColor& mid, const QColor& dark)
{
    p.fillRect(r, mid);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), light);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), light);
    // The dark edges come last and so win the corners they share with the light ones, at top right
    // and bottom left. QRect's right and bottom are the last pixels inside: for x 2 and width 28
    // the right edge is column 29.
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dark);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), dark);
}

}

// The program: a league pennant on its stick with a ball in front.
QImage program_icon()
{
    QImage layer = canvas(icon_px, icon_px);
    {
        QPainter p(&layer);
        pen_off(p);
        p.fillRect(QRect(2, 1, 2, 30), QColor(156, 100, 48));
        p.fillRect(QRect(2, 1, 1, 30), QColor(200, 150, 90));
        p.setBrush(palette::red);
        p.drawPolygon(QPolygon { QPoint(4, 3), QPoint(31, 11), QPoint(4, 20) });
        p.setBrush(QColor(240, 80, 72));
        p.drawPolygon(QPolygon { QPoint(4, 3), QPoint(31, 11), QPoint(4, 7) });
        // The band covers the pennant's straight end, columns 4 to 7, and the grey line after it
        // shades its last column.
        p.fillRect(QRect(4, 3, 4, 18), palette::white);
        p.fillRect(QRect(7, 4, 1, 16), QColor(210, 210, 210));
    }
    layer = finished(layer);
    // Drawn over the finished pennant, so the ball's own rim separates the two.
    draw_baseball(layer, QPointF(20.5, 21.5), 9.7, crisp_ball(-40));
    return layer;
}

// The splash's icon: a ball held fast in the keeper's glove.
QImage program_icon_large()
{
    QImage layer = canvas(icon_px, icon_px);
    const QColor leather(184, 104, 44);
    const QColor leather_light(222, 150, 80);
    const QColor leather_dark(126, 62, 22);
    const QColor lace(96, 44, 14);
    {
        QPainter p(&layer);
        pen_off(p);
        // Fingers, thumb and heel of the glove.
        const int finger_x[] = { 10, 15, 20, 25 };
        const int finger_top[] = { 4, 2, 3, 6 };
        for (int i = 0; i < 4; ++i) {
            // The fingers are 5 wide and start 5 apart, so they touch; the alternating shade is
            // what tells them apart.
            p.setBrush(i % 2 == 0 ? leather : mix(leather, leather_dark, 0.25));
            p.drawRoundedRect(QRect(finger_x[i], finger_top[i], 5, 18), 2.5, 2.5);
            p.fillRect(QRect(finger_x[i] + 1, finger_top[i] + 2, 1, 10), leather_light);
        }
        p.setBrush(leather);
        // Starts at row 11 and hides the lower ends of the fingers, which is why they are drawn
        // first.
        p.drawEllipse(QRect(8, 11, 22, 20));
        p.setBrush(mix(leather, leather_dark, 0.2));
        p.drawPolygon(QPolygon { QPoint(2, 13), QPoint(6, 10), QPoint(12, 20), QPoint(10, 27), QPoint(4, 22) });
        p.fillRect(QRect(3, 14, 1, 6), leather_light);
        // Webbing between thumb and first finger.
        p.setBrush(leather_dark);
        p.drawPolygon(QPolygon { QPoint(6, 9), QPoint(10, 6), QPoint(12, 15), QPoint(9, 16) });
        p.fillRect(QRect(8, 9, 3, 1), lace);
        p.fillRect(QRect(8, 12, 4, 1), lace);
        // Pocket, darker, and the laced heel.
        p.setBrush(leather_dark);
        p.drawEllipse(QRect(11, 12, 17, 15));
        p.fillRect(QRect(12, 28, 14, 1), lace);
        for (int x = 13; x < 26; x += 3)
            p.fillRect(QRect(x, 27, 1, 3), lace);
    }
    layer = finished(layer);
    draw_baseball(layer, QPointF(19.5, 18.5), 7.6, crisp_ball(-30));
    return layer;
}

// How to order: the order form with a dollar on it and a pencil.
QImage order_icon()
{
    QImage layer = canvas(icon_px, icon_px);
    {
        QPainter p(&layer);
        pen_off(p);
        // Form with a folded corner.
        p.setBrush(palette::white);
        p.drawPolygon(QPolygon { QPoint(4, 2), QPoint(19, 2), QPoint(24, 7), QPoint(24, 30), QPoint(4, 30) });
        p.setBrush(QColor(200, 200, 200));
        p.drawPolygon(QPolygon { QPoint(19, 2), QPoint(24, 7), QPoint(19, 7) });
        p.fillRect(QRect(4, 29, 21, 1), QColor(190, 190, 190));
        // The four ruled lines begin at row 18, clear of the dollar sign, whose nine rows start at
        // 5 and end at 13.
        for (int y : { 18, 21, 24, 27 })
            p.fillRect(QRect(7, y, 14, 1), QColor(96, 120, 200));
    }
    // Stamped before finishing, since the sign lies wholly within the form and should not get a
    // rim of its own as a later layer would.
    stamp(layer, 7, 5,
        { "...G...",
          ".GGGGG.",
          "GG.G...",
          "GG.G...",
          ".GGGGG.",
          "...G.GG",
          "...G.GG",
          "GGGGGG.",
          "...G..." },
        { { 'G', QColor(0, 136, 40) } });
    layer = finished(layer);
    // Pencil across the corner: lead, wood, yellow body, eraser.
    QImage pencil = canvas(icon_px, icon_px);
    {
        QPainter p(&pencil);
        pen_off(p);
        const QColor yellow(252, 204, 40);
        // Each 2 x 2 block sits one right and one up from the last, from (16, 25) to (28, 13), so
        // the blocks overlap into an unbroken slanting bar. The light pixel is the block's top
        // left one, which the next block does not touch.
        for (int i = 0; i < 13; ++i) {
            const int x = 16 + i;
            const int y = 26 - i;
            p.fillRect(QRect(x, y - 1, 2, 2), yellow);
            p.fillRect(QRect(x, y - 1, 1, 1), QColor(255, 240, 150));
        }
        // Covers the upper row of the last yellow block, so it has to follow the loop.
        p.fillRect(QRect(28, 12, 2, 2), QColor(240, 140, 160));
        p.fillRect(QRect(14, 26, 2, 2), QColor(232, 196, 150));
        p.fillRect(QRect(13, 28, 1, 1), QColor(60, 60, 60));
    }
    pencil = finished(pencil);
    // The pencil has been finished by itself, so its rim shows where it crosses the form. The
    // unnamed painter ends with this statement, before the layer is returned.
    QPainter(&layer).drawImage(0, 0, pencil);
    return layer;
}

// One painter stays open on the layer through the switch. Cases that only paint break out to the
// shared ending; those that add parts after finishing must end the painter before they replace the
// layer, and return by themselves. Numbers other than 1 to 3 all give the exit door.
QImage tile(int n)
{
    QImage layer = canvas(icon_px, icon_px);
    QPainter p(&layer);
    pen_off(p);
    switch (n) {
    case 1: { // Add: a ballplayer and a green plus.
        const QColor skin(240, 196, 150);
        const QColor cap(28, 44, 120);
        // Shirt first, then the head on a layer of its own so that it gets
        // its own rim over the collar.
        p.setClipRect(QRect(0, 0, icon_px, icon_px - 1));
        p.setBrush(palette::white);
        // The shirt would reach row 33, but the clip stops it at row 30, which leaves the bottom
        // row free for the rim.
        p.drawRoundedRect(QRect(3, 18, 21, 16), 4, 4);
        p.fillRect(QRect(11, 18, 5, 3), cap);
        p.fillRect(QRect(6, 23, 1, 7), QColor(200, 200, 210));
        p.fillRect(QRect(20, 23, 1, 7), QColor(200, 200, 210));
        p.end();
        layer = finished(layer);
        QImage head = canvas(icon_px, icon_px);
        {
            QPainter h(&head);
            pen_off(h);
            h.setBrush(skin);
            h.drawEllipse(QRect(8, 6, 11, 12));
            h.setBrush(cap);
            // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so 0
            // to 180 * 16 is the upper half: the crown of the cap.
            h.drawChord(QRect(7, 2, 13, 11), 0, 180 * 16);
            h.fillRect(QRect(15, 7, 7, 2), cap);
            h.fillRect(QRect(13, 11, 1, 2), palette::outline);
            h.fillRect(QRect(11, 15, 4, 1), QColor(190, 120, 100));
        }
        QPainter(&layer).drawImage(0, 0, finished(head));
        // Carries its dark rim in the pattern as 'o', so it goes on after the last finishing. It
        // covers columns 19 to 26 and rows 17 to 24, over the shirt's right edge.
        stamp(layer, 19, 17,
            { "..oooo..",
              "..oGGo..",
              "oooGGooo",
              "oGGGGGGo",
              "oGGGGGGo",
              "oooGGooo",
              "..oGGo..",
              "..oooo.." },
            { { 'o', palette::outline }, { 'G', QColor(48, 208, 72) } });
        return layer;
    }
    case 2: { // Change: two arrows trading places.
        const QColor gold(248, 200, 40);
        const QColor blue(56, 112, 232);
        p.fillRect(QRect(3, 7, 17, 5), gold);
        p.fillRect(QRect(3, 7, 17, 1), QColor(255, 240, 160));
        p.setBrush(gold);
        p.drawPolygon(QPolygon { QPoint(19, 2), QPoint(28, 9), QPoint(19, 16) });
        // The blue arrow is the gold one given a half turn, each x and y becoming 31 minus itself:
        // the tip at (28, 9) goes to (3, 22). Only the light line is not turned, so both arrows
        // are lit from above.
        p.fillRect(QRect(12, 20, 17, 5), blue);
        p.fillRect(QRect(12, 20, 17, 1), QColor(150, 190, 255));
        p.setBrush(blue);
        p.drawPolygon(QPolygon { QPoint(12, 15), QPoint(3, 22), QPoint(12, 29) });
        break;
    }
    case 3: { // Print Roster: the printer with a roster sheet coming out.
        // The sheet is drawn first and the printer's body, from row 12 down, covers its end, so
        // the paper seems to rise from behind. The text line at row 12 is hidden with it.
        p.fillRect(QRect(8, 2, 16, 12), palette::white);
        for (int y = 4; y < 13; y += 2)
            p.fillRect(QRect(10, y, 12, 1), QColor(140, 150, 170));
        p.fillRect(QRect(10, 4, 1, 9), QColor(200, 40, 40));
        shaded_rect(p, QRect(2, 12, 28, 12), QColor(236, 236, 236), QColor(200, 200, 204), QColor(120, 120, 128));
        p.fillRect(QRect(6, 14, 20, 2), QColor(72, 72, 80));
        p.fillRect(QRect(24, 19, 3, 2), QColor(40, 220, 60));
        shaded_rect(p, QRect(4, 24, 24, 5), QColor(200, 200, 204), QColor(160, 160, 168), QColor(96, 96, 104));
        // Overlaps the tray's dark bottom edge at row 28, so the printed sheet appears to lie over
        // the tray's lip.
        p.fillRect(QRect(8, 28, 16, 3), palette::white);
        break;
    }
    default: { // Exit: an open door and the way out.
        p.fillRect(QRect(5, 2, 16, 28), QColor(40, 28, 20));
        // Inset by one pixel at the left, top and right but level with the frame at the bottom, so
        // the doorway has no sill.
        p.fillRect(QRect(6, 3, 14, 27), QColor(250, 236, 170));
        p.setBrush(QColor(164, 96, 44));
        p.drawPolygon(QPolygon { QPoint(6, 3), QPoint(14, 6), QPoint(14, 31), QPoint(6, 29) });
        p.fillRect(QRect(7, 5, 1, 23), QColor(200, 136, 72));
        p.fillRect(QRect(12, 17, 1, 2), palette::gold);
        p.end();
        layer = finished(layer);
        // The arrow brings its own rim, and reaches from inside the doorway at column 16 out to
        // column 29.
        stamp(layer, 16, 10,
            { "........o.....",
              "........oo....",
              "........oGo...",
              "oooooooooGGo..",
              "oGGGGGGGGGGGo.",
              "oGGGGGGGGGGGGo",
              "oGGGGGGGGGGGo.",
              "ooooooooGGGo..",
              "........oGo...",
              "........oo....",
              "........o....." },
            { { 'o', palette::outline }, { 'G', QColor(48, 208, 72) } });
        return layer;
    }
    }
    // Reached by the cases that break; the painter must let go of the layer before it is handed
    // on.
    p.end();
    return finished(layer);
}

// The roster: the lineup card on its clipboard.
QImage roster_icon()
{
    QImage layer = canvas(icon_px, icon_px);
    {
        QPainter p(&layer);
        pen_off(p);
        shaded_rect(p, QRect(4, 3, 23, 28), QColor(214, 160, 96), QColor(176, 120, 60), QColor(120, 76, 32));
        p.fillRect(QRect(7, 7, 17, 22), palette::white);
        for (int row = 0; row < 5; ++row) {
            // Rows start at 10, 14, 18, 22 and 26; the last one ends at 27, just inside the paper,
            // which stops at 28. A sixth row would run off it.
            const int y = 10 + row * 4;
            p.fillRect(QRect(9, y, 2, 2), palette::red);
            p.fillRect(QRect(13, y, row % 2 == 0 ? 9 : 7, 1), QColor(40, 40, 48));
            p.fillRect(QRect(13, y + 1, 9, 1), QColor(200, 205, 220));
        }
        // The clip goes on after the board and paper because it overlaps the board's top edge.
        shaded_rect(p, QRect(11, 1, 10, 5), QColor(240, 240, 244), QColor(190, 192, 200), QColor(110, 112, 120));
        p.fillRect(QRect(14, 0, 4, 2), QColor(190, 192, 200));
    }
    return finished(layer);
}

// The leaders: the gold cup with "1" on it.
QImage leaders_icon()
{
    QImage layer = canvas(icon_px, icon_px);
    const QColor gold(236, 184, 40);
    const QColor gold_light(255, 236, 140);
    const QColor gold_dark(164, 108, 12);
    {
        QPainter p(&layer);
        pen_off(p);
        // Handles.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(gold_dark, 2));
        // Starting at 90 degrees and turning 180 anticlockwise gives the left half of the oval;
        // the next arc starts at 270 for the right half. The bowl, drawn later, covers their inner
        // ends.
        p.drawArc(QRect(2, 5, 9, 11), 90 * 16, 180 * 16);
        p.drawArc(QRect(21, 5, 9, 11), 270 * 16, 180 * 16);
        // The handles needed a pen; without this the bowl would get an outline too.
        p.setPen(Qt::NoPen);
        // Bowl, lit from the left.
        p.setBrush(gold);
        // Only the lower half of the oval is filled. Its box starts above the canvas at -8 and is
        // 28 high, so the half runs from row 6 to 20, where the stem begins.
        p.drawChord(QRect(6, -8, 20, 28), 180 * 16, 180 * 16);
        p.fillRect(QRect(6, 3, 20, 4), gold);
        p.fillRect(QRect(8, 4, 2, 10), gold_light);
        p.fillRect(QRect(22, 5, 2, 9), gold_dark);
        p.fillRect(QRect(6, 2, 20, 2), gold_light);
        // Stem, foot and plinth.
        p.fillRect(QRect(14, 20, 4, 4), gold);
        p.fillRect(QRect(14, 20, 1, 4), gold_light);
        p.fillRect(QRect(10, 24, 12, 2), gold);
        p.fillRect(QRect(8, 26, 16, 5), QColor(110, 58, 26));
        p.fillRect(QRect(8, 26, 16, 1), QColor(160, 96, 50));
        p.fillRect(QRect(12, 28, 8, 1), gold_light);
    }
    // Columns 14 to 17 are the middle of the bowl, which spans 6 to 25. It is stamped before
    // finishing so that only the cup is rimmed.
    stamp(layer, 14, 6,
        { ".DD.",
          "DDD.",
          ".DD.",
          ".DD.",
          ".DD.",
          ".DD.",
          "DDDD" },
        { { 'D', QColor(120, 70, 0) } });
    return finished(layer);
}

// The player: a ball card with the player's picture.
QImage player_icon()
{
    QImage layer = canvas(icon_px, icon_px);
    {
        QPainter p(&layer);
        pen_off(p);
        const QColor skin(240, 196, 150);
        const QColor cap(176, 24, 36);
        p.fillRect(QRect(5, 1, 22, 30), palette::white);
        p.fillRect(QRect(7, 3, 18, 19), QColor(120, 176, 240));
        p.fillRect(QRect(7, 17, 18, 5), QColor(48, 160, 64));
        p.fillRect(QRect(7, 22, 18, 1), palette::white);
        // Name bar.
        p.fillRect(QRect(7, 24, 18, 5), palette::navy);
        p.fillRect(QRect(9, 26, 12, 1), palette::white);
        p.fillRect(QRect(5, 1, 22, 1), QColor(255, 255, 255));
        p.fillRect(QRect(26, 1, 1, 30), QColor(200, 200, 200));
        p.fillRect(QRect(5, 30, 22, 1), QColor(200, 200, 200));
    }
    layer = finished(layer);
    // The player: cap, face and shirt, ringed on their own and kept inside
    // the picture's frame.
    QImage portrait = canvas(icon_px, icon_px);
    {
        QPainter p(&portrait);
        pen_off(p);
        const QColor skin(240, 196, 150);
        const QColor cap(176, 24, 36);
        p.setBrush(palette::white);
        // Reaches down to row 25, past the picture's edge at 21, so the shoulders run out of the
        // frame once clipped.
        p.drawRoundedRect(QRect(9, 16, 14, 10), 3, 3);
        p.fillRect(QRect(14, 16, 4, 2), cap);
        p.setBrush(skin);
        p.drawEllipse(QRect(11, 7, 10, 10));
        p.setBrush(cap);
        p.drawChord(QRect(10, 4, 12, 9), 0, 180 * 16);
        p.fillRect(QRect(17, 8, 6, 2), darker(cap, 0.25));
        p.fillRect(QRect(13, 5, 3, 1), lighter(cap, 0.4));
        p.fillRect(QRect(17, 11, 1, 1), palette::outline);
        p.fillRect(QRect(15, 14, 3, 1), QColor(190, 120, 100));
    }
    portrait = finished(portrait);
    QPainter p(&layer);
    // The same rectangle as the sky behind the player; keep the two alike, or the portrait and its
    // rim would spill over the card's border or name bar.
    p.setClipRect(QRect(7, 3, 18, 19));
    p.drawImage(0, 0, portrait);
    return layer;
}

// The player's figures: a bar chart with a ball on the best bar.
QImage player_stats_icon()
{
    QImage layer = canvas(icon_px, icon_px);
    {
        QPainter p(&layer);
        pen_off(p);
        struct Bar {
            int x;
            int top;
            QColor colour;
        };
        const Bar bars[] = { { 5, 20, QColor(56, 100, 220) }, { 11, 14, QColor(220, 40, 40) },
            { 17, 22, QColor(240, 188, 32) }, { 23, 17, QColor(40, 170, 70) } };
        for (const Bar& bar : bars) {
            // The height is taken from the top so that the bars share one foot: top 14 gives 15
            // rows, ending at 28, right above the base line at 29.
            shaded_rect(p, QRect(bar.x, bar.top, 5, 29 - bar.top), lighter(bar.colour, 0.45), bar.colour,
                darker(bar.colour, 0.4));
        }
        p.fillRect(QRect(2, 29, 29, 2), QColor(64, 64, 72));
        p.fillRect(QRect(2, 8, 2, 23), QColor(64, 64, 72));
    }
    layer = finished(layer);
    // The centre, 13.5, is the middle of the red bar, which spans 11 to 16. It is set by hand, so
    // moving that bar or changing its height means moving the ball too.
    draw_baseball(layer, QPointF(13.5, 7.5), 6.6, crisp_ball(-40));
    return layer;
}

}
