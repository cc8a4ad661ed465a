#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace db::detail {

// One column value as the engine stored it, with the engine's own readings
// of it as a number and as text. Reads convert it the way the program expects
// every field: numbers as 16-bit integers, everything as text.
struct Field {
    enum class Kind { Null, Integer, Real, Text };

    Kind kind { Kind::Null };
    // The value as a whole number: a fraction dropped, text its leading
    // digits, anything else 0.
    std::int64_t integer { 0 };
    double real { 0.0 };
    // The value as text: Real and Text only.
    std::string text {};

    static Field of_integer(std::int64_t v) { return { Kind::Integer, v, 0.0, {} }; }
    static Field of_text(std::string v);
};

// The 16-bit reading of a value: NULL and text that holds no number read 0, a
// fraction is dropped, anything outside -32768..32767 is held at the nearer end.
// integer_from_text reads the leading whole number of a text, as the engine does.
inline std::int16_t clamp_int16(std::int64_t v)
{
    if (v < INT16_MIN)
        return INT16_MIN;
    if (v > INT16_MAX)
        return INT16_MAX;
    return static_cast<std::int16_t>(v);
}
std::int16_t int16_from_real(double v);
std::int64_t integer_from_text(std::string_view v);
std::int16_t to_int16(const Field& f);

// The text reading of a value: NULL reads "", numbers their decimal form.
std::string text_from_real(double v);
std::string to_text(const Field& f);

// Whether a text holds a number, and which (used when a text is written into
// a numeric column).
bool parse_number(std::string_view v, double& out);

}
