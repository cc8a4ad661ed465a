/*
 * Makes pictures in two ways. Functions that take a QImage compute pixels one by one and write
 * them straight into it, while those that take a QPainter add shapes to whatever the caller has
 * open, and the prop and frame helpers put its state back afterwards. Colour blending rests on
 * mix, which also drives the fading, the shading of the ball and its blending into the background.
 * For the ball, draw_baseball picks sample points, ball_colour shades each one and the results are
 * averaged per pixel. load_fonts should run before text is drawn with font, which asks for a face
 * by family name.
 */
#include "Art.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

namespace picgen {

// ---- colours --------------------------------------------------------------

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Out-of-range blends are pinned to the end colours, so computed weights can be passed in
    // without a check.
    t = std::clamp(t, 0.0, 1.0);
    // Rounds instead of truncating: 0 to 255 at t = 0.5 gives 127.5 and so 128. The clamp above
    // keeps the result between x and y, thus a valid channel value.
    auto channel = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
        channel(a.blue(), b.blue()), channel(a.alpha(), b.alpha()));
}

// The white carries c's own alpha, so the blend changes the colour and leaves the transparency as
// it was. darker does the same with black.
QColor lighter(const QColor& c, double t) { return mix(c, QColor(255, 255, 255, c.alpha()), t); }
QColor darker(const QColor& c, double t) { return mix(c, QColor(0, 0, 0, c.alpha()), t); }

// ---- canvases -------------------------------------------------------------

QImage canvas(int width, int height, const QColor& ground)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(ground);
    return image;
}

QImage faded(const QImage& source, double t)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // White is given the pixel's alpha, so a transparent background stays transparent
            // while the picture on it pales.
            QColor out = mix(c, QColor(255, 255, 255, c.alpha()), t);
            image.setPixelColor(x, y, out);
        }
    }
    return image;
}

void add_outline(QImage& image, const QColor& colour)
{
    // Neighbours are tested on this copy, not on the image being written. Otherwise a freshly
    // coloured rim pixel would count as solid for the next one and the outline would spread across
    // the canvas.
    const QImage before = image.convertToFormat(QImage::Format_ARGB32);
    // Positions off the canvas count as not solid, so the caller can probe beyond the border
    // without its own check.
    auto solid = [&before](int x, int y) {
        return x >= 0 && y >= 0 && x < before.width() && y < before.height()
            && qAlpha(before.pixel(x, y)) >= 128;
    };
    static constexpr std::array<std::pair<int, int>, 4> steps { { { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } } };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Partly transparent pixels are left alone too, and those below alpha 128 do not
            // attract a rim either. A soft edge can therefore separate the outline from the shape;
            // harden_alpha beforehand closes that gap.
            if (qAlpha(before.pixel(x, y)) != 0)
                continue;
            for (const auto& [dx, dy] : steps) {
                if (solid(x + dx, y + dy)) {
                    image.setPixelColor(x, y, colour);
                    break;
                }
            }
        }
    }
}

void harden_alpha(QImage& image)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Alpha 128 becomes 255 with its colour kept, and 127 becomes a fully zero pixel whose
            // colour is dropped as well.
            image.setPixel(x, y, qAlpha(p) >= 128 ? (p | 0xff000000u) : 0u);
        }
    }
}

QImage blown_up(const QImage& source, int factor)
{
    // The fast transformation picks the nearest source pixel, which keeps the blocks hard-edged; a
    // smooth one would blur them into each other.
    return source.scaled(source.width() * factor, source.height() * factor, Qt::IgnoreAspectRatio,
        Qt::FastTransformation);
}

// The hints stay on the painter after the call. A painter that is ended and begun again starts
// with default hints and needs this again, as player_emblem does.
void prepare(QPainter& painter, Smooth smooth)
{
    const bool on = smooth == Smooth::Yes;
    painter.setRenderHint(QPainter::Antialiasing, on);
    painter.setRenderHint(QPainter::TextAntialiasing, on);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, on);
}

void stamp(QImage& image, int x, int y, std::initializer_list<std::string_view> rows, Key key)
{
    int row_y = y;
    for (std::string_view row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            const int px = x + static_cast<int>(i);
            // Clips pixel by pixel, so a sprite may hang over any border, and negative x or y is
            // allowed.
            if (px < 0 || row_y < 0 || px >= image.width() || row_y >= image.height())
                continue;
            for (const auto& [ch, colour] : key) {
                if (ch == row[i]) {
                    // The colour replaces the pixel, alpha included, with no blending. The first
                    // match wins if a character occurs twice in the key.
                    image.setPixelColor(px, row_y, colour);
                    break;
                }
            }
        }
        ++row_y;
    }
}

// ---- fonts ----------------------------------------------------------------

namespace {

struct FaceRow {
    Face face;
    const char* family;
};

constexpr std::array face_rows {
    FaceRow { Face::Sans, "Liberation Sans" },
    FaceRow { Face::Serif, "Liberation Serif" },
};

constexpr std::array font_files {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Italic.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-BoldItalic.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSerif-Italic.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSerif-BoldItalic.ttf",
};

}

bool load_fonts()
{
    bool all_there = true;
    for (const char* file : font_files) {
        // addApplicationFont returns -1 on failure. The loop goes on regardless, so one missing
        // file does not keep the others from being registered.
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0)
            all_there = false;
    }
    return all_there;
}

QFont font(Face face, int pixel_size, Weight weight, Slant slant, Smooth smooth)
{
    // The first row doubles as the fallback for a face without a row of its own.
    const char* family = face_rows[0].family;
    for (const FaceRow& row : face_rows) {
        if (row.face == face)
            family = row.family;
    }
    QFont f(QString::fromLatin1(family));
    // A size in pixels does not depend on the screen's resolution, unlike one in points.
    f.setPixelSize(pixel_size);
    f.setBold(weight == Weight::Bold);
    f.setItalic(slant == Slant::Italic);
    f.setStyleStrategy(smooth == Smooth::Yes ? QFont::PreferAntialias : QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// ---- frames ---------------------------------------------------------------

void edge(QPainter& painter, const QRect& r, const QColor& light, const QColor& dark)
{
    painter.save();
    // The one-pixel strips need hard edges even when the caller paints with smoothing; restore
    // brings the caller's setting back.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The light strips stop one pixel short and the dark ones run the full length, so the
    // top-right and bottom-left corners are dark. In a 10 x 10 rect at the origin, light covers x
    // 0 to 8 on top and dark takes x = 9 from y 0 to 9.
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), light);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), light);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dark);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), dark);
    painter.restore();
}

void raised_bevel(QPainter& painter, const QRect& rect)
{
    edge(painter, rect, QColor(223, 223, 223), QColor(0, 0, 0));
    edge(painter, rect.adjusted(1, 1, -1, -1), QColor(255, 255, 255), QColor(128, 128, 128));
}

// ---- baseball props -------------------------------------------------------

namespace {

struct Vec3 {
    double x, y, z;
};

// The vector must not have zero length, since the components are divided by it.
Vec3 normalised(Vec3 v)
{
    const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return { v.x / n, v.y / n, v.z / n };
}

double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The colour of the ball at (u, v), in units of the radius from its centre,
// or an invalid colour outside it.
QColor ball_colour(double u, double v, double radius, const BallStyle& style)
{
    const double rr = u * u + v * v;
    // An invalid colour is the signal for a miss; draw_baseball tests for it and leaves that
    // sample out.
    if (rr > 1.0)
        return {};
    // Distance to the edge is turned back into pixels, so the rim keeps its width whatever the
    // ball's size.
    const double from_rim_px = (1.0 - std::sqrt(rr)) * radius;
    if (style.rim_px > 0 && from_rim_px < style.rim_px)
        return style.rim;

    // x runs right, y down and z toward the viewer, so the light comes from the upper left and in
    // front.
    static const Vec3 light = normalised({ -0.55, -0.65, 0.75 });
    // Halfway between the light and the viewer at (0, 0, 1). The highlight is brightest where the
    // surface normal points this way.
    static const Vec3 half = normalised({ light.x, light.y, light.z + 1.0 });
    // The height of a unit sphere above (u, v) completes the normal, giving a flat disc the
    // shading of a ball.
    const Vec3 n { u, v, std::sqrt(std::max(0.0, 1.0 - rr)) };
    const double diffuse = std::max(0.0, dot(n, light));
    const double shine = std::pow(std::max(0.0, dot(n, half)), 28.0);

    // The 0.22 is ambient light: the unlit side keeps some leather colour, and full light gives a
    // weight of exactly 1.
    QColor colour = mix(QColor(150, 144, 136), palette::leather, 0.22 + 0.78 * diffuse);
    colour = mix(colour, palette::white, 0.75 * shine);

    const double turn = style.tilt_deg * M_PI / 180.0;
    // Turns the sample point back by the tilt, so the seams can be computed as if they stood
    // upright.
    const double s = u * std::cos(-turn) - v * std::sin(-turn);
    const double t = u * std::sin(-turn) + v * std::cos(-turn);
    constexpr double seam_offset = 1.45;
    constexpr double seam_radius = 1.1;
    // The lower limits keep stitches from merging on small balls. At radius 12.5, 0.17 * radius is
    // 2.125, so 2.6 pixels apply.
    const double spacing = std::max(2.6, 0.17 * radius);
    const double reach = std::max(1.3, 0.12 * radius);
    const QColor red = mix(QColor(120, 8, 8), palette::stitch_red, 0.35 + 0.65 * diffuse);
    // Each seam is an arc of a circle centred outside the ball, at 1.45 with radius 1.1, so it
    // crosses the middle line at 0.35 from the centre. Multiplying by -side mirrors one half onto
    // the other.
    for (double side : { -1.0, 1.0 }) {
        const double dx = (s - side * seam_offset) * -side;
        const double d_px = (std::sqrt(dx * dx + t * t) - seam_radius) * radius;
        // Arc length from the seam's middle. Inside the ball dx is at least 0.45, so the angle
        // never reaches the jump of atan2 at 180 degrees and the stitches run on without a break.
        const double along_px = std::atan2(t, dx) * seam_radius * radius;
        const double off = std::abs(d_px);
        if (style.chevrons) {
            if (off < 0.45)
                colour = mix(colour, QColor(176, 160, 150), 0.7);
            // Adding the distance from the seam shifts the pattern equally on both sides, so the
            // stitches slant into a V.
            const double phase = (along_px + off * 0.9) / spacing;
            if (off > 0.35 && off < reach + 0.35 && phase - std::floor(phase) < 0.45)
                colour = red;
        } else {
            // A continuous seam with a stitch tick on each side every few pixels.
            const double phase = along_px / std::max(2.0, spacing * 0.8);
            // Below a radius of 8 there is no room for ticks, and just the plain line is drawn.
            const bool ticks = radius >= 8.0;
            if (off < 0.5 || (ticks && off < 1.5 && phase - std::floor(phase) < 0.34))
                colour = red;
        }
    }
    return colour;
}

}

void draw_baseball(QImage& image, QPointF centre, double radius, const BallStyle& style)
{
    // Pixels are written directly from here on, so a painter open on the image should be ended
    // first, as player_emblem does.
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    const int samples = style.smooth == Smooth::Yes ? 4 : 1;
    // The box around the ball is cut to the canvas; a ball wholly outside leaves an empty range
    // and draws nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor(centre.x() - radius)));
    const int x1 = std::min(image.width() - 1, static_cast<int>(std::ceil(centre.x() + radius)));
    const int y0 = std::max(0, static_cast<int>(std::floor(centre.y() - radius)));
    const int y1 = std::min(image.height() - 1, static_cast<int>(std::ceil(centre.y() + radius)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            double r = 0, g = 0, b = 0;
            int hits = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    // Samples sit at the centres of their cells: 0.125, 0.375, 0.625 and 0.875
                    // with four per axis, or the pixel's centre with one.
                    const double px = x + (sx + 0.5) / samples;
                    const double py = y + (sy + 0.5) / samples;
                    // Without smoothing, a slightly smaller test radius keeps
                    // single pixels from sticking out at the four extremes.
                    const double test = samples == 1 ? radius / (radius - 0.3) : 1.0;
                    const QColor c = ball_colour((px - centre.x()) / radius * test,
                        (py - centre.y()) / radius * test, radius, style);
                    if (!c.isValid())
                        continue;
                    r += c.red();
                    g += c.green();
                    b += c.blue();
                    ++hits;
                }
            }
            if (hits == 0)
                continue;
            // Misses lower the coverage but do not enter the colour average, so edge pixels do not
            // darken.
            const double cover = static_cast<double>(hits) / (samples * samples);
            const QColor ball(static_cast<int>(r / hits), static_cast<int>(g / hits),
                static_cast<int>(b / hits));
            const QColor under = image.pixelColor(x, y);
            const double under_alpha = under.alphaF();
            // Normal "over" compositing. With cover 0.5 on a background of alpha 0.5, the result
            // has alpha 0.75 and the ball's share of the colour is 0.5 / 0.75, about 0.67.
            const double out_alpha = cover + under_alpha * (1.0 - cover);
            // A fully transparent pixel has no meaningful colour, so the ball's own is used there
            // and no dark fringe appears.
            QColor out = mix(under.alpha() == 0 ? ball : under, ball, cover / std::max(out_alpha, 1e-6));
            out.setAlphaF(static_cast<float>(out_alpha));
            image.setPixelColor(x, y, out);
        }
    }
}

void stamp_small_ball(QImage& image, int x, int y)
{
    // Light, rim and seam are fixed in the rows, and the dots leave the corners as they were.
    stamp(image, x, y,
        { "...ooooo...",
          "..oHHRWWo..",
          ".oHHWRRWWo.",
          "oHHWWWRWWLo",
          "oHWWWWWRRLo",
          "oRRWWWWLRRo",
          "oWRRWWLLLSo",
          "oWWWRLLLSSo",
          ".oWWRRLSSo.",
          "..oLLRSSo..",
          "...ooooo..." },
        { { 'o', QColor(84, 72, 68) }, { 'W', QColor(252, 250, 244) }, { 'H', QColor(255, 255, 255) },
            { 'L', QColor(222, 216, 206) }, { 'S', QColor(184, 176, 166) },
            { 'R', palette::stitch_red } });
}

void draw_bat(QPainter& painter, QPointF knob, QPointF tip, double barrel, const QColor& wood,
    const QColor& wood_dark, const QColor& rim)
{
    // The bat is built lying along the x axis with its knob at the origin, then moved into place,
    // so the outline needs just a distance and a half-width per point.
    const QLineF axis(knob, tip);
    const double length = axis.length();
    const double half = barrel / 2.0;
    // Half-widths along the bat as fractions of the barrel's half-width.
    static constexpr std::array<std::pair<double, double>, 8> profile { {
        { 0.05, 0.34 }, { 0.12, 0.30 }, { 0.38, 0.36 }, { 0.55, 0.56 },
        { 0.70, 0.84 }, { 0.82, 0.98 }, { 0.93, 1.0 }, { 0.985, 0.9 } } };
    QPainterPath body;
    body.moveTo(profile[0].first * length, -profile[0].second * half);
    for (const auto& [at, width] : profile)
        body.lineTo(at * length, -width * half);
    // Rounds off the barrel end, then the loop below walks the profile backwards along the other
    // side.
    body.quadTo(length + half * 0.25, 0, profile.back().first * length, profile.back().second * half);
    for (auto it = profile.rbegin(); it != profile.rend(); ++it)
        body.lineTo(it->first * length, it->second * half);
    body.closeSubpath();
    QPainterPath knob_path;
    knob_path.addEllipse(QPointF(0.035 * length, 0), std::max(1.0, 0.035 * length), half * 0.55);
    // United into one outline, so the rim is not drawn across the handle where the knob overlaps
    // it.
    body = body.united(knob_path);

    QTransform place;
    place.translate(knob.x(), knob.y());
    // QLineF measures angles counter-clockwise and the painter turns clockwise, hence the minus.
    // From (17, 63) to (61, 13) the angle is about 48.7 degrees, and turning by -48.7 points the
    // bat up to the right. Translating first makes the knob the pivot.
    place.rotate(-axis.angle());
    painter.save();
    // Combined with the caller's transform, not put in its place. The gradient is in the same
    // coordinates, so the shading turns with the bat.
    painter.setTransform(place, true);
    QLinearGradient grain(0, -half, 0, half);
    grain.setColorAt(0.0, lighter(wood, 0.45));
    grain.setColorAt(0.35, wood);
    grain.setColorAt(1.0, wood_dark);
    painter.setPen(QPen(rim, 1.0));
    painter.setBrush(grain);
    painter.drawPath(body);
    painter.restore();
}

void draw_pennant(QPainter& painter, const QRectF& r, const QColor& cloth, const QColor& band,
    const QColor& rim)
{
    const double band_w = r.width() * 0.16;
    QPainterPath flag;
    flag.moveTo(r.left() + band_w, r.top());
    flag.lineTo(r.right(), r.center().y());
    flag.lineTo(r.left() + band_w, r.bottom());
    flag.closeSubpath();
    painter.save();
    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    shade.setColorAt(0.0, lighter(cloth, 0.25));
    shade.setColorAt(1.0, darker(cloth, 0.25));
    painter.setPen(QPen(rim, 1.0));
    painter.setBrush(shade);
    painter.drawPath(flag);
    // The band comes after the cloth and covers the left edge of the triangle; it keeps the rim
    // pen set above.
    painter.setBrush(band);
    painter.drawRect(QRectF(r.left(), r.top(), band_w, r.height()));
    painter.restore();
}

void draw_trophy(QPainter& painter, const QRectF& r, const QColor& rim)
{
    // Maps fractions of the rectangle to points, so the whole cup scales with r.
    auto at = [&r](double fx, double fy) { return QPointF(r.left() + fx * r.width(), r.top() + fy * r.height()); };
    // Spans the full width of r, so bowl and foot share one highlight, 28 % in from the left.
    QLinearGradient metal(r.topLeft(), r.topRight());
    metal.setColorAt(0.0, palette::gold_dark);
    metal.setColorAt(0.28, palette::gold_light);
    metal.setColorAt(0.5, palette::gold);
    metal.setColorAt(1.0, palette::gold_dark);

    painter.save();
    // Handles behind the bowl.
    QPen handle(palette::gold, std::max(1.3, r.width() * 0.06));
    handle.setCapStyle(Qt::RoundCap);
    painter.setBrush(Qt::NoBrush);
    for (double side : { 0.0, 1.0 }) {
        QPainterPath loop;
        const double sx = side == 0.0 ? 0.18 : 0.82;
        const double ox = side == 0.0 ? 0.02 : 0.98;
        loop.moveTo(at(sx, 0.10));
        loop.cubicTo(at(ox - (side == 0.0 ? 0.04 : -0.04), 0.06), at(ox, 0.36),
            at(side == 0.0 ? 0.30 : 0.70, 0.46));
        // A wider stroke in the rim colour goes under the gold one and shows 0.8 pixels on either
        // side, which outlines an open curve.
        painter.setPen(QPen(rim, handle.widthF() + 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(loop);
        painter.setPen(handle);
        painter.drawPath(loop);
    }
    painter.setPen(QPen(rim, 1.0));
    painter.setBrush(metal);
    QPainterPath bowl;
    bowl.moveTo(at(0.14, 0.04));
    bowl.lineTo(at(0.86, 0.04));
    bowl.cubicTo(at(0.86, 0.42), at(0.66, 0.54), at(0.56, 0.56));
    bowl.lineTo(at(0.56, 0.68));
    bowl.lineTo(at(0.44, 0.68));
    bowl.lineTo(at(0.44, 0.56));
    bowl.cubicTo(at(0.34, 0.54), at(0.14, 0.42), at(0.14, 0.04));
    bowl.closeSubpath();
    painter.drawPath(bowl);
    // Foot and plinth.
    QPainterPath foot;
    foot.moveTo(at(0.44, 0.68));
    foot.lineTo(at(0.56, 0.68));
    foot.lineTo(at(0.70, 0.80));
    foot.lineTo(at(0.30, 0.80));
    foot.closeSubpath();
    painter.drawPath(foot);
    QLinearGradient plinth(at(0, 0.8), at(0, 1.0));
    plinth.setColorAt(0.0, QColor(120, 64, 32));
    plinth.setColorAt(1.0, QColor(64, 30, 12));
    painter.setBrush(plinth);
    painter.drawRect(QRectF(at(0.22, 0.80), at(0.78, 0.99)));
    // The rim of the cup's mouth.
    painter.setBrush(palette::gold_light);
    // Drawn last to hide the straight top edge of the bowl and make the cup look open.
    painter.drawEllipse(QRectF(at(0.14, 0.0), at(0.86, 0.09)));
    painter.restore();
}

}
