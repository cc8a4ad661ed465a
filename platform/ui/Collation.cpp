#include "platform/ui/Collation.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace ui {

namespace {

// The key is the names' primary weights (one byte a character, two for a
// letter that stands for two, none for a combining accent); when the name
// holds an accent, a separator and then one secondary weight per character:
// kUnmarked, or kMarked and the letter's lower-case code point in two bytes.
// Every primary weight lies above the separator, so a name that is the start
// of another sorts first, and a name without accents before its accented
// namesakes.
constexpr unsigned char kSeparator = 0x01;
constexpr unsigned char kUnmarked = 0x02;
constexpr unsigned char kMarked = 0x03;
// Followed by three bytes of the code point.
constexpr unsigned char kOther = 0xF0;
// A byte that is no UTF-8 sorts as this code point plus the byte.
constexpr char32_t kBadByte = 0x110000;

// The base letters of U+00C0 to U+017F, sixteen to a row; "." is a symbol.
constexpr std::string_view kBaseLetters[] {
    "a a a a a a ae c e e e e i i i i", // U+00C0 À Á Â Ã Ä Å Æ Ç È É Ê Ë Ì Í Î Ï
    "d n o o o o o . o u u u u y th ss", // U+00D0 Ð Ñ Ò Ó Ô Õ Ö × Ø Ù Ú Û Ü Ý Þ ß
    "a a a a a a ae c e e e e i i i i", // U+00E0 à á â ã ä å æ ç è é ê ë ì í î ï
    "d n o o o o o . o u u u u y th y", // U+00F0 ð ñ ò ó ô õ ö ÷ ø ù ú û ü ý þ ÿ
    "a a a a a a c c c c c c c c d d", // U+0100 Ā ā Ă ă Ą ą Ć ć Ĉ ĉ Ċ ċ Č č Ď ď
    "d d e e e e e e e e e e g g g g", // U+0110 Đ đ Ē ē Ĕ ĕ Ė ė Ę ę Ě ě Ĝ ĝ Ğ ğ
    "g g g g h h h h i i i i i i i i", // U+0120 Ġ ġ Ģ ģ Ĥ ĥ Ħ ħ Ĩ ĩ Ī ī Ĭ ĭ Į į
    "i i ij ij j j k k k l l l l l l l", // U+0130 İ ı Ĳ ĳ Ĵ ĵ Ķ ķ ĸ Ĺ ĺ Ļ ļ Ľ ľ Ŀ
    "l l l n n n n n n n n n o o o o", // U+0140 ŀ Ł ł Ń ń Ņ ņ Ň ň ŉ Ŋ ŋ Ō ō Ŏ ŏ
    "o o oe oe r r r r r r s s s s s s", // U+0150 Ő ő Œ œ Ŕ ŕ Ŗ ŗ Ř ř Ś ś Ŝ ŝ Ş ş
    "s s t t t t t t u u u u u u u u", // U+0160 Š š Ţ ţ Ť ť Ŧ ŧ Ũ ũ Ū ū Ŭ ŭ Ů ů
    "u u u u w w y y y z z z z z z s", // U+0170 Ű ű Ų ų Ŵ ŵ Ŷ ŷ Ÿ Ź ź Ż ż Ž ž ſ
};
constexpr char32_t kFirstAccented = 0xC0;
constexpr char32_t kTableEnd = 0x180;

// Latin-1 characters that read as a letter or a digit with a mark.
struct MarkedBase {
    char32_t code;
    char base;
};
constexpr MarkedBase kMarkedLatin1[] { { 0xAA, 'a' }, { 0xBA, 'o' }, { 0xB9, '1' }, { 0xB2, '2' }, { 0xB3, '3' } };

struct Weights {
    std::array<unsigned char, 2> primary {};
    unsigned char count { 0 };
    bool marked { false };
    // The lower-case letter, for the secondary weight of a marked one.
    char32_t lower { 0 };
};

// The lower-case partner of an upper-case accented letter, else the letter.
char32_t lower_case(char32_t c)
{
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    if (c == 0x178)
        return 0xFF;
    const bool even = c % 2 == 0;
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return even ? c + 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return even ? c : c + 1;
    return c;
}

bool is_ascii_symbol(char32_t c)
{
    return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) || (c >= 0x7B && c <= 0x7E);
}

using Table = std::array<Weights, kTableEnd>;

Table make_table()
{
    Table table {};
    unsigned char next = kMarked + 1;
    auto single = [&](char32_t c, unsigned char weight) {
        table[c].primary[0] = weight;
        table[c].count = 1;
    };
    for (char32_t c = 0; c < 0x20; ++c)
        single(c, next++);
    for (char32_t c = 0x7F; c < 0xA0; ++c)
        single(c, next++);
    single(0x20, next);
    single(0xA0, next++);
    for (char32_t c = 0x21; c < 0x7F; ++c) {
        if (is_ascii_symbol(c))
            single(c, next++);
    }
    for (char32_t c = 0xA1; c < 0xC0; ++c) {
        bool marked = false;
        for (const MarkedBase& m : kMarkedLatin1)
            marked = marked || m.code == c;
        if (!marked)
            single(c, next++);
    }
    single(0xD7, next++);
    single(0xF7, next++);
    std::array<unsigned char, 128> ascii {};
    for (char c = '0'; c <= '9'; ++c)
        ascii[static_cast<unsigned char>(c)] = next++;
    for (char c = 'a'; c <= 'z'; ++c) {
        ascii[static_cast<unsigned char>(c)] = next;
        ascii[static_cast<unsigned char>(c - 'a' + 'A')] = next++;
    }
    for (char32_t c = '0'; c <= 'z'; ++c) {
        if (ascii[c] != 0)
            single(c, ascii[c]);
    }
    for (const MarkedBase& m : kMarkedLatin1) {
        single(m.code, ascii[static_cast<unsigned char>(m.base)]);
        table[m.code].marked = true;
        table[m.code].lower = m.code;
    }
    for (std::size_t row = 0; row < std::size(kBaseLetters); ++row) {
        std::string_view bases = kBaseLetters[row];
        for (char32_t c = kFirstAccented + static_cast<char32_t>(16 * row); !bases.empty(); ++c) {
            const std::size_t end = std::min(bases.find(' '), bases.size());
            const std::string_view base = bases.substr(0, end);
            bases.remove_prefix(std::min(end + 1, bases.size()));
            if (base == ".")
                continue;
            Weights& w = table[c];
            w.count = static_cast<unsigned char>(base.size());
            for (std::size_t i = 0; i < base.size(); ++i)
                w.primary[i] = ascii[static_cast<unsigned char>(base[i])];
            w.marked = true;
            w.lower = lower_case(c);
        }
    }
    return table;
}

const Table& weights()
{
    static const Table table = make_table();
    return table;
}

// The code point that starts at name[i], and how many bytes it takes; a byte
// that starts no well-formed sequence is kBadByte plus itself, one byte long.
char32_t decode(std::string_view name, std::size_t i, std::size_t& length)
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(name[at]); };
    const unsigned char lead = byte(i);
    length = 1;
    if (lead < 0x80)
        return lead;
    std::size_t extra = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        c = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        c = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        c = lead & 0x07;
        least = 0x10000;
    } else {
        return kBadByte + lead;
    }
    if (i + extra >= name.size())
        return kBadByte + lead;
    for (std::size_t k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return kBadByte + lead;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return kBadByte + lead;
    length = extra + 1;
    return c;
}

bool is_combining_accent(char32_t c)
{
    return c >= 0x300 && c <= 0x36F;
}

}

std::string collation_key(std::string_view name)
{
    const Table& table = weights();
    std::string key;
    key.reserve(name.size() + 1);
    bool any_mark = false;
    for (std::size_t i = 0; i < name.size();) {
        std::size_t length = 1;
        const char32_t c = decode(name, i, length);
        i += length;
        if (c < kTableEnd) {
            const Weights& w = table[c];
            key.append(reinterpret_cast<const char*>(w.primary.data()), w.count);
            any_mark = any_mark || w.marked;
        } else if (is_combining_accent(c)) {
            any_mark = true;
        } else {
            key += static_cast<char>(kOther);
            key += static_cast<char>((c >> 16) & 0xFF);
            key += static_cast<char>((c >> 8) & 0xFF);
            key += static_cast<char>(c & 0xFF);
        }
    }
    if (!any_mark)
        return key;

    key += static_cast<char>(kSeparator);
    for (std::size_t i = 0; i < name.size();) {
        std::size_t length = 1;
        const char32_t c = decode(name, i, length);
        i += length;
        const bool table_mark = c < kTableEnd && table[c].marked;
        if (!table_mark && !is_combining_accent(c)) {
            key += static_cast<char>(kUnmarked);
            continue;
        }
        const char32_t mark = table_mark ? table[c].lower : c;
        key += static_cast<char>(kMarked);
        key += static_cast<char>((mark >> 8) & 0xFF);
        key += static_cast<char>(mark & 0xFF);
    }
    return key;
}

}
