/*
 * Breaks text into lines and steps through UTF-8 by whole characters. Bytes of the form 10xxxxxx
 * continue a character, so the character functions look for bytes of another form: in "aé", bytes
 * 61 C3 A9, the characters start at 0 and 1. Offsets are in bytes, counts in characters.
 */
#include "platform/ui/TextLayout.h"

#include "platform/ui/Application.h"

#include <algorithm>

namespace ui {

std::vector<std::string> wrap_lines(std::string_view text, const Font& font, int width)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The equal case gives a text that ends in a newline a last empty line, and an empty text one
    // empty line.
    while (start <= text.size()) {
        const std::size_t newline = text.find('\n', start);
        const std::string_view paragraph
            = text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
        std::string line;
        std::size_t pos = 0;
        while (pos < paragraph.size()) {
            std::size_t end = paragraph.find(' ', pos);
            if (end == std::string_view::npos)
                end = paragraph.size();
            const std::string_view word = paragraph.substr(pos, end - pos);
            std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
            // A word is taken unmeasured on an empty line, so an overlong one still gets placed.
            // If "one two" fits and "one two three" does not, the lines are "one two" and "three".
            if (!line.empty() && measure_text(candidate, font).width > width) {
                lines.push_back(line);
                line = std::string(word);
            } else {
                line = std::move(candidate);
            }
            pos = end + 1;
        }
        lines.push_back(line);
        if (newline == std::string_view::npos)
            break;
        start = newline + 1;
    }
    return lines;
}

std::size_t previous_character(std::string_view text, std::size_t offset)
{
    if (offset == 0)
        return 0;
    // An offset past the end counts as the end.
    std::size_t i = std::min(offset, text.size()) - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
        --i;
    return i;
}

std::size_t next_character(std::string_view text, std::size_t offset)
{
    if (offset >= text.size())
        return text.size();
    std::size_t i = offset + 1;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
        ++i;
    return i;
}

int character_count(std::string_view text)
{
    int count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

std::string first_characters(std::string_view text, int count)
{
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // The cut falls before a character's first byte, so none is split; a count of 0 gives
            // an empty string.
            if (seen == count)
                return std::string(text.substr(0, i));
            ++seen;
        }
    }
    return std::string(text);
}

}
