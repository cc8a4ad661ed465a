#pragma once

// The thirteen statistics of the record, the one table every panel and fill
// reads them from: which statistics, in which order, which column and field,
// which kind, the step of its leaders minimum and the words the help lines
// give an order by it. Each panel keeps only its own places and widths,
// row for row with this table. Also the one step rule of the click counters
// and the minimums.

#include "data/modData.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pk {

// A rate is stored in thousandths and shown as FormatRate gives it (".300"),
// a count as its digits.
enum class StatisticKind {
    Rate,
    Count,
};

struct Statistic {
    // The field's ordinal in the record, which is also the grid column where
    // the roster and the leaders grids show it.
    int field;
    // The header's text; the panels name the statistic's labels after it
    // (lblAVG, its total lblTAVG, its value or counter lblUAVG).
    std::string_view header;
    StatisticKind kind;
    // The program-wide leaders minimum of the statistic.
    std::int16_t* minimum;
    // How far a click moves the minimum (a count's Shift moves it by ten),
    // and the highest value it may take.
    int minimum_step;
    int minimum_highest;
    // How the roster's help line names an order by it ("Ordered by " ...
    // ", best to worst..."), and the leaders help line's whole sentence.
    std::string_view roster_order;
    std::string_view leaders_order;

    // The column's name: what an order by it and its leaders filter name.
    constexpr std::string_view column() const { return kFieldNames.at(static_cast<std::size_t>(field)); }
};

inline constexpr std::array<Statistic, 13> kStatistics { {
    { field::AVG, "AVG", StatisticKind::Rate, &gMinAVG, 100, 900, "Batting Avergage", "Ordered by Batting Average..." },
    { field::SLG, "SLG", StatisticKind::Rate, &gMinSLG, 200, 3800, "Slugging Percentage", "Ordered by Slugging Percentage..." },
    { field::OBP, "OBP", StatisticKind::Rate, &gMinOBP, 100, 900, "On Base Percentage", "Ordered by On Base Percentage..." },
    { field::AB, "AB", StatisticKind::Count, &gMinAB, 1, 999, "At Bats", "Ordered by At Bats..." },
    { field::RUNS, "R", StatisticKind::Count, &gMinR, 1, 999, "Runs", "Ordered by Runs..." },
    { field::HITS, "H", StatisticKind::Count, &gMinH, 1, 999, "Hits", "Ordered by Hits..." },
    { field::DOUBLE, "2B", StatisticKind::Count, &gMin2B, 1, 999, "Doubles", "Ordered by Doubles..." },
    { field::TRIPLE, "3B", StatisticKind::Count, &gMin3B, 1, 999, "Triples", "Ordered by Triple's..." },
    { field::HOMERUN, "HR", StatisticKind::Count, &gMinHR, 1, 999, "Home Runs", "Ordered by Home Runs..." },
    { field::RBI, "RBI", StatisticKind::Count, &gMinRBI, 1, 999, "Runs Batted In", "Ordered by Runs Batted In..." },
    { field::SO, "SO", StatisticKind::Count, &gMinSO, 1, 999, "Strike Outs", "Ordered by Stike Outs..." },
    { field::BB, "BB", StatisticKind::Count, &gMinBB, 1, 999, "Base On Balls", "Ordered by Base on Balls..." },
    { field::SB, "SB", StatisticKind::Count, &gMinSB, 1, 999, "Stolen Bases", "Ordered by Stolen Bases..." },
} };

// Row i is the field AVG + i: the panels keep their places and the fills
// write their grid columns in that order.
static_assert(
    [] {
        for (std::size_t i = 0; i < kStatistics.size(); ++i) {
            if (kStatistics[i].field != field::AVG + static_cast<int>(i))
                return false;
        }
        return true;
    }(),
    "kStatistics must run AVG to SB in the record's order");

// The rows of kStatistics from AB on: the ten counts, in the record's order.
inline constexpr std::size_t kFirstCountStatistic = 3;
inline constexpr std::size_t kCountStatistics = kStatistics.size() - kFirstCountStatistic;

// The column names of kStatistics, in its order: the only columns a list is
// ordered or filtered by.
inline constexpr std::array<std::string_view, kStatistics.size()> kStatisticColumns = [] {
    std::array<std::string_view, kStatistics.size()> columns {};
    for (std::size_t i = 0; i < kStatistics.size(); ++i)
        columns[i] = kStatistics[i].column();
    return columns;
}();

// How a statistic's value is shown: a rate as a stored rate (".000",
// "1.200"), a count as its digits.
std::string statistic_text(StatisticKind kind, std::int16_t value);

// ---- The step rule ---------------------------------------------------------

enum class StepDirection {
    Up,
    Down,
};

// The values a step may be taken from, both ends included.
struct StepFrom {
    int lowest;
    int highest;
};

// One click's step of a counter or a minimum: `value` moved by `step` in
// `direction`, or nothing when the value lies outside `from`, which refuses
// the step. Each panel gives its own limits; so a count that a plain step
// takes up from 998 to 999 refuses a step of ten from 989 on.
std::optional<std::int16_t> stepped(int value, int step, StepDirection direction, StepFrom from);

}
