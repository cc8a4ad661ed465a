// What a roster line keeps of its record: every byte of every field, at
// every length a name or detail can have, and where one field ends and the
// next begins, make a line that shows another record; the league's own
// digest is the one may_be_of_league compares.

#include "roster/RosterLine.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>

namespace pk {
namespace {

using Numbers = std::array<std::int16_t, 13>;

struct Record {
    LineNames names { "Tellumvale League", "Hawks", "Al Abbott" };
    Numbers numbers { 312, 401, 355, 420, 61, 131, 24, 3, 17, 70, 88, 41, 9 };
    std::array<std::string, 3> details { "1432 Prospect Hill Road", "(503) 555-0142", "(503) 555-0187" };

    RosterLine line() const
    {
        return line_of(7, { { names.league, names.team, names.player }, { details[0], details[1], details[2] } }, numbers);
    }
};

// The six texts of a record, by their place.
std::string& text_of(Record& record, int place)
{
    std::string* const texts[] { &record.names.league, &record.names.team, &record.names.player,
        &record.details[0], &record.details[1], &record.details[2] };
    return *texts[place];
}

TEST(RosterLineTest, EveryByteOfEveryTextAtEveryLengthChangesWhatTheLineShows)
{
    for (int place = 0; place < 6; ++place) {
        for (std::size_t length = 0; length <= 40; ++length) {
            Record record;
            text_of(record, place) = std::string(length, 'k');
            const RosterLine line = record.line();
            for (std::size_t at = 0; at < length; ++at) {
                Record changed = record;
                text_of(changed, place)[at] = 'K';
                EXPECT_NE(changed.line().shown, line.shown) << "text " << place << ", length " << length << ", byte " << at;
            }
            // One byte more, even a zero byte.
            Record longer = record;
            text_of(longer, place).push_back('\0');
            EXPECT_NE(longer.line().shown, line.shown) << "text " << place << ", length " << length;
        }
    }
}

TEST(RosterLineTest, EveryNumberChangesWhatTheLineShows)
{
    const Record record;
    for (std::size_t i = 0; i < record.numbers.size(); ++i) {
        for (const std::int16_t value : { std::int16_t { 0 }, std::int16_t { 1 }, std::int16_t { -1 }, std::int16_t { 32767 } }) {
            Record changed = record;
            if (changed.numbers[i] == value)
                continue;
            changed.numbers[i] = value;
            EXPECT_NE(changed.line().shown, record.line().shown) << "number " << i << " as " << value;
        }
    }
}

TEST(RosterLineTest, WhereOneTextEndsAndTheNextBeginsChangesWhatTheLineShows)
{
    // The same bytes in a row, cut in other places.
    const std::string run = "HawksAl Abbott1432 Prospect Hill Road";
    std::set<std::uint64_t> seen;
    int cuts = 0;
    for (std::size_t first = 0; first <= run.size(); first += 3) {
        for (std::size_t second = first; second <= run.size(); second += 5) {
            Record record;
            record.names.team = run.substr(0, first);
            record.names.player = run.substr(first, second - first);
            record.details[0] = run.substr(second);
            seen.insert(record.line().shown);
            ++cuts;
        }
    }
    EXPECT_EQ(static_cast<int>(seen.size()), cuts);
}

TEST(RosterLineTest, LeagueAndNamesDigestsPickTheLinesOfALeagueAndAName)
{
    Record record;
    const RosterLine line = record.line();
    EXPECT_EQ(line.key, 7);
    EXPECT_TRUE(may_be_of_league(line, "Tellumvale League"));
    EXPECT_FALSE(may_be_of_league(line, "tellumvale League"));
    EXPECT_FALSE(may_be_of_league(line, "Tellumvale League "));
    EXPECT_FALSE(may_be_of_league(line, ""));

    // The names' digest follows the names alone.
    Record other_counts = record;
    other_counts.numbers[4] = 0;
    other_counts.details[1] = "";
    EXPECT_EQ(other_counts.line().names, line.names);
    EXPECT_EQ(other_counts.line().league, line.league);
    Record other_player = record;
    other_player.names.player = "Al Abbot";
    EXPECT_NE(other_player.line().names, line.names);
    EXPECT_EQ(other_player.line().league, line.league);
}

}
}
