/*
 * Converts field values between text, reals and integers. A text counts as its leading whole
 * number, a real is cut toward zero, and 16-bit results stop at the nearer limit.
 */
#include "platform/db/detail/Field.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace db::detail {

std::int16_t int16_from_real(double v)
{
    // Tested first: NaN compares false with both limits and would reach the cast, which is
    // undefined for it.
    if (std::isnan(v))
        return 0;
    if (v <= std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    if (v >= std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::trunc(v));
}

bool parse_number(std::string_view v, double& out)
{
    std::string copy(v);
    const char* begin = copy.c_str();
    char* end = nullptr;
    out = std::strtod(begin, &end);
    // Nothing was read, as with "" or "abc". Trailing blanks and tabs are accepted, so "12 "
    // passes and "12a" does not; out is written even when the result is false.
    if (end == begin)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    return *end == '\0';
}

std::int64_t integer_from_text(std::string_view v)
{
    std::size_t i = 0;
    // The engine's white space: blank, tab, line feed, vertical tab, form
    // feed, carriage return.
    while (i < v.size() && (v[i] == ' ' || (v[i] >= '\t' && v[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < v.size() && (v[i] == '-' || v[i] == '+'))
        negative = v[i++] == '-';
    std::int64_t value = 0;
    // Stops at the first character that is not a digit: " -12.9" gives -12 and "abc" gives 0.
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) {
        if (value > std::numeric_limits<std::int64_t>::max() / 10 - 10)
            break;
        value = value * 10 + (v[i] - '0');
    }
    return negative ? -value : value;
}

Field Field::of_text(std::string v)
{
    std::int64_t number = integer_from_text(v);
    return { Kind::Text, number, 0.0, std::move(v) };
}

std::int16_t to_int16(const Field& f)
{
    switch (f.kind) {
    case Field::Kind::Null:
        return 0;
    case Field::Kind::Integer:
    case Field::Kind::Real:
    case Field::Kind::Text:
        // Reads the integer member even for a Real, so whoever builds such a Field must fill it
        // too.
        return clamp_int16(f.integer);
    }
    return 0;
}

std::string text_from_real(double v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

std::string to_text(const Field& f)
{
    switch (f.kind) {
    case Field::Kind::Null:
        return {};
    case Field::Kind::Integer:
        return std::to_string(f.integer);
    case Field::Kind::Real:
        // A text already held for the real wins over formatting it anew.
        return f.text.empty() ? text_from_real(f.real) : f.text;
    case Field::Kind::Text:
        return f.text;
    }
    return {};
}

}
