#include "platform/ui/Label.h"

#include "platform/ui/Application.h"
#include "platform/ui/Painter.h"
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace ui {

namespace {

// A single border takes two pixels on every side.
constexpr int kBorder = 2 * TwipsPerPixel;

}

Label::Label(Control* parent, std::string name)
    : Control(parent, std::move(name), Kind::Label)
{
}

namespace {

// Room for the sign and the 19 digits of the widest value.
using NumberDigits = std::array<char, 24>;

std::string_view number_text(std::int64_t value, NumberDigits& digits)
{
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return { digits.data(), static_cast<std::size_t>(end - digits.data()) };
}

}

void Label::set_caption(std::string caption)
{
    if (caption == this->caption())
        return;
    m_caption = std::move(caption);
    m_number.reset();
    caption_changed();
}

void Label::change_number_caption(std::int64_t value)
{
    // The caption is not stale: set_number_caption takes a stale one inline.
    if (m_number == value)
        return;
    if (!m_number) {
        // A text caption may already read as this number.
        NumberDigits digits;
        if (number_text(value, digits) == m_caption) {
            m_number = value;
            return;
        }
    }
    // The caption reads otherwise now; its text is written when it is next
    // read.
    m_number = value;
    m_caption_stale = true;
    caption_changed();
}

void Label::write_number_caption() const
{
    NumberDigits digits;
    m_caption.assign(number_text(*m_number, digits));
    m_caption_stale = false;
}

void Label::caption_changed()
{
    if (m_auto_size)
        fit_to_caption();
    invalidate();
}

void Label::set_alignment(Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    invalidate();
}

void Label::set_auto_size(bool auto_size)
{
    if (auto_size == m_auto_size)
        return;
    m_auto_size = auto_size;
    if (m_auto_size)
        fit_to_caption();
}

void Label::set_word_wrap(bool word_wrap)
{
    if (word_wrap == m_word_wrap)
        return;
    m_word_wrap = word_wrap;
    if (m_auto_size)
        fit_to_caption();
    invalidate();
}

void Label::set_font(const Font& font)
{
    // The base class goes first, because fit_to_caption measures with font().
    Control::set_font(font);
    if (m_auto_size)
        fit_to_caption();
}

void Label::set_border_style(BorderStyle style)
{
    Control::set_border_style(style);
    if (m_auto_size)
        fit_to_caption();
}

void Label::fit_to_caption()
{
    const int border = border_style() == BorderStyle::Single ? 2 * kBorder : 0;
    if (m_word_wrap) {
        // A wrapping label keeps its width and grows or shrinks in height.
        const int lines = static_cast<int>(wrap_lines(caption(), font(), std::max(0, width() - border)).size());
        const int line = measure_text("Ag", font()).height;
        set_height(std::max(1, lines) * line + border);
        return;
    }
    const Size text = measure_text(caption(), font());
    set_width(text.width + border);
    set_height(std::max(text.height, measure_text("Ag", font()).height) + border);
}

void Label::paint(Painter& painter) const
{
    paint_background(painter);
    Rect area = window_rect();
    if (border_style() == BorderStyle::Single) {
        painter.draw_rect(area, resolve_colour(colour::Black));
        area = { area.left + kBorder, area.top + kBorder, std::max(0, area.width - 2 * kBorder),
            std::max(0, area.height - 2 * kBorder) };
    }
    // A disabled label shows its text greyed.
    const Colour text = is_enabled() ? fore_colour() : colour::SystemGrayText;
    painter.draw_text(area, caption(), font(), resolve_colour(text), m_alignment, m_word_wrap);
}

}
