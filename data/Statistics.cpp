/*
 * Formats statistic values as text and computes counter steps, leaving callers to store the
 * result.
 */
#include "data/Statistics.h"

#include "data/Texts.h"

namespace pk {

std::string statistic_text(StatisticKind kind, std::int16_t value)
{
    return kind == StatisticKind::Count ? std::to_string(value) : FormatRate(value);
}

std::optional<std::int16_t> stepped(int value, int step, StepDirection direction, StepFrom from)
{
    // Limits bound the starting value, not the result: with highest 998, 998 stepped up by 1 gives
    // 999.
    if (value < from.lowest || value > from.highest)
        return std::nullopt;
    return static_cast<std::int16_t>(direction == StepDirection::Up ? value + step : value - step);
}

}
