/*
 * Looks a picture up by its key and loads it from the resources on a miss.
 */
#include "platform/qt/PictureCache.h"

namespace host {

const QPixmap& PictureCache::pixmap(const ui::Picture& picture)
{
    return pixmap(QString::fromStdString(picture.key));
}

const QPixmap& PictureCache::pixmap(const QString& key)
{
    auto found = m_pixmaps.find(key);
    if (found == m_pixmaps.end()) {
        QPixmap loaded;
        if (!key.isEmpty())
            loaded.load(QStringLiteral(":/pictures/") + key + QStringLiteral(".png"), "PNG");
        found = m_pixmaps.insert(key, loaded);
    }
    // The reference points into the hash, so use it before another lookup inserts.
    return found.value();
}

}
