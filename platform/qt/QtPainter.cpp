#include "platform/qt/QtPainter.h"

#include "platform/qt/Fonts.h"
#include "platform/qt/PictureCache.h"

#include <QColor>
#include <QPainter>
#include <QStaticText>
#include <QString>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace host {

namespace {

int to_pixel(int twips)
{
    // Rounds towards minus infinity, so that a control at -15 twips starts one
    // pixel outside its container.
    const int q = twips / ui::TwipsPerPixel;
    // Division truncates towards zero, so a negative remainder needs one more step down: -20 gives
    // -1 remainder -5, hence -2.
    return (twips % ui::TwipsPerPixel < 0) ? q - 1 : q;
}

QPoint to_pixels(ui::Point p)
{
    return { to_pixel(p.x), to_pixel(p.y) };
}

QColor to_qcolor(ui::Rgb rgb)
{
    return { rgb.red, rgb.green, rgb.blue };
}

// The four colours of a Windows 95 3-D edge.
const QColor Highlight { 255, 255, 255 };
const QColor Light { 223, 223, 223 };
const QColor Shadow { 128, 128, 128 };
const QColor DarkShadow { 0, 0, 0 };

// One ring of an edge: the top and left sides in one colour, the bottom and
// right sides in the other, one pixel wide, just inside r.
void draw_ring(QPainter& painter, const QRect& r, const QColor& top_left, const QColor& bottom_right)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), top_left);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), top_left);
    // These sides are drawn last, so the top right and bottom left corner pixels take the
    // bottom_right colour.
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottom_right);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottom_right);
}

// Only a line of printable ASCII, left-aligned or centred, lands on the very
// pixels Qt's full text layout gives it when its layout is kept; every other
// text keeps Qt's layout.
bool is_one_plain_line(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// The laid-out lines of every font used, kept for the run; a font's lines are
// dropped all at once when there are too many to keep.
constexpr std::size_t kKeptLinesAFont = 8192;

struct FontLines {
    ui::Font font;
    QFont qfont;
    std::unordered_map<std::string, QtPainter::LaidOutText> lines;
};

std::vector<std::unique_ptr<FontLines>>& font_lines()
{
    // Kept to the end of the process: fonts must not go after Qt's own globals.
    static auto& lines = *new std::vector<std::unique_ptr<FontLines>>;
    return lines;
}

}

const QtPainter::LaidOutText& QtPainter::laid_out_text(std::string_view text, const ui::Font& font)
{
    auto& all = font_lines();
    auto found = std::find_if(all.begin(), all.end(), [&](const auto& f) { return f->font == font; });
    if (found == all.end()) {
        all.push_back(std::make_unique<FontLines>(FontLines { font, to_qfont(font), {} }));
        found = all.end() - 1;
    }
    FontLines& lines = **found;
    // Looked up without a copy of the text when it is known.
    thread_local std::string key;
    key.assign(text);
    if (auto line = lines.lines.find(key); line != lines.lines.end())
        return line->second;
    if (lines.lines.size() >= kKeptLinesAFont)
        lines.lines.clear();
    LaidOutText laid_out;
    laid_out.font = &lines.qfont;
    laid_out.text.setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    laid_out.text.setTextFormat(Qt::PlainText);
    laid_out.text.prepare(QTransform(), lines.qfont);
    return lines.lines.emplace(key, std::move(laid_out)).first->second;
}

QtPainter::QtPainter(QPainter& painter, PictureCache& pictures)
    : m_painter(painter)
    , m_pictures(pictures)
{
    // Smoothing is off so that edges, text and scaled pictures keep hard pixels.
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, false);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

QtPainter::~QtPainter()
{
    // Clips still open are undone here, so the borrowed QPainter gets its state back.
    while (m_clip_depth > 0)
        pop_clip();
}

QRect QtPainter::to_pixels(const ui::Rect& r)
{
    const int left = to_pixel(r.left);
    const int top = to_pixel(r.top);
    // The far edges are converted, not the width. From 10 with width 20 the edges fall on pixels 0
    // and 2, so the width is 2; converting 20 alone would give 1 and leave a gap before a
    // neighbour that starts at 30.
    return { left, top, to_pixel(r.right()) - left, to_pixel(r.bottom()) - top };
}

void QtPainter::fill_rect(const ui::Rect& r, ui::Rgb colour)
{
    m_painter.fillRect(to_pixels(r), to_qcolor(colour));
}

void QtPainter::draw_rect(const ui::Rect& r, ui::Rgb colour)
{
    const QColor c = to_qcolor(colour);
    draw_ring(m_painter, to_pixels(r), c, c);
}

void QtPainter::draw_line(ui::Point from, ui::Point to, ui::Rgb colour)
{
    // A pen of width 0 is one pixel wide under any scaling.
    m_painter.setPen(QPen(to_qcolor(colour), 0));
    m_painter.drawLine(host::to_pixels(from), host::to_pixels(to));
}

void QtPainter::draw_text(const ui::Rect& r, std::string_view text, const ui::Font& font, ui::Rgb colour,
    ui::Alignment alignment, bool wrap)
{
    const QRect box = to_pixels(r);
    if (box.isEmpty() || text.empty())
        return;
    if (!wrap && alignment != ui::Alignment::Right && is_one_plain_line(text)) {
        draw_line_of_text(box, text, font, colour, alignment);
        return;
    }
    int flags = Qt::AlignTop;
    switch (alignment) {
    case ui::Alignment::Left:
        flags |= Qt::AlignLeft;
        break;
    case ui::Alignment::Right:
        flags |= Qt::AlignRight;
        break;
    case ui::Alignment::Centre:
        flags |= Qt::AlignHCenter;
        break;
    }
    if (wrap)
        flags |= Qt::TextWordWrap;
    m_painter.save();
    m_painter.setClipRect(box, Qt::IntersectClip);
    m_painter.setFont(to_qfont(font));
    m_painter.setPen(to_qcolor(colour));
    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    m_painter.drawText(box, flags, qtext);
    if (overstrikes(font))
        m_painter.drawText(box.translated(1, 0), flags, qtext);
    m_painter.restore();
}

// A line is laid out once for its font and kept: a window paints the same
// few hundred texts over and over. Qt's own placement is kept (top-aligned,
// left or centred in the box); only a line that overflows its box needs the
// clip.
void QtPainter::draw_line_of_text(const QRect& box, std::string_view text, const ui::Font& font, ui::Rgb colour,
    ui::Alignment alignment)
{
    const LaidOutText& laid_out = laid_out_text(text, font);
    const bool twice = overstrikes(font);
    const QSizeF size = laid_out.text.size() + QSizeF(twice ? 1 : 0, 0);
    qreal x = box.left();
    if (alignment == ui::Alignment::Centre)
        x = box.left() + (box.width() - size.width()) / 2;
    const bool overflows = size.width() > box.width() || size.height() > box.height();
    if (overflows) {
        m_painter.save();
        m_painter.setClipRect(box, Qt::IntersectClip);
    }
    m_painter.setFont(*laid_out.font);
    m_painter.setPen(to_qcolor(colour));
    m_painter.drawStaticText(QPointF(x, box.top()), laid_out.text);
    if (twice)
        m_painter.drawStaticText(QPointF(x + 1, box.top()), laid_out.text);
    if (overflows)
        m_painter.restore();
}

void QtPainter::draw_picture(const ui::Rect& r, const ui::Picture& picture, bool stretch)
{
    const QPixmap& pixmap = m_pictures.pixmap(picture);
    const QRect box = to_pixels(r);
    if (pixmap.isNull() || box.isEmpty())
        return;
    m_painter.save();
    m_painter.setClipRect(box, Qt::IntersectClip);
    if (stretch)
        m_painter.drawPixmap(box, pixmap);
    else
        m_painter.drawPixmap(box.topLeft(), pixmap);
    m_painter.restore();
}

void QtPainter::draw_bevel(const ui::Rect& r, bool raised)
{
    const QRect outer = to_pixels(r);
    // For a box up to two pixels wide or high the inner ring is empty, and draw_ring() skips it.
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    if (raised) {
        draw_ring(m_painter, outer, Highlight, DarkShadow);
        draw_ring(m_painter, inner, Light, Shadow);
    } else {
        draw_ring(m_painter, outer, Shadow, Highlight);
        draw_ring(m_painter, inner, DarkShadow, Light);
    }
}

void QtPainter::push_clip(const ui::Rect& r)
{
    m_painter.save();
    m_painter.setClipRect(to_pixels(r), Qt::IntersectClip);
    ++m_clip_depth;
}

void QtPainter::pop_clip()
{
    // An extra pop is ignored, as restoring would undo state that the QPainter's owner saved.
    if (m_clip_depth == 0)
        return;
    m_painter.restore();
    --m_clip_depth;
}

}
