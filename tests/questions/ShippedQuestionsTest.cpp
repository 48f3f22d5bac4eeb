#include <gmock/gmock.h>

#include <algorithm>

#include "questions/Catalogue.h"

namespace quorvo::questions {
namespace {

const std::filesystem::path bin = QUORVO_BIN_DIR;

long countAtLevel(const std::vector<Question>& questions, int level) {
    return std::count_if(questions.begin(), questions.end(), [&](const Question& each) { return each.level == level; });
}

// A game draws by level, and may draw from one market pack alone.
TEST(ShippedQuestions, EveryLevelIsStocked) {
    const auto catalogue = readCatalogue(bin / "questions");
    ASSERT_FALSE(catalogue.weekly.empty());
    ASSERT_FALSE(catalogue.market.empty());
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        EXPECT_GE(countAtLevel(catalogue.archive, level), 100);
        for (const auto& pack : catalogue.weekly) EXPECT_GE(countAtLevel(pack.questions, level), 1) << pack.id;
        for (const auto& pack : catalogue.market) EXPECT_GE(countAtLevel(pack.questions, level), 10) << pack.id;
    }
}

}  // namespace
}  // namespace quorvo::questions
