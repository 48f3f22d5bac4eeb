/*
 * Checks the question files in the build's output folder, not samples made for the test. The first
 * test counts the questions at each level, and the second compares the seed database with the
 * archive, entry by entry.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "api/Codec.h"
#include "platform/posix/PosixFiles.h"
#include "questions/Catalogue.h"
#include "store/QuorvoMobileDB.h"

namespace quorvo::questions {
namespace {

const std::filesystem::path bin = QUORVO_BIN_DIR;

// The count is signed, as count_if returns it, so it compares with a plain int without a mix of
// signs.
long countAtLevel(const std::vector<Question>& questions, int level) {
    return std::count_if(questions.begin(), questions.end(), [&](const Question& each) { return each.level == level; });
}

// A game draws by level, and may draw from one market pack alone.
TEST(ShippedQuestions, EveryLevelIsStocked) {
    // Empty lists of packs would let the loops below pass without checking anything, hence the two
    // assertions.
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

TEST(ShippedQuestions, TheSeedHoldsTheWholeArchiveAndNoPack) {
    const auto archive = readCatalogue(bin / "questions").archive;
    ASSERT_LE(archive.size(), 1000U) << "the app would drop the last questions";

    const auto bytes = PosixFiles().read(bin / "QuorvoDB_master.txt").value();
    const auto seed = decodeRecord<QuorvoMobileDB>(bytes, databaseTypes());
    // The sizes must agree before the loop, which uses one index for both lists. The loop also
    // pins the order, since entry i has to match entry i.
    ASSERT_EQ(seed->myDomande.size(), archive.size());
    for (std::size_t i = 0; i < archive.size(); ++i) {
        ASSERT_EQ(seed->myDomande[i]->Id, archive[i].id);
        ASSERT_EQ(firstText(seed->myDomande[i]->inc_DomandaTesto[0]->traduzioni), archive[i].text);
    }
}

}  // namespace
}  // namespace quorvo::questions
