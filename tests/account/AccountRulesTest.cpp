/*
 * Checks isValidEmail with fixed examples, against a regular expression on seeded random texts,
 * and on inputs of over a million characters.
 */
#include "account/AccountRules.h"

#include <gtest/gtest.h>

#include <regex>

namespace quorvo {
namespace {

TEST(EmailPattern, IsSearchedAnywhereAndKnowsNoCapitals) {
    for (const char* text : {"a@b.it", "Mario@b.it", "a@b.museum", "scrivi a a_@b-1.it!", "a@b.co.UK", "@@a@..it"}) {
        EXPECT_TRUE(isValidEmail(text)) << text;
    }
    for (const char* text : {"", "@b.it", "A@b.it", "a@B.it", "a@b.IT", "a@b.i", "a@.it", "a@b_c.it", "è@b.it"}) {
        EXPECT_FALSE(isValidEmail(text)) << text;
    }
}

TEST(EmailPattern, AgreesWithTheRegularExpression) {
    const std::regex pattern(R"(([a-z0-9._-]+?)@([a-z0-9.-]+)\.([a-z]{2,4}))");
    constexpr std::string_view alphabet = "aazz..@@1_-A ";
    SeededRandom random(1);
    int accepted = 0;
    for (int round = 0; round < 20'000; ++round) {
        std::string text;
        for (int left = round % 16; left > 0; --left) text += alphabet[randomPick(random, alphabet.size())];
        ASSERT_EQ(isValidEmail(text), std::regex_search(text, pattern)) << text;
        accepted += isValidEmail(text) ? 1 : 0;
    }
    // Without this floor the comparison could pass while both sides refused nearly every random
    // text.
    EXPECT_GT(accepted, 50);
}

TEST(EmailPattern, TakesAVeryLongText) {
    const std::string letters(1'000'000, 'a');
    EXPECT_FALSE(isValidEmail(letters + "@" + letters));
    EXPECT_TRUE(isValidEmail(letters + "@" + letters + ".it"));
}

}  // namespace
}  // namespace quorvo
