/*
 * Turns a picture's key into its resource path: "quit" gives ":/pictures/quit.png".
 */
#include "resources/ResourcePath.h"

namespace pictures {

QString resource_path(const ui::Picture& picture)
{
    return QStringLiteral(":/pictures/") + QString::fromStdString(picture.key) + QStringLiteral(".png");
}

}
