/*
 * Edits and draws one line of UTF-8 text with a caret kept as a byte offset. Keys and presses come
 * in through the default_ methods, which work out a new text or caret and hand it to set_text or
 * set_sel_start; these ask for a repaint, and set_text also raises on_change. The caret must stay
 * between 0 and the text's byte length, since painting and editing cut the text there.
 */
#include "platform/ui/TextBox.h"

#include "platform/ui/Application.h"
#include "platform/ui/Painter.h"
#include "platform/ui/TextLayout.h"

#include <algorithm>

namespace ui {

namespace {

// The text stands two pixels inside the field.
constexpr int kPadding = 2 * TwipsPerPixel;

// A character code as the UTF-8 bytes the text holds (codes above 127 are
// taken as Latin-1).
std::string encode(int code)
{
    if (code < 0x80)
        return std::string(1, static_cast<char>(code));
    std::string bytes;
    // Two bytes share the eight bits: 0xE9 gives 0xC3 from its top two bits and 0xA9 from the low
    // six.
    bytes += static_cast<char>(0xC0 | (code >> 6));
    bytes += static_cast<char>(0x80 | (code & 0x3F));
    return bytes;
}

}

TextBox::TextBox(Control* parent, std::string name)
    : TextBox(parent, std::move(name), Kind::TextBox)
{
}

TextBox::TextBox(Control* parent, std::string name, Kind kind)
    : Control(parent, std::move(name), kind)
{
    set_back_colour(colour::SystemWindow);
    set_fore_colour(colour::SystemWindowText);
    set_border_style(BorderStyle::Single);
}

void TextBox::set_text(std::string text)
{
    // An equal text raises no on_change, so a handler that sets the same text again does not loop.
    if (text == m_text)
        return;
    m_text = std::move(text);
    // Done before on_change runs, so the handler finds the caret inside the new text.
    if (m_sel_start > static_cast<int>(m_text.size()))
        m_sel_start = static_cast<int>(m_text.size());
    invalidate();
    if (on_change && Application::exists()) {
        // A copy, so the call does not depend on on_change keeping its value while it runs.
        auto handler = on_change;
        Application::instance().run_handler(this, handler);
    }
}

void TextBox::set_sel_start(int position)
{
    position = std::clamp(position, 0, static_cast<int>(m_text.size()));
    if (position == m_sel_start)
        return;
    m_sel_start = position;
    invalidate();
}

void TextBox::default_mouse_down(const MouseEvent& event)
{
    // The caret goes to the character boundary nearest the pointer.
    const int x = event.x - kPadding;
    std::size_t best = 0;
    // Starts from the edge before the first character, at 0. With edges 0, 90 and 180 and x at 130
    // the distances are 130, 40 and 50, so the caret lands at 90; a tie keeps the left edge.
    int best_distance = x < 0 ? -x : x;
    // For an empty text the first offset is 0 and the loop is skipped.
    for (std::size_t at = next_character(m_text, 0); at <= m_text.size() && at > 0;) {
        const int edge = measure_text(std::string_view(m_text).substr(0, at), font()).width;
        const int distance = edge > x ? edge - x : x - edge;
        if (distance < best_distance) {
            best = at;
            best_distance = distance;
        }
        if (at == m_text.size())
            break;
        at = next_character(m_text, at);
    }
    set_sel_start(static_cast<int>(best));
}

void TextBox::default_key_press(int key_ascii)
{
    const auto caret = static_cast<std::size_t>(m_sel_start);
    if (key_ascii == key::Back) {
        if (caret == 0)
            return;
        const std::size_t from = previous_character(m_text, caret);
        std::string text = m_text;
        text.erase(from, caret - from);
        // Set before set_text, so on_change sees the caret where the erased character began.
        m_sel_start = static_cast<int>(from);
        set_text(std::move(text));
        invalidate();
        return;
    }
    // Control characters (Enter, Escape, ...) type nothing in a single line.
    if (key_ascii < 32 || key_ascii == 127 || key_ascii > 255)
        return;
    const std::string bytes = encode(key_ascii);
    std::string text = m_text;
    text.insert(caret, bytes);
    // May lie past the old text for a moment; set_text measures it against the new one.
    m_sel_start = static_cast<int>(caret + bytes.size());
    set_text(std::move(text));
    invalidate();
}

void TextBox::default_key_down(int key_code, int)
{
    const auto caret = static_cast<std::size_t>(m_sel_start);
    switch (key_code) {
    case key::Left:
        set_sel_start(static_cast<int>(previous_character(m_text, caret)));
        break;
    case key::Right:
        set_sel_start(static_cast<int>(next_character(m_text, caret)));
        break;
    case key::Home:
        set_sel_start(0);
        break;
    case key::End:
        set_sel_start(static_cast<int>(m_text.size()));
        break;
    case key::Delete:
        if (caret < m_text.size()) {
            std::string text = m_text;
            text.erase(caret, next_character(m_text, caret) - caret);
            set_text(std::move(text));
        }
        break;
    default:
        break;
    }
}

void TextBox::paint(Painter& painter) const
{
    paint_text_field(painter, window_rect());
}

void TextBox::paint_text_field(Painter& painter, Rect field) const
{
    if (!is_transparent())
        painter.fill_rect(field, resolve_colour(back_colour()));
    if (border_style() == BorderStyle::Single)
        painter.draw_bevel(field, false);
    // Measured on a fixed sample with a capital and a descender, so the line does not shift with
    // what is typed and an empty box still has a caret height.
    const int line = measure_text("Ag", font()).height;
    const int top = field.top + std::max(0, (field.height - line) / 2);
    const Rect text { field.left + kPadding, top, std::max(0, field.width - 2 * kPadding), std::min(line, field.height) };
    const Colour colour = is_effectively_enabled() ? fore_colour() : colour::SystemGrayText;
    painter.push_clip(field);
    painter.draw_text(text, m_text, font(), resolve_colour(colour), Alignment::Left, false);
    if (has_focus()) {
        const int x = text.left + measure_text(std::string_view(m_text).substr(0, static_cast<std::size_t>(m_sel_start)), font()).width;
        painter.draw_line({ x, top }, { x, top + line - TwipsPerPixel }, resolve_colour(fore_colour()));
    }
    painter.pop_clip();
}

}
