/*
 * Draws a window into an image instead of onto the screen. The whole top-level window is painted
 * first, and for a child panel its part is then cut out, which is why windows lying over the panel
 * show up in the result.
 */
#include "platform/qt/Render.h"

#include "platform/qt/PictureCache.h"
#include "platform/qt/QtPainter.h"
#include "platform/ui/Form.h"
#include "platform/ui/Render.h"

#include <QPainter>

#include <algorithm>

namespace host {

namespace {

ui::Form& top_level_of(ui::Form& form)
{
    ui::Form* window = &form;
    while (!window->is_top_level() && window->main_window())
        window = window->main_window();
    return *window;
}

QImage render_top_level(ui::Form& window, PictureCache& pictures)
{
    const ui::Rect client = window.client_rect();
    // At least one pixel each way, because a QPainter cannot draw on an empty image.
    QImage image(std::max(1, client.width / ui::TwipsPerPixel), std::max(1, client.height / ui::TwipsPerPixel),
        QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        // The scope ends the forms painter, which may still restore clips, before the QPainter is
        // ended.
        QtPainter forms_painter(painter, pictures);
        ui::paint_window(window, forms_painter);
    }
    painter.end();
    return image;
}

}

QImage render_image(ui::Form& window, PictureCache& pictures)
{
    ui::Form& top = top_level_of(window);
    QImage whole = render_top_level(top, pictures);
    if (&top == &window)
        return whole;
    // A child panel stands in its main window's MDI client area.
    const ui::Rect area = top.mdi_client_rect();
    // The panel's bounds count from the MDI area, so they are shifted into the main window's
    // client coordinates before the cut.
    const ui::Rect panel = window.bounds().translated(area.left, area.top);
    return whole.copy(QtPainter::to_pixels(panel));
}

QImage render_image(ui::Form& window)
{
    PictureCache pictures;
    return render_image(window, pictures);
}

bool render_png(ui::Form& window, const std::string& path)
{
    return render_image(window).save(QString::fromStdString(path), "PNG");
}

}
