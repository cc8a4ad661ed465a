#pragma once

#include "platform/ui/Picture.h"

#include <QString>

namespace pictures {

// Where a catalogue picture lives among the compiled-in Qt resources:
// ":/pictures/<key>.png". Part of pk_resources, so linking this library is what
// brings the pictures into a program.
QString resource_path(const ui::Picture& picture);

}
