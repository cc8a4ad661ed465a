// The texts the fills write: FormatRate, entry numbers, team abbreviations,
// upper-cased titles, and the team rates' exact whole thousandths.

#include "data/Texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace pk {
namespace {

TEST(FormatRate, ThousandthsWithThePointBeforeTheLastThreeDigits)
{
    struct Case {
        std::int16_t v;
        const char* text;
    };
    const Case cases[] {
        { 0, ".000" },
        { 5, ".005" },
        { 9, ".009" },
        { 10, ".010" },
        { 45, ".045" },
        { 99, ".099" },
        { 100, ".100" },
        { 333, ".333" },
        { 999, ".999" },
        { 1000, "1.000" },
        { 1500, "1.500" },
        { 3800, "3.800" },
        { 9999, "9.999" },
        // Every digit before the point stays.
        { 10000, "10.000" },
        { 12345, "12.345" },
        { std::numeric_limits<std::int16_t>::max(), "32.767" },
        // A broken file's negative rate keeps its sign.
        { -5, "-.005" },
        { -45, "-.045" },
        { -1500, "-1.500" },
        { std::numeric_limits<std::int16_t>::min(), "-32.768" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatRate(c.v), c.text) << c.v;
    EXPECT_EQ(format_thousandths(1234567), "1234.567");
}

TEST(FillTexts, EntryNumbersAndTeamAbbreviations)
{
    struct Number {
        int row;
        const char* text;
    };
    const Number numbers[] { { 1, "01" }, { 9, "09" }, { 10, "10" }, { 14, "14" }, { 100, "100" } };
    for (const Number& n : numbers)
        EXPECT_EQ(entry_number_text(n.row), n.text) << n.row;

    struct Team {
        const char* team;
        const char* abbreviation;
    };
    const Team teams[] {
        { "Hawks", "HAW" },
        { "Ox", "OX" },
        { "", "" },
        { "O'Neil Oaks", "O'N" },
        // Three characters, not three bytes, upper-cased after the cut.
        { "\u00e9toiles", "\u00c9TO" },            // 2-byte first
        { "Ke\u00e9ler", "KE\u00c9" },             // 2-byte third
        { "ab\u20acde", "AB\u20ac" },              // 3-byte third
        { "\u0436\u0443\u043a\u0438", "\u0416\u0423\u041a" }, // Cyrillic
        { "a\U0001D400bc", "A\U0001D400B" },       // 4-byte second
        { "\u00dfab", "\u00dfAB" },
        // A stray byte is one character of its own; a cut sequence too.
        { "\xFF" "abc", "\xFF" "AB" },
        { "ab\xC3", "AB\xC3" },
    };
    for (const Team& t : teams)
        EXPECT_EQ(team_abbreviation(t.team), t.abbreviation) << t.team;
}

// A name that starts with three ASCII characters is cut and upper-cased as
// any other: every ASCII byte, at each of the three places, and names shorter
// than three or going on past them in other scripts.
TEST(FillTexts, AsciiTeamAbbreviationAsAnyOther)
{
    for (int byte = 0; byte < 0x80; ++byte) {
        const char c = static_cast<char>(byte);
        const std::string names[] {
            std::string(1, c),
            std::string("q") + c,
            std::string(1, c) + "mz",
            std::string("Z") + c + "x tail",
            std::string("ab") + c + "\u00e9toile",
        };
        for (const std::string& name : names)
            EXPECT_EQ(team_abbreviation(name), upper_cased(name.substr(0, 3))) << "byte " << byte;
    }
}

// Titles and team columns upper-case every letter, not only a to z, the same
// whatever the host's locale, and keep the text valid UTF-8.
TEST(FillTexts, UpperCasingEveryLetter)
{
    struct Case {
        const char* text;
        const char* upper;
    };
    const Case cases[] {
        { "Tellumvale League - Hawks", "TELLUMVALE LEAGUE - HAWKS" },
        { "Mo's 2nd League", "MO'S 2ND LEAGUE" },
        { "", "" },
        { "Z\u00fcrich League", "Z\u00dcRICH LEAGUE" },
        { "Zo\u00eb", "ZO\u00cb" },
        { "\u00e0\u00e7\u00f1\u00f8\u00fe\u00ff", "\u00c0\u00c7\u00d1\u00d8\u00de\u0178" }, // \u00ff's capital lies outside Latin-1
        { "\u0142\u00f3d\u017a", "\u0141\u00d3D\u0179" },
        { "\u03b1\u03b2\u03c9\u03c2", "\u0391\u0392\u03a9\u03a3" }, // final sigma too
        { "\u0436\u0451", "\u0416\u0401" },
        { "\u0250", "\u2c6f" },                 // two bytes become three
        { "\u0131", "I" },                       // dotless i becomes one byte
        { "\U00010428", "\U00010400" },          // Deseret, four bytes
        // No single upper-case letter of its own: stays.
        { "Stra\u00dfe", "STRA\u00dfE" },
        // Upper case, digits, signs and CJK stay.
        { "\u00c9\u20ac\u6771\u4eac 9", "\u00c9\u20ac\u6771\u4eac 9" },
        // Bytes outside a well-formed character pass through as they stand.
        { "a\xFF" "b", "A\xFF" "B" },
        { "a\x80\xBF" "b", "A\x80\xBF" "B" },   // stray continuation bytes
        { "\xC3\xA9\xC3", "\xC3\x89\xC3" },     // a cut sequence at the end
        { "\xC3(", "\xC3(" },                     // a lead byte without its follower
        { "\xC0\xA1", "\xC0\xA1" },              // overlong '!'
        { "\xED\xA0\x80", "\xED\xA0\x80" },     // a surrogate
        { "\xF4\x90\x80\x80", "\xF4\x90\x80\x80" }, // beyond U+10FFFF
    };
    for (const Case& c : cases)
        EXPECT_EQ(upper_cased(c.text), c.upper) << c.text;
}

TEST(TeamRates, WholeThousandthsAreExactAndCut)
{
    struct Case {
        std::int64_t numerator;
        std::int64_t denominator;
        std::int64_t thousandths;
    };
    const Case cases[] {
        { 10, 105, 95 },   // 0.0952...
        { 3, 10, 300 },    // 0.3 exactly, where a binary quotient lies below
        { 201, 100, 2010 },
        { 2, 3, 666 },     // cut, not rounded
        { 3'000'000'000LL, 4'000'000'000LL, 750 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(whole_thousandths(c.numerator, c.denominator), c.thousandths) << c.numerator << "/" << c.denominator;
}

}
}
