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

/// In UTF-8, À to Þ are C3 80 to C3 9E, with × among them; like A to Z they lie this far below their small letters.
constexpr int caseDistance = 32;

/// Moves the letters that lie `from` above the capitals to `to` above them.
std::string shiftLetters(std::string_view text, int from, int to) {
    std::string shifted(text);
    unsigned char before = 0;
    for (char& c : shifted) {
        const auto byte = static_cast<unsigned char>(c);
        const int capital = byte - from;
        const bool accented = before == 0xC3 && capital >= 0x80 && capital <= 0x9E && capital != 0x97;
        if (accented || (capital >= 'A' && capital <= 'Z')) c = static_cast<char>(capital + to);
        before = byte;
    }
    return shifted;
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
    const double magnitude = std::abs(num);
    std::string text =
        decimalPrecision > 0 ? fixedText(magnitude, decimalPrecision) : shortestText(std::trunc(magnitude));
    const auto digits = static_cast<int>(std::min(text.find('.'), text.size()));
    for (int at = digits - numCharGroup; numCharGroup > 0 && at > 0; at -= numCharGroup) text.insert(at, delimiter);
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
    return shiftLetters(text, 0, caseDistance);
}

std::string upperCase(std::string_view text) {
    return shiftLetters(text, caseDistance, 0);
}

std::size_t characterCount(std::string_view text) {
    return std::count_if(text.begin(), text.end(), [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace quorvo
