#include "platform/Letters.h"

#include <gtest/gtest.h>

namespace quorvo {
namespace {

TEST(Letters, AccentedLettersAreLettersToo) {
    EXPECT_EQ(lowerCase("CAFFÈ × FORLÌ €"), "caffè × forlì €");
    EXPECT_EQ(characterCount("però"), 4);
    EXPECT_EQ(codePoints("aè€🍺\u07FF\uFFFD\U0010FFFF"),
              (std::u32string{U'a', U'è', U'€', U'🍺', 0x7FF, 0xFFFD, 0x10FFFF}));
}

TEST(Letters, AnEditStopsAtTheLimitBetweenTwoCharacters) {
    struct Case {
        std::string_view before, after;
        std::size_t longest;
        std::string_view kept;
        std::size_t caret;
    };
    const Case cases[] = {
        // Typed at the end, one past the limit.
        {"abcd", "abcde", 4, "abcd", 4},
        // Within the limit nothing is taken away.
        {"abc", "abcd", 4, "abcd", 4},
        // Pasted in the middle: what stood after the caret stays, the paste gives way.
        {"ad", "aXYZd", 4, "aXYd", 3},
        // Pasted at the start of a text that had room for one.
        {"abc", "XYZabc", 4, "Xabc", 1},
        // Two-byte and four-byte characters are never cut.
        {"ab", "abèè", 3, "abè", 4},
        {"ab", "ab\U0001F37A\U0001F37A", 3, "ab\U0001F37A", 6},
        // © and é end in the same byte, which is no character of its own.
        {"a©", "aXé", 2, "aX", 2},
        // A selection replaced by a longer text.
        {"aXXd", "aYYYYd", 5, "aYYYd", 4},
        // No room at all.
        {"abcd", "abXcd", 4, "abcd", 2},
        // A repeated letter: whichever one was typed, the text is the same.
        {"aaaa", "aaaaa", 4, "aaaa", 4},
    };
    for (const Case& one : cases) {
        const Edit edit = keptWithin(one.before, one.after, one.longest);
        EXPECT_EQ(edit.text, one.kept) << one.after;
        EXPECT_EQ(edit.caret, one.caret) << one.after;
        EXPECT_LE(characterCount(edit.text), std::max(one.longest, characterCount(one.before))) << one.after;
    }
}

}  // namespace
}  // namespace quorvo
