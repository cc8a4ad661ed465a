// The texts the fills write: FormatRate, entry numbers, team abbreviations,
// and the team rates' exact whole thousandths and SLG text.

#include "data/Fills.h"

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
        // Three characters of a name in UTF-8, not three bytes.
        { "\xC3\xA9lan", "\xC3\xA9LA" },
    };
    for (const Team& t : teams)
        EXPECT_EQ(team_abbreviation(t.team), t.abbreviation) << t.team;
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

TEST(TeamRates, SluggingTextAtOneOrMore)
{
    struct Case {
        std::int64_t total_bases;
        std::int64_t at_bats;
        const char* text;
    };
    const Case cases[] {
        { 5, 4, "1.25" },
        { 2469, 2000, "1.234" },
        { 30, 10, "3" },
        { 10, 10, "1" },
        { 10, 3, "3.333" },
        { 100, 8, "12.5" },
        { 100, 7, "14.28" },
        { 2000, 1999, "1.000" }, // 1.0005: cut after five characters
        { 2469, 2, "1234." },    // 1234.5: the point is the fifth character
        { 24691, 2, "12345" },
        // Below 1: FormatRate of the whole thousandths.
        { 6, 10, ".600" },
        { 5, 100, ".050" },
        { 0, 10, ".000" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(team_slg_text(c.total_bases, c.at_bats), c.text) << c.total_bases << "/" << c.at_bats;
}

}
}
