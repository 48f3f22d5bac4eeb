/*
 * Checks the texts of numbers: grouping cuts decimals that are not asked for, so 999.9 gives 999,
 * while `fixedText` rounds halves up.
 */
#include "shell/Formats.h"

#include <gtest/gtest.h>

namespace quorvo {
namespace {

TEST(Formats, NumbersAreGroupedFromTheRight) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"}, {999.9, "999"}, {1000, "1.000"}, {184220, "184.220"}, {-1234567, "-1.234.567"}, {kNaN, ""}};
    for (const auto& [number, text] : cases) EXPECT_EQ(numberDelimiter2(number, "."), text);
    // Two decimals give 12345.68, and groups of two then give 1,23,45.68.
    EXPECT_EQ(numberDelimiter2(12345.678, ",", 2, 2), "1,23,45.68");
}

TEST(Formats, HalvesRoundUpAndShortTextsStayShort) {
    EXPECT_EQ(fixedText(0.25, 1), "0.3");
    EXPECT_EQ(fixedText(7.25, 2), "7.25");
    EXPECT_EQ(fixedText(-0.0, 2), "0.00");
    EXPECT_EQ(shortestText(31.5), "31.5");
    EXPECT_EQ(shortestText(1000000), "1000000");
}

}  // namespace
}  // namespace quorvo
