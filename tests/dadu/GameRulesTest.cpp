/*
 * Checks the rules of a running game that need no screen: the order and number of the answers, the
 * draw of the next question, the time limit, the choice of advert and the way times are written.
 * Rules that involve chance are run thousands of times from a fixed seed, and the set or the
 * frequency of the results is compared with what the rule allows.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "dadu/Questions.h"
#include "dadu/game/AdvertChoice.h"
#include "dadu/game/Answers.h"
#include "dadu/game/GameTime.h"
#include "dadu/game/QuestionDraw.h"
#include "store/QuorvoMobileDB.h"

namespace quorvo {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// The answers' texts, run together.
std::string arranged(Random& random, const i_Domanda& domanda) {
    std::string all;
    for (const auto& risposta : arrangeAnswers(random, domanda)) all += firstText(risposta->traduzioni);
    return all;
}

// Collects the distinct orders seen in 5000 rounds. The largest set expected below has 360, so
// each order has many chances to turn up. A plus before an answer marks it as right and is not
// part of its text.
std::set<std::string> everyArrangement(const std::vector<std::string>& answers, bool frullatore) {
    SeededRandom random(1);
    const auto domanda = makeQuestion("?", answers);
    domanda->frullatore = frullatore;
    std::set<std::string> seen;
    for (int round = 0; round < 5000; ++round) seen.insert(arranged(random, *domanda));
    return seen;
}

TEST(GameRules, AnswersKeepTheirOrderUnlessTheQuestionAsksForAShuffle) {
    EXPECT_THAT(everyArrangement({"a", "+b", "c"}, false), ElementsAre("abc"));
    EXPECT_THAT(everyArrangement({"a", "+b", "c"}, true), ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
    EXPECT_THAT(everyArrangement({"+a"}, true), ElementsAre("a"));
    EXPECT_THAT(everyArrangement({}, true), ElementsAre(""));
}

TEST(GameRules, OfMoreThanFiveAnswersTheFirstRightOneAndFourWrongOnesStay) {
    const auto ofSeven = everyArrangement({"a", "b", "c", "d", "e", "f", "+R"}, false);
    // The right answer comes first, followed by 4 of the 6 wrong ones in any order: 6 * 5 * 4 * 3
    // = 360. A list that is cut down gets mixed even when no shuffle is asked for.
    EXPECT_THAT(ofSeven, SizeIs(6 * 5 * 4 * 3));
    EXPECT_THAT(ofSeven, testing::Each(testing::MatchesRegex("R[a-f]{4}")));
    EXPECT_THAT(everyArrangement({"a", "b", "c", "d", "e", "+R"}, true), testing::Each(testing::HasSubstr("R")));
    // Of the four right answers R alone stays, and with just two wrong ones to add the list ends
    // at three.
    EXPECT_THAT(everyArrangement({"a", "+R", "+S", "+T", "+U", "b"}, false), ElementsAre("Rab", "Rba"));
    // With no right answer at all, five wrong ones are kept.
    EXPECT_THAT(everyArrangement({"a", "b", "c", "d", "e", "f"}, false), testing::Each(SizeIs(5)));
}

TEST(GameRules, EachIdIsDrawnOnce) {
    SeededRandom random(1);
    // Two of the three questions share an id, so the draw must give null after two.
    const RefList<i_Domanda> prepared{makeQuestion("a", {}), makeQuestion("b", {}), makeQuestion("a", {})};
    RefList<i_Domanda> drawn;
    while (const auto domanda = drawQuestion(random, prepared, drawn)) drawn.push_back(domanda);
    ASSERT_THAT(drawn, SizeIs(2));
    EXPECT_NE(drawn[0]->Id, drawn[1]->Id);
    EXPECT_EQ(drawQuestion(random, {}, {}), nullptr);
}

TEST(GameRules, ALimitThatCannotBePlayedBecomesTwelveSeconds) {
    // Besides zero, negative and undefined limits, those too tiny or too huge to be played are
    // replaced as well.
    for (const double limit : {kNaN, 0.0, -5.0, 1e-9, 1e300}) EXPECT_EQ(limitSeconds({.tempo_domanda = limit}), 12);
    EXPECT_EQ(limitSeconds({.tempo_domanda = 7.5}), 7.5);
}

TEST(GameRules, ASponsorsPicturesAreShownOnlyWhileASpotIsStored) {
    SeededRandom random(1);
    // The picture of a pack that is not a sponsor must never be chosen; its 9 would make a fifth
    // entry in the map.
    const PackHandle plain{makeRef<i_MobilePacchetto>({.ImageAdv1 = makeBlob({9})})};
    const PackHandle sponsor{makeRef<i_MobilePacchetto>(
        {.ImageAdv1 = makeBlob({1}), .ImageAdv2 = makeBlob({2}), .ImageAdv3 = makeBlob({3}), .is_sponsor = true})};
    QuorvoMobileDB db;
    EXPECT_EQ(chooseAdvert(random, db, {sponsor}), nullptr);

    db.myADV = {makeRef<i_ADVSpot>({.ImageRaw = makeBlob({0})})};
    std::map<int, int> shown;
    for (int round = 0; round < 8000; ++round) ++shown[chooseAdvert(random, db, {plain, sponsor})->front()];
    // The size is checked before the loop below, because reading a missing picture from the map
    // would add it.
    EXPECT_THAT(shown, SizeIs(4));
    // The stored spot takes half of the 8000 rounds. The sponsor's pictures share the other half
    // as 1 to 2 to 1.
    for (const auto& [picture, times] : std::map<int, int>{{0, 4000}, {1, 1000}, {2, 2000}, {3, 1000}}) {
        EXPECT_NEAR(shown[picture], times, 150) << picture;
    }
}

TEST(GameRules, TimesAreWrittenInMinutesAndSeconds) {
    struct Case {
        int ms;
        const char* running;
        const char* total;
    };
    // The running time is rounded to tenths and leaves its seconds unpadded, while the total drops
    // the fraction: 59,960 ms reads 01:0.0 in one and 00:59 in the other. Minutes go on past 99
    // instead of turning into hours.
    for (const Case& time :
         {Case{0, "00:0.0", "00:00"}, Case{59'940, "00:59.9", "00:59"}, Case{59'960, "01:0.0", "00:59"},
          Case{59'999, "01:0.0", "00:59"}, Case{60'000, "01:0.0", "01:00"}, Case{65'360, "01:5.4", "01:05"},
          Case{610'000, "10:10.0", "10:10"}, Case{754'000, "12:34.0", "12:34"}, Case{6'000'000, "100:0.0", "100:00"}}) {
        EXPECT_EQ(gameTimeText(time.ms), time.running);
        EXPECT_EQ(totalTimeText(time.ms), time.total);
    }
}

}  // namespace
}  // namespace quorvo
