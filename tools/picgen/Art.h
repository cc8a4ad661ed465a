#pragma once

// Drawing helpers shared by every picture of the generator: colours, canvases,
// the fonts we draw with, outlines and bevels in the 1990s manner, and the few
// baseball props (ball, bat, pennant, trophy) that recur at several sizes.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>

#include <initializer_list>
#include <string_view>
#include <utility>

namespace picgen {

// ---- colours --------------------------------------------------------------

// a at t = 0, b at t = 1.
QColor mix(const QColor& a, const QColor& b, double t);
QColor lighter(const QColor& c, double t); // toward white
QColor darker(const QColor& c, double t);  // toward black

namespace palette {
inline const QColor white { 255, 255, 255 };
inline const QColor black { 0, 0, 0 };
inline const QColor button_face { 192, 192, 192 };
inline const QColor panel_green { 0, 64, 0 };
inline const QColor navy { 16, 32, 104 };
inline const QColor red { 200, 24, 32 };
inline const QColor stitch_red { 208, 32, 32 };
inline const QColor gold { 232, 184, 48 };
inline const QColor gold_light { 255, 236, 140 };
inline const QColor gold_dark { 140, 92, 16 };
inline const QColor grass { 40, 148, 56 };
inline const QColor grass_dark { 24, 104, 40 };
inline const QColor dirt { 196, 128, 64 };
inline const QColor wood { 222, 178, 112 };
inline const QColor wood_dark { 150, 96, 44 };
inline const QColor leather { 250, 247, 236 };
inline const QColor outline { 24, 20, 16 };
}

// ---- canvases -------------------------------------------------------------

// A canvas in 32-bit ARGB, filled with ground (transparent by default).
QImage canvas(int width, int height, const QColor& ground = Qt::transparent);

// Every pixel blended toward opaque white by t (0 unchanged, 1 white).
QImage faded(const QImage& source, double t);

// Every fully transparent pixel beside (not diagonal to) an opaque one takes
// colour: the dark rim of a 1990s icon.
void add_outline(QImage& image, const QColor& colour);

// Alpha to 0 or 255 at the half-way mark, as an icon's one-bit mask.
void harden_alpha(QImage& image);

// A scaled copy, every pixel a factor x factor block.
QImage blown_up(const QImage& source, int factor);

// A painter on image with or without smoothing of edges.
enum class Smooth { No, Yes };
void prepare(QPainter& painter, Smooth smooth);

// Sets the pixels of a small hand-drawn sprite: each character of a row
// looks itself up in the key (pairs of character and colour); '.' and any
// character not in the key leave the pixel as it is.
using Key = std::initializer_list<std::pair<char, QColor>>;
void stamp(QImage& image, int x, int y, std::initializer_list<std::string_view> rows, Key key);

// ---- fonts ----------------------------------------------------------------

// Registers the Liberation Sans and Serif faces from the Debian font folder
// (fonts-liberation). False when one of them is missing: the pictures would
// then come out differently on another machine.
bool load_fonts();

enum class Face { Sans, Serif };
enum class Weight { Normal, Bold };
enum class Slant { Upright, Italic };
QFont font(Face face, int pixel_size, Weight weight = Weight::Normal,
    Slant slant = Slant::Upright, Smooth smooth = Smooth::No);

// ---- frames ---------------------------------------------------------------

// The raised 2-pixel frame of a Windows 95 button around the inside of rect.
void raised_bevel(QPainter& painter, const QRect& rect);

// A 1-pixel frame: light on the top and left, dark on the bottom and right.
void edge(QPainter& painter, const QRect& rect, const QColor& light, const QColor& dark);

// ---- baseball props -------------------------------------------------------

struct BallStyle {
    Smooth smooth { Smooth::Yes };
    QColor rim { 110, 104, 96 };
    double rim_px { 1.0 };      // width of the rim; 0 for none
    double tilt_deg { -30.0 };  // turn of the seams
    bool chevrons { true };     // V-stitches; false gives a dotted seam for tiny balls
};
// A lit baseball with red stitching, centred on centre.
void draw_baseball(QImage& image, QPointF centre, double radius, const BallStyle& style = {});

// A hand-pixelled 11 x 11 baseball for the smallest places, top-left at (x, y).
void stamp_small_ball(QImage& image, int x, int y);

// A wooden bat from the knob end to the barrel end; barrel is the widest
// diameter in pixels.
void draw_bat(QPainter& painter, QPointF knob, QPointF tip, double barrel, const QColor& wood,
    const QColor& wood_dark, const QColor& rim);

// A felt pennant: hoist band at the left, tapering to a point at the right.
void draw_pennant(QPainter& painter, const QRectF& rect, const QColor& cloth, const QColor& band,
    const QColor& rim);

// A gold cup on a stepped base, filling rect.
void draw_trophy(QPainter& painter, const QRectF& rect, const QColor& rim);

}
