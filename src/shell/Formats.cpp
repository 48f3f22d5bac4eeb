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
    std::array<char, 400> buffer{};
    const auto written = std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed, precision...);
    return written.ec == std::errc() ? std::string(buffer.data(), written.ptr) : std::string();
}

}  // namespace

std::string shortestText(double number) {
    return decimalText(number == 0 ? 0 : number);
}

std::string fixedText(double number, int decimals) {
    // Printing rounds an exact half to the even digit; the next number away from zero rounds as people expect.
    return decimalText(number == 0 ? 0 : std::nextafter(number, number * 2), decimals);
}

std::string numberDelimiter2(double num, std::string_view delimiter, int numCharGroup, int decimalPrecision) {
    if (!std::isfinite(num)) return {};
    double whole = 0;
    const double fraction = std::modf(std::abs(num), &whole);
    std::string text = shortestText(whole);
    for (int at = static_cast<int>(text.size()) - numCharGroup; numCharGroup > 0 && at > 0; at -= numCharGroup) {
        text.insert(at, delimiter);
    }
    if (decimalPrecision > 0) text += fixedText(fraction, decimalPrecision).substr(1);
    return num < 0 ? "-" + text : text;
}

std::string dayMonthYear(const Date& date) {
    if (!date) return {};
    const LocalTime local = toLocalTime(*date);
    return std::to_string(local.day) + "/" + std::to_string(local.month) + "/" + std::to_string(local.year);
}

std::string_view monthName(int month) {
    static constexpr std::array<std::string_view, 12> names{"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                                            "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                                            "Settembre", "Ottobre",  "Novembre", "Dicembre"};
    return names.at(month - 1);
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    unsigned char before = 0;
    for (char& c : lower) {
        const auto byte = static_cast<unsigned char>(c);
        // In UTF-8, À to Þ are C3 80 to C3 9E, with × among them; like A to Z they lie 32 below their small letters.
        const bool accented = before == 0xC3 && byte >= 0x80 && byte <= 0x9E && byte != 0x97;
        if (accented || (byte >= 'A' && byte <= 'Z')) c = static_cast<char>(byte + 32);
        before = byte;
    }
    return lower;
}

std::size_t characterCount(std::string_view text) {
    return std::count_if(text.begin(), text.end(), [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace quorvo
