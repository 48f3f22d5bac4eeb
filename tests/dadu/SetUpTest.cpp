/*
 * Drives a game's set-up screen by touch and checks how twenty questions are split between seen
 * and new ones. Packs are installed before the screen opens, because the figures depend on what
 * they hold. Later tests leave for the game, the rankings or the menu, then check the active view
 * and what was stored.
 */
#include "dadu/PlayTest.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {
namespace {

using testing::ElementsAre;

constexpr const char* getPosition = "getPosizioneInClassificaSettimanaleV2";

class SetUpScreen : public PlayTest {
protected:
    /// Seen, new, the answer's value, and the new questions left.
    std::vector<std::string> figures() {
        return {text("UI_mc/domande_proprio_archivio_txt"), text("UI_mc/domande_totali_txt"),
                text("valore_risposta_esatta_txt"), text("UI_mc/domande_inedite_txt")};
    }
};

// The two counts add up to 20, and each new question adds 1.5 points to a base of 80%, shown
// rounded: 7 new ones give 90.5, shown as 91%, and leave 60 - 7 = 53.
TEST_F(SetUpScreen, TheDialSplitsTheGameWhileItsHandleIsHeld) {
    launchToHome();
    installPack("p", 60);
    openSetUp({0, 1});
    EXPECT_EQ(driver().state().track, "SoundBase_ConfiguraPartita");
    EXPECT_THAT(figures(), ElementsAre("20", "0", "80%", "60"));
    snapshot("setup");

    // The handle rests at 0, so a press at 10 misses it and the drag changes nothing.
    driver().press(onRing(10));
    driver().move(onRing(12));
    driver().release(onRing(12));
    EXPECT_THAT(figures(), ElementsAre("20", "0", "80%", "60"));

    // The count snaps to 7 while the handle stays at 7.2, where it was let go.
    turnDial(7.2);
    driver().move(onRing(15));
    EXPECT_THAT(figures(), ElementsAre("13", "7", "91%", "53"));
    const Point handle = driver().get("selettore_domande_mc").area.centre();
    EXPECT_NEAR(handle.x, onRing(7.2).x, 1);
    EXPECT_NEAR(handle.y, onRing(7.2).y, 1);
    snapshot("setup-turned");

    // A finger that leaves the stage lets go of the handle.
    driver().press(handle);
    driver().move({-1, handle.y});
    driver().move(onRing(15));
    driver().release(onRing(15));
    EXPECT_EQ(text("UI_mc/domande_totali_txt"), "7");

    turnDial(23);
    EXPECT_THAT(figures(), ElementsAre("0", "20", "110%", "40"));
    snapshot("setup-all-new");
    tap("UI_mc/help_mc");
    EXPECT_EQ(text("HelpPage/titolo_txt"), "La sfida settimanale");
}

// The pack holds 9 new questions and 12 seen ones. Five new ones need 15 seen, which is too many;
// ten new ones exceed the 9, and the stock left then stays at 9 instead of going negative. Eight
// new and 12 seen just fit.
TEST_F(SetUpScreen, ASplitThatThePacksCannotSupplyIsRefused) {
    launchToHome();
    installPack("p", 9, 12);
    openSetUp({1});
    turnDial(5);
    EXPECT_THAT(figures(), ElementsAre("non ne hai", "5", "88%", "4"));
    turnDial(10);
    EXPECT_THAT(figures(), ElementsAre("10", "non ne hai", "95%", "9"));
    EXPECT_DOUBLE_EQ(alpha("myGiocaBottone_mc"), 0.3);
    snapshot("setup-refused");
    pressPlay();
    EXPECT_EQ(activeView(), setUpView);
    EXPECT_EQ(alert(), "");

    turnDial(8);
    pressPlay(100);
    back(600);
    EXPECT_EQ(activeView(), "Gioca_NuovaPartita");
}

TEST_F(SetUpScreen, QuestionsThatCannotBeDrawnEndInAnAlert) {
    launchToHome();
    const auto pack = installPack("p", 2, 20);
    // One question of each kind drops out of the draw, leaving 19 seen and 1 new. So 20 + 0 lacks
    // a seen one, 18 + 2 lacks a new one, and 19 + 1 just fits.
    pack->domande.front()->liv_diff = pack->domande.back()->liv_diff = 5;
    openSetUp({1});
    pressPlay();
    EXPECT_EQ(alert(), "Domande allenamento non trovate, prova a ridurre il numero di domande allenamento");
    back();
    turnDial(2);
    pressPlay();
    EXPECT_EQ(alert(), "Domande inedite non trovate, prova a ridurre il numero di domande inedite");
    back();
    turnDial(1);
    pressPlay();
    EXPECT_EQ(activeView(), "Gioca_NuovaPartita");
}

TEST_F(SetUpScreen, ShowsTheWeeksStandingAndStoresTheCategory) {
    launchToHome();
    const Instant now = driver().now();
    // Eight days is longer than a week, so the second game falls outside the current one on
    // whatever day the test runs.
    for (const Instant played : {now, Instant{now.ms - 8 * 86'400'000LL}}) {
        live().myPartiteSettimanali.push_back(makeRef<i_MobilePartiteSettimanali_Partita>({.data_partita = played}));
    }
    // The service knows of no game, and refuses a position; it still tells the week.
    openSetUp();
    EXPECT_EQ(text("posizioneInClassifica_txt"), "");
    EXPECT_EQ(text("partiteGiocate_txt"), "1");
    EXPECT_EQ(live().myCategoriaAttuale, -1);

    int category = 3;
    gateway.alter<r_ClassificaMobileSingle>(getPosition, [&](r_ClassificaMobileSingle& reply) {
        *reply.code = {};
        reply.result->posizione_in_classifica = 42;
        reply.result->classifica = {makeRef<i_ClassificaMobileSingle>({.categoria_attuale = 1.0 * category++})};
    });
    back();
    download();
    EXPECT_EQ(text("posizioneInClassifica_txt"), "42");
    EXPECT_EQ(stored()->myCategoriaAttuale, 3);
    snapshot("setup-ranked");

    back();
    // The reply is held until the screen has been left, and its category must still be stored.
    gateway.hold(getPosition);
    download();
    back();
    gateway.release(getPosition);
    wait(100);
    EXPECT_EQ(stored()->myCategoriaAttuale, 4);
}

TEST_F(SetUpScreen, WaitsUnchangedBehindTheRankings) {
    launchToHome();
    installPack("p", 60);
    openSetUp({0, 1});
    turnDial(4);
    tap("myOnPosizione_mc", 2000);
    EXPECT_EQ(activeView(), "ClassificheMobileSettimanali");
    EXPECT_FALSE(shown(setUpView));
    back();
    EXPECT_EQ(actualView(), "Gioca");
    EXPECT_EQ(activeView(), setUpView);
    EXPECT_THAT(figures(), ElementsAre("16", "4", "86%", "56"));
}

TEST_F(SetUpScreen, OpensNothingWhileItIsLeaving) {
    launchToHome();
    openSetUp();
    tap("myBack_btn", 0);
    for (const char* button : {"myGiocaBottone_mc", "myOnPosizione_mc", "myBonusPoint_mc"}) tap(button, 0);
    wait(2000);
    EXPECT_EQ(actualView(), "Gioca");
    EXPECT_EQ(activeView(), "Gioca");
    // A view that opened and closed again would not show in the final state, so the log is
    // searched too.
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("page view Gioca_NuovaPartita")));
    EXPECT_THAT(gateway.calls("getBonusPerUtenteConnesso"), testing::IsEmpty());
}

}  // namespace
}  // namespace quorvo
