#include "data/Texts.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include <locale.h>
#include <wctype.h>

namespace pk {

namespace {

// The whole of the leading digits, then the point and the three last.
std::string format_positive_thousandths(std::uint64_t v)
{
    const std::string digits = std::to_string(v);
    if (v <= 9)
        return ".00" + digits;
    if (v <= 99)
        return ".0" + digits;
    if (v <= 999)
        return "." + digits;
    const std::size_t point = digits.size() - 3;
    return digits.substr(0, point) + "." + digits.substr(point);
}

// UTF-8, one character at a time. A byte that starts no well-formed character
// (a stray continuation byte, an overlong form, a surrogate, a cut sequence)
// counts as one character of its own and is kept as it stands.
struct Utf8Character {
    char32_t code { 0 };
    std::size_t length { 1 };
    bool valid { false };
};

Utf8Character utf8_character_at(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return { lead, 1, true };

    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return {};
    }
    if (text.size() - at < length)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return {};
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    return { code, length, true };
}

void append_utf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The upper case of one character by the C library's tables for Unicode,
// never by the host's locale. The "C.UTF-8" locale is opened once and kept
// for the run; where the C library has none, only a to z change.
char32_t upper_case_of(char32_t code)
{
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t {});
    if (unicode == locale_t {})
        return code >= U'a' && code <= U'z' ? code - U'a' + U'A' : code;
    const auto upper = static_cast<char32_t>(towupper_l(static_cast<wint_t>(code), unicode));
    // A character whose upper case is no valid one of its own stays.
    if (upper > 0x10FFFF || (upper >= 0xD800 && upper <= 0xDFFF))
        return code;
    return upper;
}

}

// ---- 1. Texts of a grid row -----------------------------------------------

std::string FormatRate(std::int16_t v)
{
    return format_thousandths(v);
}

std::string format_thousandths(std::int64_t v)
{
    if (v < 0)
        return "-" + format_positive_thousandths(0 - static_cast<std::uint64_t>(v));
    return format_positive_thousandths(static_cast<std::uint64_t>(v));
}

std::string entry_number_text(int row)
{
    if (row >= 0 && row < 10)
        return "0" + std::to_string(row);
    return std::to_string(row);
}

std::string upper_cased(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character c = utf8_character_at(text, at);
        if (c.valid)
            append_utf8(out, upper_case_of(c.code));
        else
            out += text[at];
        at += c.length;
    }
    return out;
}

// Three characters, not three bytes: a name in UTF-8 is never cut inside a
// character.
std::string team_abbreviation(std::string_view team)
{
    // Three ASCII characters, as most names start: their upper case is that
    // of a to z alone, with no table to ask.
    const std::string_view lead = team.substr(0, 3);
    if (std::all_of(lead.begin(), lead.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string out(lead);
        for (char& c : out) {
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        }
        return out;
    }
    std::size_t end = 0;
    for (int characters = 0; characters < 3 && end < team.size(); ++characters)
        end += utf8_character_at(team, end).length;
    return upper_cased(team.substr(0, end));
}

// ---- 2. Rates --------------------------------------------------------------

std::int64_t whole_thousandths(std::int64_t numerator, std::int64_t denominator)
{
    // Integer division drops the fraction, towards 0.
    return 1000 * numerator / denominator;
}

}
