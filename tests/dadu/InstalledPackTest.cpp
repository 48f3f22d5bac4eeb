/*
 * Installs a pack from the market, plays twenty new questions from it and restarts the app, then
 * checks that the questions met in the game are the ones stored as no longer new.
 */
#include <set>

#include "dadu/GameTest.h"

namespace quorvo {
namespace {

using InstalledPack = GameTest;

TEST_F(InstalledPack, ItsNewQuestionsArePlayedAndStaySeenAfterARestart) {
    launchToHome();
    tap("configura_mc", 1500);
    tap("facebook_mc");
    typeInto("social_login/name", "Ada Neri");
    typeInto("social_login/mail", "ada@example.org");
    typeInto("social_login/town", "Verona");
    tap("social_login/ok", 4300);
    tap("myTornaIndietro_mc");
    tap("market_mc", 1500);
    tap("Gioca_QvMarket_Viewer_Item[0]");
    tap("installa_mc");
    back();
    back();

    tick(1);
    download();
    turnDial(20);
    std::set<std::string> played;
    for (int index = 0; index < 20; ++index) {
        index == 0 ? startGame() : nextQuestion();
        played.insert(text("testo_domanda_txt"));
        awaitAnswers();
        tap("UI_mc/A", 2000);
        awaitInterstitial();
    }
    // The set drops repeated texts, so 20 entries mean that no question came twice.
    EXPECT_EQ(played.size(), 20);

    launchToHome();
    EXPECT_TRUE(live().is_registrato);
    ASSERT_EQ(live().myPacchettiAcquistati.size(), 1);
    std::set<std::string> seen;
    for (const auto& question : live().myPacchettiAcquistati.front()->domande) {
        if (!question->isNew()) seen.insert(firstText(question->inc_DomandaTesto[0]->traduzioni));
    }
    // Equality works both ways: no played question was forgotten, and none was marked without
    // having been on the screen.
    EXPECT_EQ(seen, played);
}

}  // namespace
}  // namespace quorvo
