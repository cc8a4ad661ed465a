#include "platform/qt/Fonts.h"

#include <QFontDatabase>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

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

}

QFont to_qfont(const ui::Font& font)
{
    // Looking a family up asks the system's font configuration each time, and
    // a window paints its few fonts thousands of times: each is made once.
    // Kept to the end of the process: fonts must not go after Qt's own globals.
    static auto& made = *new std::vector<std::pair<ui::Font, QFont>>;
    for (const auto& [known, qfont] : made) {
        if (known == font)
            return qfont;
    }
    QFont result(local_family(font.name));
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * DotsPerInch / PointsPerInch))));
    result.setBold(font.bold);
    result.setStyleStrategy(QFont::NoAntialias);
    result.setHintingPreference(QFont::PreferFullHinting);
    result.setKerning(false);
    made.emplace_back(font, result);
    return result;
}

}
