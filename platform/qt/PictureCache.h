#pragma once

#include "platform/ui/Picture.h"

#include <QHash>
#include <QPixmap>
#include <QString>

namespace host {

// The pictures of the program, read from the compiled-in resources as
// ":/pictures/<key>.png" the first time they are drawn and kept for the run.
// A key without a file gives a null pixmap (drawn as nothing), and is looked
// for only once.
class PictureCache {
public:
    const QPixmap& pixmap(const ui::Picture&);
    const QPixmap& pixmap(const QString& key);

private:
    QHash<QString, QPixmap> m_pixmaps;
};

}
