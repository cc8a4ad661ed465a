#include "platform/qt/Fonts.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <optional>

namespace host {

namespace {

constexpr double DotsPerInch = 96.0;
constexpr double PointsPerInch = 72.0;

const QString& sans_family()
{
    static const QString family = [] {
        for (const char* candidate : { "Liberation Sans", "DejaVu Sans" }) {
            if (QFontDatabase::hasFamily(QString::fromLatin1(candidate)))
                return QString::fromLatin1(candidate);
        }
        return QString::fromLatin1("Sans Serif");
    }();
    return family;
}

struct FaceRow {
    const char* windows_face;
    const char* local_face; // null: the sans face
};

constexpr std::array face_table {
    FaceRow { "Arial", "Liberation Sans" },
    FaceRow { "MS Sans Serif", nullptr },
    FaceRow { "Times New Roman", "Liberation Serif" },
    FaceRow { "Courier New", "Liberation Mono" },
};

QString local_family(const std::string& name)
{
    const QString requested = QString::fromStdString(name);
    for (const FaceRow& row : face_table) {
        if (requested.compare(QLatin1String(row.windows_face), Qt::CaseInsensitive) != 0)
            continue;
        if (row.local_face && QFontDatabase::hasFamily(QString::fromLatin1(row.local_face)))
            return QString::fromLatin1(row.local_face);
        return sans_family();
    }
    return requested.isEmpty() ? sans_family() : requested;
}

// A forms-layer font as it is drawn here, made once: looking a family up asks
// the system's font configuration each time, and a window paints its few
// fonts thousands of times.
struct Face {
    ui::Font font;
    QFont qfont;
    // Worked out on first asking, for a bold font only.
    std::optional<bool> overstrikes;
};

Face& face_of(const ui::Font& font)
{
    // Kept to the end of the process: fonts must not go after Qt's own
    // globals. A deque, so that a face stays where it is as others are made.
    static auto& made = *new std::deque<Face>;
    for (Face& face : made) {
        if (face.font == font)
            return face;
    }
    QFont result(local_family(font.name));
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * DotsPerInch / PointsPerInch))));
    result.setBold(font.bold);
    result.setStyleStrategy(QFont::NoAntialias);
    result.setHintingPreference(QFont::PreferFullHinting);
    result.setKerning(false);
    return made.emplace_back(Face { font, result, std::nullopt });
}

// The dark pixels of a few stems drawn in `face`.
int ink_of_stems(const QFont& face)
{
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(face);
    painter.setPen(Qt::black);
    painter.drawText(2, 24, QStringLiteral("IlHn"));
    painter.end();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return dark;
}

}

QFont to_qfont(const ui::Font& font)
{
    return face_of(font).qfont;
}

bool overstrikes(const ui::Font& font)
{
    if (!font.bold)
        return false;
    Face& face = face_of(font);
    if (!face.overstrikes) {
        ui::Font regular = font;
        regular.bold = false;
        // A bold face worth the name inks its stems a good deal more.
        face.overstrikes = ink_of_stems(face.qfont) * 10 < ink_of_stems(to_qfont(regular)) * 12;
    }
    return *face.overstrikes;
}

}
