#include "platform/Letters.h"

#include <gtest/gtest.h>

namespace quorvo {
namespace {

TEST(Letters, AccentedLettersAreLettersToo) {
    EXPECT_EQ(lowerCase("CAFFÈ × FORLÌ €"), "caffè × forlì €");
    EXPECT_EQ(characterCount("però"), 4);
}

}  // namespace
}  // namespace quorvo
