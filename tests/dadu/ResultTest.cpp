/*
 * Takes finished games through publication and checks what the result screen shows, what is stored
 * and where each exit leads. A publication sends the upload, then opens the bonuses if the game
 * won some, and after them the verdict on the week's best score. Most tests play a game from the
 * set-up and steer the reply through the gateway, which can replace, alter, refuse or hold it. The
 * figures on the screen and those in the stored file are checked separately, because a reply can
 * still be stored when the screen has gone.
 */
#include "dadu/GameTest.h"

namespace quorvo {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Result : public GameTest {
protected:
    static constexpr const char* bonusPopUp = "Gioca_NuovaPartita_ConclusioneSettimanale_Bonus";
    static constexpr const char* verdictPopUp = "Gioca_NuovaPartita_ConclusioneSettimanale_RisultatoPopUp";

    Result() { launchToSetUp(); }

    // The answer stays in place for later uploads too: the new week's test plays two games on one
    // call.
    void serviceAnswers(const i_AggiornaClassificaSettimanale& result) {
        gateway.answer(upload, makeRef<r_AggiornaClassificaSettimanale>({{}, makeRef(result)}));
    }
    /// The game's points and bonus; the week's best, bonuses and ranking points.
    std::vector<std::string> figures() {
        return {text("punti_partita_txt"), text("bonus_partita_txt"), text("miglior_punteggio_txt"),
                text("totale_bonus_partite"), text("punti_classifica_txt")};
    }
};

TEST_F(Result, APublishedGameBringsItsBonusesAndThenTheVerdict) {
    playWholeGame(20);
    snapshot("result-unpublished");
    EXPECT_EQ(activeView(), resultScreen);
    EXPECT_EQ(driver().state().track, "SoundBase_StatisticheFinePartita");
    EXPECT_THAT(figures(), ElementsAre("", "", "0", "0", "0"));
    EXPECT_EQ(text("indovinate_txt"), "");
    // Before the publication the ranking and bonus buttons lead nowhere.
    tap("classifica_mc");
    tap("bonus_point_mc");
    EXPECT_EQ(activeView(), resultScreen);
    tap(std::string(resultScreen) + "/help_mc");
    EXPECT_THAT(texts("HelpPage/TextField"), testing::Contains(testing::StrEq("Fine della partita")));
    back();

    tap(publishButton);
    snapshot("result-bonuses");
    expectNoTextCut();
    EXPECT_THAT(texts(std::string(bonusPopUp) + "/titolo_txt"), ElementsAre("Percorso netto", "Fulmine", "Filotto"));
    EXPECT_EQ(text("bonus_punti_txt"), "+13000");
    // The pop-up covers the ranking button, so the driver cannot reach it.
    EXPECT_THROW(driver().tap("classifica_mc"), DriveError);
    // A tap on a bonus does not close the pop-up; the verdict waits until it is closed.
    tap("b0_mc");
    EXPECT_FALSE(shown(verdictPopUp));

    back();
    snapshot("result-record");
    EXPECT_FALSE(shown(bonusPopUp));
    EXPECT_TRUE(shown("complimenti_mc"));
    EXPECT_FALSE(shown("peccato_mc"));
    // A press in the corner, outside the pop-up, closes the verdict.
    driver().press({5, 5});
    driver().release({5, 5});
    snapshot("result-published");
    EXPECT_EQ(activeView(), resultScreen);
    expectNoTextCut();
    // The ranking points are the best score plus the week's bonuses: 176,000 + 13,000 = 189,000.
    EXPECT_THAT(figures(), ElementsAre("176.000", "13.000", "176.000", "13.000", "189.000"));
    EXPECT_EQ(stored()->partita_settimanale_miglior_punteggio, 176'000);
    EXPECT_EQ(stored()->partita_settimanale_totale_bonus_partite, 13'000);

    // The button of a published game sends nothing more.
    tap(publishButton);
    EXPECT_THAT(gateway.calls(upload), SizeIs(1));
    tap("bonus_point_mc");
    tap(std::string(bonusPopUp) + "/myBack_btn");
    EXPECT_EQ(activeView(), resultScreen);

    back();
    EXPECT_EQ(activeView(), setUpView);
    EXPECT_EQ(text("partiteGiocate_txt"), "1");
    playWholeGame(9);
    // A new game empties its own two figures and keeps the week's three.
    EXPECT_THAT(figures(), ElementsAre("", "", "176.000", "13.000", "189.000"));
    tap(publishButton);
    snapshot("result-not-beaten");
    // This game wins no bonus, so the verdict opens at once and the bonus button stays without
    // effect.
    EXPECT_TRUE(shown("peccato_mc"));
    back();
    tap("bonus_point_mc");
    EXPECT_EQ(activeView(), resultScreen);
}

TEST_F(Result, AFailedPublishStoresNothingAndCanBeTriedAgain) {
    live().partita_settimanale_miglior_punteggio = 500;
    playWholeGame(5);
    const std::string before = storedBytes();
    const std::vector<std::function<void()>> failures{
        [this] { gateway.drop(upload); }, [this] { gateway.fault(upload); },
        [this] { gateway.refuse<r_AggiornaClassificaSettimanale>(upload, "partita_non_valida"); },
        [this] { gateway.answer(upload, makeRef<r_AggiornaClassificaSettimanale>()); }};
    // After each kind of failure the button shows its third frame at full opacity, and the next
    // pass presses it again.
    for (const auto& fail : failures) {
        fail();
        tap(publishButton);
        EXPECT_EQ(frame(publishButton), 3);
        EXPECT_EQ(alpha(publishButton), 1);
    }
    snapshot("result-failed");
    EXPECT_TRUE(storedBytes() == before);
    EXPECT_THAT(figures(), ElementsAre("", "", "500", "0", "500"));

    // Equalling the best score is not beating it.
    serviceAnswers({.punteggio = 500, .agg_punteggio = 900, .version = 9, .totale_bonus_partite = 300});
    // With the reply held back the second press falls while the first upload is under way and must
    // not send another: four failures and one upload make five calls.
    gateway.hold(upload);
    tap(publishButton);
    tap(publishButton);
    snapshot("result-sending");
    EXPECT_EQ(frame(publishButton), 1);
    EXPECT_THAT(gateway.calls(upload), SizeIs(failures.size() + 1));
    gateway.release(upload);
    wait(100);
    EXPECT_EQ(frame(publishButton), 2);
    EXPECT_TRUE(shown("peccato_mc"));
    EXPECT_THAT(figures(), ElementsAre("500", "0", "600", "300", "900"));
    EXPECT_EQ(stored()->resync_version, 9);
    EXPECT_EQ(stored()->partita_settimanale_miglior_punteggio, 600);
}

TEST_F(Result, ANewWeeksFirstGameBeatsTheBestThatLastWeekLeftButATieDoesNot) {
    live().partita_settimanale_miglior_punteggio = 900'000;
    serviceAnswers({.punteggio = 5000, .agg_punteggio = 5000, .version = 3});
    // In the first pass the reply's best, 5000 - 0, is below the 900,000 kept so far, which can
    // only be last week's, so the game counts as a record. In the second pass 5000 meets 5000 and
    // the verdict is the other one.
    for (const char* verdict : {"complimenti_mc", "peccato_mc"}) {
        playWholeGame(1);
        tap(publishButton);
        snapshot(std::string("result-new-week-") + verdict);
        EXPECT_TRUE(shown(verdict));
        EXPECT_THAT(figures(), ElementsAre("5.000", "0", "5.000", "0", "5.000"));
        EXPECT_EQ(stored()->partita_settimanale_miglior_punteggio, 5000);
        // One back closes the verdict and the other leaves the result for the set-up, where
        // playWholeGame() has to start.
        back();
        back();
    }
}

TEST_F(Result, TheWidestFiguresAreWhole) {
    constexpr int widest = std::numeric_limits<int>::min();
    // The bonuses are negative so that the best score still fits an int: -2,147,483,648 +
    // 1,000,000,000 = -1,147,483,648.
    serviceAnswers({.punteggio = widest, .agg_punteggio = widest, .totale_bonus_partite = -1'000'000'000});
    playWholeGame(20);
    tap(publishButton);
    expectNoTextCut();
    driver().press({5, 5});
    driver().release({5, 5});
    snapshot("result-widest");
    EXPECT_THAT(figures(), ElementsAre("-2.147.483.648", "0", "-1.147.483.648", "-1.000.000.000", "-2.147.483.648"));
    expectNoTextCut();
    expectWhole("miglior_punteggio_txt", resultScreen, {"totale_bonus_partite"});
    expectWhole("totale_bonus_partite", resultScreen, {"punti_classifica_txt"});
    expectWhole("punti_classifica_txt", resultScreen);
}

TEST_F(Result, AReplyAfterTheExitIsStoredAndShowsNothing) {
    // While the screen slides away, and when it has gone.
    for (const int afterMs : {100, 2000}) {
        playWholeGame(0);
        // The delay doubles as the score, so each pass recognises its own reply in the stored
        // file.
        serviceAnswers({.punteggio = afterMs, .agg_punteggio = afterMs});
        gateway.hold(upload);
        tap(publishButton);
        tap("esci_mc", afterMs);
        gateway.release(upload);
        wait(50);
        EXPECT_FALSE(shown(verdictPopUp));
        EXPECT_EQ(stored()->partita_settimanale_miglior_punteggio, afterMs);
        wait(1000);
        EXPECT_EQ(activeView(), setUpView);
    }
}

TEST_F(Result, NothingOpensOverTheScreenWhileItSlidesAway) {
    playWholeGame(0);
    // With no wait after the exit, the next press falls while the screen is still sliding.
    tap("esci_mc", 0);
    tap(publishButton);
    EXPECT_THAT(gateway.calls(upload), testing::IsEmpty());

    playWholeGame(20);
    tap(publishButton);
    back();
    back();
    tap("esci_mc", 0);
    tap("bonus_point_mc", 0);
    ASSERT_FALSE(shown(bonusPopUp));
    tap("classifica_mc", 2000);
    EXPECT_EQ(actualView(), "Gioca");
    EXPECT_EQ(activeView(), setUpView);
}

TEST_F(Result, BonusesAfterTheFourthAreNeitherShownNorCounted) {
    gateway.alter<r_AggiornaClassificaSettimanale>(upload, [](auto& reply) {
        // Appending the list to itself turns three bonuses into six. The first four count: 13,000
        // for the three and 6000 for the first one again, 19,000 in all.
        auto& won = reply.result->myMobileBonusUser;
        won.append(won);
    });
    playWholeGame(20);
    tap(publishButton);
    snapshot("result-four-bonuses");
    expectNoTextCut();
    EXPECT_THAT(texts(std::string(bonusPopUp) + "/titolo_txt"), SizeIs(4));
    EXPECT_EQ(text("bonus_punti_txt"), "+19000");
}

TEST_F(Result, TheRankingReturnsToTheScreenThatOpenedIt) {
    const auto visitRanking = [this](const char* button) {
        tap(button, 2000);
        EXPECT_EQ(actualView(), "ClassificheMobileSettimanali");
        EXPECT_FALSE(shown("Gioca"));
        back();
        EXPECT_EQ(actualView(), "Gioca");
        EXPECT_FALSE(shown("ClassificheMobileSettimanali"));
    };
    visitRanking("myOnPosizione_mc");
    EXPECT_EQ(activeView(), setUpView);

    playWholeGame(7);
    tap(publishButton);
    back();
    const auto before = figures();
    visitRanking("classifica_mc");
    EXPECT_EQ(activeView(), resultScreen);
    EXPECT_EQ(figures(), before);
    // The second frame is that of a published game, so the visit to the ranking did not make the
    // button ready again.
    EXPECT_EQ(frame(publishButton), 2);

    // The visits leave the way back intact: result, set-up, menu.
    back();
    EXPECT_EQ(activeView(), setUpView);
    visitRanking("myOnPosizione_mc");
    back();
    EXPECT_EQ(activeView(), "Gioca");
}

TEST_F(Result, ALoginOpensOneFeedDialogForThePressThatStartedIt) {
    playWholeGame(9);
    live().myUser->nickname = "civetta";
    tap(publishButton);
    snapshot("result-one-bonus");
    EXPECT_EQ(text("bonus_punti_txt"), "+2000");
    back();
    back();
    tap("bonus_point_mc");
    tap("myCondividi");
    // Cancelling the login also drops the press that asked for it. Otherwise the later login would
    // open two dialogs, one for each press.
    tap("social_login/cancel");
    EXPECT_FALSE(shown("social_feed"));

    tap("myCondividi");
    typeInto("social_login/name", "Ada Neri");
    typeInto("social_login/mail", "ada@example.org");
    tap("social_login/ok");
    EXPECT_THAT(texts("social_feed/description"),
                ElementsAre("civetta ha appena conquistato un nuovo BONUS per la Sfida di questa Settimana"));
    tap("social_feed/ok");
    // Now that the player is logged in, the press opens the dialog directly, and again just one.
    tap("myCondividi");
    EXPECT_THAT(driver().all("social_feed"), SizeIs(1));
}

}  // namespace
}  // namespace quorvo
