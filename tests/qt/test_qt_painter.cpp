// A line of text drawn through the host's painter, whose layouts are kept
// from one paint to the next, lands on the same pixels as Qt's own text
// layout puts it, in each alignment, drawn once and again, and clipped to its
// box when it overflows; and a bold line at the smallest size shows bolder
// than the regular one.

#include "platform/qt/Fonts.h"
#include "platform/qt/PictureCache.h"
#include "platform/qt/QtPainter.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* text;
    ui::Alignment alignment;
    ui::Rect box; // twips
};

QImage blank()
{
    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage through_the_host(const Case& c, const ui::Font& font, int times)
{
    QImage image = blank();
    QPainter painter(&image);
    host::PictureCache pictures;
    host::QtPainter forms(painter, pictures);
    for (int i = 0; i < times; ++i)
        forms.draw_text(c.box, c.text, font, { 0, 64, 0 }, c.alignment, false);
    return image;
}

QImage through_qt(const Case& c, const ui::Font& font)
{
    QImage image = blank();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    const QRect box = host::QtPainter::to_pixels(c.box);
    int flags = Qt::AlignTop;
    flags |= c.alignment == ui::Alignment::Left ? Qt::AlignLeft : c.alignment == ui::Alignment::Right ? Qt::AlignRight : Qt::AlignHCenter;
    painter.setClipRect(box);
    painter.setFont(host::to_qfont(font));
    painter.setPen(QColor(0, 64, 0));
    painter.drawText(box, flags, QString::fromUtf8(c.text));
    return image;
}

TEST(TextPlacementTest, KeptLayoutsDrawWhereQtLaysTheTextOut)
{
    int argc = 0;
    QApplication* qt = qApp ? nullptr : new QApplication(argc, nullptr);
    const ui::Font fonts[] = { {}, { "Arial", 8.25, true }, { "MS Sans Serif", 12, false } };
    const Case cases[] = {
        { "Al Abbott", ui::Alignment::Left, { 150, 150, 1500, 300 } },
        { ".333", ui::Alignment::Centre, { 150, 150, 600, 300 } },
        { ".333", ui::Alignment::Centre, { 165, 150, 585, 300 } },
        { "1234", ui::Alignment::Right, { 150, 150, 900, 300 } },
        { "HAW", ui::Alignment::Centre, { 150, 150, 435, 300 } },
        { "\xC3\x89mile \xC3\x84rger", ui::Alignment::Left, { 150, 150, 1800, 300 } },
        { "A text far too long for the narrow box it is given", ui::Alignment::Left, { 150, 150, 900, 300 } },
        { "A text far too long for the narrow box it is given", ui::Alignment::Centre, { 150, 150, 900, 300 } },
        { "Too tall", ui::Alignment::Left, { 150, 150, 1500, 90 } },
    };
    for (const ui::Font& font : fonts) {
        for (const Case& c : cases) {
            const QImage expected = through_qt(c, font);
            EXPECT_EQ(through_the_host(c, font, 1), expected) << c.text << " in " << font.name << " " << font.size;
            // Drawn again from the kept layout, over the same pixels.
            EXPECT_EQ(through_the_host(c, font, 2), expected) << c.text << " again";
        }
    }
    delete qt;
}

int dark_pixels(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return dark;
}

// The update row's "TEAM", the leaders' "TEAM" and the player panel's help
// line are Arial 6.75 bold, whose hinted face draws one-pixel stems.
TEST(TextPlacementTest, SmallBoldShowsBolderThanRegular)
{
    int argc = 0;
    QApplication* qt = qApp ? nullptr : new QApplication(argc, nullptr);
    const Case cases[] = {
        { "TEAM", ui::Alignment::Left, { 150, 150, 1500, 300 } },
        { "Please enter all availiable information...", ui::Alignment::Left, { 0, 150, 2985, 300 } },
        { "TEAM", ui::Alignment::Centre, { 150, 150, 600, 300 } },
    };
    for (const Case& c : cases) {
        const int regular = dark_pixels(through_the_host(c, { "Arial", 6.75, false }, 1));
        const int bold = dark_pixels(through_the_host(c, { "Arial", 6.75, true }, 1));
        EXPECT_GT(bold * 10, regular * 12) << c.text;
    }
    delete qt;
}

}
