#include "platform/ui/ScrollBar.h"

#include "platform/ui/Painter.h"

#include <algorithm>
#include <cstdint>

namespace ui {

ScrollBar::ScrollBar(Rect bar, int count, int visible, int first)
    : m_bar(bar)
    , m_count(std::max(0, count))
    , m_visible(std::max(1, visible))
    , m_first(std::max(0, first))
{
}

int ScrollBar::arrow() const
{
    // A bar lower than two full buttons splits its height between them: at 300 twips each gets
    // 150, not 255.
    return std::min(Width, m_bar.height / 2);
}

int ScrollBar::track() const
{
    return std::max(0, m_bar.height - 2 * arrow());
}

int ScrollBar::last_first() const
{
    return std::max(0, m_count - m_visible);
}

Rect ScrollBar::thumb() const
{
    const int track = this->track();
    const int lines = std::max(1, m_count);
    const int height = std::clamp(track * m_visible / lines, std::min(track, 8 * TwipsPerPixel), track);
    const int travel = track - height;
    const int last = last_first();
    // In 64 bits: a million lines times the travel in twips passes 32.
    const int offset = last > 0 ? static_cast<int>(std::int64_t { travel } * std::min(m_first, last) / last) : 0;
    return { m_bar.left, m_bar.top + arrow() + offset, m_bar.width, height };
}

int ScrollBar::first_at_thumb(int thumb_top) const
{
    const Rect t = thumb();
    const int track_top = m_bar.top + arrow();
    const int travel = track() - t.height;
    const int last = last_first();
    if (travel <= 0 || last == 0)
        return 0;
    const int offset = std::clamp(thumb_top - track_top, 0, travel);
    // The nearest line, as the thumb is placed for it.
    return static_cast<int>((std::int64_t { offset } * last + travel / 2) / travel);
}

bool ThumbDrag::press(const ScrollBar& bar, Point p, int button)
{
    m_dragging = button == LeftButton && bar.part_at(p) == ScrollBar::Part::Thumb;
    if (m_dragging)
        m_grab = p.y - bar.thumb().top;
    return m_dragging;
}

int ThumbDrag::move(const ScrollBar& bar, Point p, int buttons)
{
    if (m_dragging && (buttons & LeftButton) == 0)
        m_dragging = false;
    return m_dragging ? bar.first_at_thumb(p.y - m_grab) : -1;
}

ScrollBar::Part ScrollBar::part_at(Point p) const
{
    if (!m_bar.contains(p))
        return Part::None;
    if (p.y < m_bar.top + arrow())
        return Part::LineUp;
    if (p.y >= m_bar.bottom() - arrow())
        return Part::LineDown;
    const Rect t = thumb();
    if (p.y < t.top)
        return Part::PageUp;
    if (p.y >= t.bottom())
        return Part::PageDown;
    return Part::Thumb;
}

int ScrollBar::scrolled(Part part) const
{
    int first = m_first;
    switch (part) {
    case Part::LineUp:
        first -= 1;
        break;
    case Part::LineDown:
        first += 1;
        break;
    case Part::PageUp:
        first -= m_visible;
        break;
    case Part::PageDown:
        first += m_visible;
        break;
    case Part::Thumb:
    case Part::None:
        break;
    }
    // With 100 lines and 10 visible, a page down from 85 gives 95 and is held at 90.
    return std::clamp(first, 0, last_first());
}

void ScrollBar::paint(Painter& painter) const
{
    const Rgb face = resolve_colour(colour::SystemButtonFace);
    const Rgb ink = resolve_colour(colour::SystemButtonText);
    painter.fill_rect(m_bar, { 0xE0, 0xE0, 0xE0 });
    const int a = arrow();
    const Rect up { m_bar.left, m_bar.top, m_bar.width, a };
    const Rect down { m_bar.left, m_bar.bottom() - a, m_bar.width, a };
    for (const Rect& button : { up, down }) {
        painter.fill_rect(button, face);
        painter.draw_bevel(button, true);
    }
    // Small arrowheads, four pixels high, made of lines.
    const int cx = m_bar.left + m_bar.width / 2;
    for (int i = 0; i < 4; ++i) {
        const int half = i * TwipsPerPixel;
        const int y_up = up.top + a / 2 - 2 * TwipsPerPixel + i * TwipsPerPixel;
        const int y_down = down.top + a / 2 + 2 * TwipsPerPixel - i * TwipsPerPixel;
        painter.draw_line({ cx - half, y_up }, { cx + half, y_up }, ink);
        painter.draw_line({ cx - half, y_down }, { cx + half, y_down }, ink);
    }
    if (m_count > m_visible) {
        const Rect t = thumb();
        painter.fill_rect(t, face);
        painter.draw_bevel(t, true);
    }
}

}
