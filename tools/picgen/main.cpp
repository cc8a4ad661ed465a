// pennantkeeper-picgen: draws every picture of the program.
//
//   pennantkeeper-picgen DIR
//       writes DIR/<key>.png for every picture of the catalogue
//   pennantkeeper-picgen contact OUT.png [--scale N] [--from DIR] [--only KEYS]
//       writes one contact sheet of every picture; with --from it shows the
//       PNGs found in DIR (the committed set) instead of drawing them afresh;
//       --only takes a comma-separated list of key beginnings ("pearl_0,tile")
//
// Runs without a display (QT_QPA_PLATFORM=offscreen when nothing else is set).
// Exit status 0 on success, 1 on a failure to read or write, 2 on misuse.

#include "Art.h"
#include "ContactSheet.h"
#include "Studio.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>
#include <exception>
#include <utility>
#include <vector>

namespace {

int usage()
{
    std::fputs("usage: pennantkeeper-picgen DIR\n"
               "       pennantkeeper-picgen contact OUT.png [--scale N] [--from DIR] [--only KEYS]\n",
        stderr);
    return 2;
}

bool is_opaque(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) != 255)
                return false;
        }
    }
    return true;
}

// Opaque pictures go out as 24-bit colour, icons keep their mask.
bool save(const QImage& image, const QString& path)
{
    const QImage out = is_opaque(image) ? image.convertToFormat(QImage::Format_RGB888)
                                        : image.convertToFormat(QImage::Format_ARGB32);
    return out.save(path, "PNG");
}

int write_all(const QString& folder)
{
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "picgen: cannot make the folder %s\n", qPrintable(folder));
        return 1;
    }
    int written = 0;
    for (const picgen::Drawing& drawing : picgen::studio()) {
        const QString path = QDir(folder).filePath(QString::fromStdString(drawing.picture.key) + ".png");
        if (!save(picgen::render(drawing), path)) {
            std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
        ++written;
    }
    std::printf("picgen: %d pictures written to %s\n", written, qPrintable(folder));
    return 0;
}

bool is_chosen(const ui::Picture& picture, const QStringList& only)
{
    if (only.isEmpty())
        return true;
    const QString key = QString::fromStdString(picture.key);
    for (const QString& start : only) {
        if (key.startsWith(start))
            return true;
    }
    return false;
}

int write_contact(const QString& out, int scale, const QString& from, const QStringList& only)
{
    std::vector<std::pair<ui::Picture, QImage>> shots;
    for (const picgen::Drawing& drawing : picgen::studio()) {
        if (!is_chosen(drawing.picture, only))
            continue;
        QImage image;
        if (from.isEmpty()) {
            image = picgen::render(drawing);
        } else {
            const QString path = QDir(from).filePath(QString::fromStdString(drawing.picture.key) + ".png");
            if (!image.load(path)) {
                std::fprintf(stderr, "picgen: cannot read %s\n", qPrintable(path));
                return 1;
            }
        }
        shots.emplace_back(drawing.picture, image);
    }
    if (!picgen::contact_sheet(shots, scale).save(out, "PNG")) {
        std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("picgen: contact sheet of %zu pictures written to %s\n", shots.size(), qPrintable(out));
    return 0;
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    if (!picgen::load_fonts()) {
        std::fputs("picgen: the Liberation fonts (fonts-liberation) are needed\n", stderr);
        return 1;
    }
    try {
        if (args.front() != QLatin1String("contact"))
            return args.size() == 1 ? write_all(args.front()) : usage();
        if (args.size() < 2)
            return usage();
        int scale = 3;
        QString from;
        QStringList only;
        for (qsizetype i = 2; i < args.size(); ++i) {
            if (args[i] == QLatin1String("--scale") && i + 1 < args.size()) {
                bool ok = false;
                scale = args[++i].toInt(&ok);
                if (!ok || scale < 1 || scale > 8)
                    return usage();
            } else if (args[i] == QLatin1String("--from") && i + 1 < args.size()) {
                from = args[++i];
            } else if (args[i] == QLatin1String("--only") && i + 1 < args.size()) {
                only = args[++i].split(QLatin1Char(','), Qt::SkipEmptyParts);
            } else {
                return usage();
            }
        }
        return write_contact(args[1], scale, from, only);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "picgen: %s\n", e.what());
        return 1;
    }
}
