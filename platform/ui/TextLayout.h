#pragma once

#include "platform/ui/Types.h"

#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The lines a text breaks into at blanks to fit a width, by the host's
// measure; a word wider than the width stands on a line of its own.
std::vector<std::string> wrap_lines(std::string_view text, const Font&, int width);

// Byte offsets of the characters of a UTF-8 text: the start of the one
// before offset, and of the one after it.
std::size_t previous_character(std::string_view text, std::size_t offset);
std::size_t next_character(std::string_view text, std::size_t offset);

// The number of characters of a UTF-8 text, and its first `count` characters
// (the whole text when it has fewer). Length limits of the boxes count these.
int character_count(std::string_view text);
std::string first_characters(std::string_view text, int count);

}
