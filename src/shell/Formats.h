#pragma once

#include <string>
#include <string_view>

#include "api/Fields.h"

// How the screens write numbers and dates.

namespace quorvo {

/// The sign, then the whole part in groups of digits, then the fraction if decimals are asked for: "-1.234.567".
std::string numberDelimiter2(double num, std::string_view delimiter = ",", int numCharGroup = 3,
                             int decimalPrecision = 0);
/// The shortest decimal text that reads back as the number: "12", "31.5". Empty when it is no number.
std::string shortestText(double number);
/// With that many decimals after a point, halves going up: "7.25".
std::string fixedText(double number, int decimals);
/// With a "0" in front of a single digit.
std::string twoDigits(int number);

/// "5/6/2013", in local time; empty for an absent date.
std::string dayMonthYear(const Date& date);
/// "Gennaio" for 1.
std::string_view monthName(int month);

}  // namespace quorvo
