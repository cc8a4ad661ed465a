#pragma once

#include "platform/ui/Forward.h"
#include "platform/ui/Types.h"

namespace ui {

// Paints a window and every shown control in it, in z-order (each container
// before its children, the last child on top), each child clipped to its
// container's client area; the child windows of a main window stand in its
// MDI client area. Coordinates are those of the top-level window's client
// area. A top-level window's own frame and title bar are the host's.
void paint_window(Form&, Painter&);
// The same for the part of the window that `dirty` covers (in the top-level
// window's client area): a control wholly outside it is not drawn, and the
// painter must clip what is drawn to it.
void paint_window(Form&, Painter&, const Rect& dirty);

}
