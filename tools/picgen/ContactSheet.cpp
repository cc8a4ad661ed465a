/*
 * Lays pictures out for inspection on one large image, enlarged and at their own size. The work
 * runs in three passes: build a cell per picture with its size already settled, flow the cells
 * into rows, then paint them. The sheet can only be allocated after the flow, which yields its
 * width and height. Measuring and painting repeat the same layout arithmetic, so a change to one
 * must be made in the other.
 */
#include "ContactSheet.h"

#include "Art.h"

#include <QPainter>

#include <algorithm>

namespace picgen {

namespace {

const QColor neutral(150, 150, 150);
constexpr int margin = 12;
constexpr int gap = 6;
constexpr int caption_height = 18;
constexpr int sheet_width = 2400;

bool has_see_through(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) < 255)
                return true;
        }
    }
    return false;
}

struct Cell {
    // Points into the caller's shots, so a cell must not outlive that vector.
    const ui::Picture* picture;
    QImage big;
    std::vector<QImage> small; // the picture on each of its grounds
    QSize size;
};

QImage on_ground(const QImage& image, const QColor& ground)
{
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(ground);
    QPainter p(&out);
    p.drawImage(0, 0, image);
    return out;
}

Cell make_cell(const ui::Picture& picture, const QImage& image, int scale)
{
    Cell cell { &picture, {}, {}, {} };
    // Pictures wider than 300 are enlarged one step less, but at least once: at scale 3 a 423 wide
    // picture gets factor 2.
    const int factor = image.width() > 300 ? std::max(1, scale - 1) : scale;
    cell.big = blown_up(on_ground(image, neutral), factor);
    cell.small.push_back(on_ground(image, neutral));
    cell.small.push_back(on_ground(image, palette::white));
    if (has_see_through(image)) {
        cell.small.push_back(on_ground(image, palette::button_face));
        cell.small.push_back(on_ground(image, palette::panel_green));
    }
    const bool side_by_side = image.width() <= 100;
    int w = cell.big.width();
    int h = cell.big.height();
    if (side_by_side) {
        int column_h = 0;
        for (const QImage& s : cell.small)
            column_h += s.height() + 2;
        w += gap + image.width();
        h = std::max(h, column_h);
    } else {
        h += gap + image.height();
        // Room for one copy per ground in a row: two grounds of a 648 wide picture need 2 * (648 +
        // 6) = 1308.
        w = std::max(w, static_cast<int>(cell.small.size()) * (image.width() + gap));
    }
    cell.size = QSize(w, h + caption_height);
    return cell;
}

}

QImage contact_sheet(const std::vector<std::pair<ui::Picture, QImage>>& shots, int scale)
{
    std::vector<Cell> cells;
    for (const auto& [picture, image] : shots)
        cells.push_back(make_cell(picture, image, scale));

    // Flow the cells into rows.
    struct Placed {
        const Cell* cell;
        QPoint at;
    };
    std::vector<Placed> placed;
    int x = margin;
    int y = margin;
    int row_h = 0;
    int widest = 0;
    for (const Cell& cell : cells) {
        // The first test lets a cell too wide for the sheet still take a row of its own instead of
        // wrapping forever onto empty rows.
        if (x > margin && x + cell.size.width() > sheet_width - margin) {
            x = margin;
            y += row_h + margin;
            row_h = 0;
        }
        placed.push_back({ &cell, QPoint(x, y) });
        x += cell.size.width() + margin * 2;
        row_h = std::max(row_h, cell.size.height());
        // x already includes the space after the cell, so a cell ending at 2388 gives a sheet 2412
        // wide; sheet_width only limits where cells end.
        widest = std::max(widest, x);
    }
    const int height = y + row_h + margin;

    QImage sheet(widest, height, QImage::Format_RGB32);
    sheet.fill(QColor(200, 200, 196));
    QPainter p(&sheet);
    p.setFont(font(Face::Sans, 12, Weight::Bold, Slant::Upright, Smooth::Yes));
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Placed& at : placed) {
        const Cell& cell = *at.cell;
        p.drawImage(at.at, cell.big);
        // Must use the same limit of 100 as make_cell, or the copies would fall outside the space
        // reserved for them.
        const bool side_by_side = cell.small.front().width() <= 100;
        int sx = at.at.x() + (side_by_side ? cell.big.width() + gap : 0);
        int sy = at.at.y() + (side_by_side ? 0 : cell.big.height() + gap);
        for (const QImage& s : cell.small) {
            p.drawImage(sx, sy, s);
            if (side_by_side)
                sy += s.height() + 2;
            else
                sx += s.width() + gap;
        }
        const int caption_y = at.at.y() + cell.size.height() - 4;
        p.setPen(Qt::black);
        p.drawText(QPoint(at.at.x(), caption_y),
            QString::fromStdString(cell.picture->key)
                + QStringLiteral("  %1x%2").arg(cell.picture->width_px).arg(cell.picture->height_px));
    }
    return sheet;
}

}
