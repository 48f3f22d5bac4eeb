/*
 * Writes numbers and dates as text, the same under any locale of the device. The number functions
 * share decimalText, which yields an empty text for infinities and NaN, and they differ in how
 * they prepare the number first.
 */
#include "shell/Formats.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace quorvo {

namespace {

template <typename... Precision>
std::string decimalText(double number, Precision... precision) {
    if (!std::isfinite(number)) return {};
    // The largest double has 309 digits before the point. A text that does not fit makes to_chars
    // fail, and the result is empty.
    std::array<char, 400> buffer{};
    const auto written = std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed, precision...);
    return written.ec == std::errc() ? std::string(buffer.data(), written.ptr) : std::string();
}

}  // namespace

std::string shortestText(double number) {
    // A negative zero compares equal to 0 and is replaced, so it never prints as "-0".
    return decimalText(number == 0 ? 0 : number);
}

// For example, 0.125 with two decimals would print as "0.12", but its neighbour just above gives
// "0.13"; -0.125 gives "-0.13".
std::string fixedText(double number, int decimals) {
    // Printing rounds an exact half to the even digit; the next number away from zero rounds as people expect.
    return decimalText(number == 0 ? 0 : std::nextafter(number, number * 2), decimals);
}

std::string numberDelimiter2(double num, std::string_view delimiter, int numCharGroup, int decimalPrecision) {
    if (!std::isfinite(num)) return {};
    const double magnitude = std::abs(num);
    std::string text =
        decimalPrecision > 0 ? fixedText(magnitude, decimalPrecision) : shortestText(std::trunc(magnitude));
    const auto digits = static_cast<int>(std::min(text.find('.'), text.size()));
    // Goes from right to left, so an insertion does not shift the places still to come: "1234567"
    // gets its delimiters at 4 and then at 1. A group size of 0 would never end the loop, hence
    // the test.
    for (int at = digits - numCharGroup; numCharGroup > 0 && at > 0; at -= numCharGroup) text.insert(at, delimiter);
    // The sign comes last, or it would count as a digit and -123456 would begin with "-,".
    return num < 0 ? "-" + text : text;
}

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

std::string dayMonthYear(const Date& date) {
    if (!date) return {};
    const LocalTime local = toLocalTime(date->instant());
    return std::to_string(local.day) + "/" + std::to_string(local.month) + "/" + std::to_string(local.year);
}

std::string_view monthName(int month) {
    static constexpr std::array<std::string_view, 12> names{"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                                            "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                                            "Settembre", "Ottobre",  "Novembre", "Dicembre"};
    // A month outside 1 to 12 throws std::out_of_range.
    return names.at(month - 1);
}

}  // namespace quorvo
