/*
 * Plays weekly games frame by frame and compares the screen, the sounds, the stored file and the
 * upload with what was tapped and when. A question passes from a reading pause to the countdown,
 * then to the reveal of the answer and to an interstitial with a note or an advert, from which the
 * player goes on or leaves. The steps inherited from the fixture wait for these states in that
 * order, so each must start where the one before it ended. Tests that need known texts or limits
 * overwrite the questions before the draw. Time is the driver's own, which is why the checks can
 * be exact to the millisecond.
 */
#include <set>

#include "dadu/GameTest.h"
#include "dadu/Questions.h"
#include "dadu/game/GameTime.h"
#include "platform/Audio.h"
#include "platform/Letters.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class RunningGame : public GameTest {
protected:
    RunningGame() { launchToSetUp(); }

    long timesPlayed(const std::string& sound) {
        return std::count(driver().sounds().begin(), driver().sounds().end(), sound);
    }
    /// The questions that the file counts as played: the play menu gives every one its first view.
    long storedAsPlayed() {
        const auto questions = questionsOf(*stored());
        return std::count_if(questions.begin(), questions.end(), [](const auto& each) { return each->views() > 1; });
    }
};

TEST_F(RunningGame, TheUploadHoldsExactlyTheTimesAndKindsPlayed) {
    struct Played {
        std::string id;
        std::string text;
        int kind;
        int ms;
    };
    std::vector<Played> played;
    std::set<std::string> ids;
    int totalMs = 0;
    startGame();
    // The first question can be read 300 ms after the moment that the game records as its start.
    const Instant started{driver().now().ms - 300};
    for (int index = 0; index < 20; ++index) {
        if (index > 0) nextQuestion();
        EXPECT_EQ(text("quesito_txt"), std::to_string(index + 1) + "/20");
        const auto question = questionOnScreen();
        awaitAnswers();
        // The turn starts out as a time-out: no text, kind -1 and the whole limit as its time. An
        // answer replaces it below.
        Played turn{*question->Id, "", -1, static_cast<int>(question->tempo_domanda * 1000)};
        // Questions 3, 10 and 17 get no answer, and 1, 6, 11 and 16 a wrong one. That leaves 13
        // right, 4 wrong and 3 without an answer, the counts checked at the end.
        if (index % 7 != 3) {
            const bool right = index % 5 != 1;
            const std::string letter = letterOf(right);
            turn = {turn.id, text("UI_mc/" + letter + "/myRisposta_txt"), right ? 0 : 1, 250 + 150 * index};
            wait(turn.ms);
            expectNoTextCut();
            // Odd turns press the lettered button and even ones the answer itself, so both
            // controls are covered.
            tap(index % 2 ? letter + "_mc" : "UI_mc/" + letter);
        }
        awaitInterstitial();
        EXPECT_EQ(shown("approfondimento_txt") ? text("approfondimento_txt") : "", firstText(question->note_a_video));
        // An interstitial shows either a note or an advert, never both or neither.
        EXPECT_NE(shown("approfondimento_txt"), shown("Gioca_NuovaPartita_ADV/image_mc"));
        snapshot(shown("approfondimento_txt") ? "game-note" : "game-advert");
        played.push_back(turn);
        ids.insert(turn.id);
        totalMs += turn.ms;
    }
    EXPECT_THAT(ids, SizeIs(20));
    EXPECT_THAT(stored()->myPartiteSettimanali, IsEmpty());
    EXPECT_TRUE(shown("banner"));

    // Closing the last interstitial ends the game and stores it; the upload waits for the publish
    // button.
    tap("chiudi_adv_mc");
    EXPECT_FALSE(shown("banner"));
    EXPECT_THAT(stored()->myPartiteSettimanali, SizeIs(1));
    EXPECT_EQ(text("tempo_totale_txt"), totalTimeText(totalMs));
    EXPECT_THAT(gateway.calls(upload), IsEmpty());

    tap(publishButton);
    // This percentage comes from the dial and not from the answers, as 13 right out of 20 would be
    // 65.
    EXPECT_EQ(gateway.calls(upload).at(0).argument<int>(0), 80);
    const auto game = uploadedGame();
    EXPECT_EQ(game->percentuale_risposte_esatte, 80);
    EXPECT_NEAR(game->data_partita->ms - started.ms, 0, 1);
    ASSERT_THAT(game->risposte, SizeIs(20));
    for (std::size_t index = 0; index < played.size(); ++index) {
        const auto& sent = *game->risposte[index];
        const Played& turn = played[index];
        EXPECT_EQ(std::tuple(sent.DomandaId, sent.risposta_testuale, sent.tipologia_risposta, sent.tempo_risposta),
                  std::tuple(Text(turn.id), Text(turn.text), turn.kind, turn.ms));
        EXPECT_EQ(sent.PacchettoId, "000000000000000000000000");
        EXPECT_GT(sent.data_risposta, index == 0 ? game->data_partita : game->risposte[index - 1]->data_risposta);
    }
    EXPECT_EQ(text("indovinate_txt"), "13");
    EXPECT_EQ(text("errate_txt"), "4");
    EXPECT_EQ(text("astenute_txt"), "3");
}

TEST_F(RunningGame, AQuestionRunsFromItsReadingPauseToItsReveal) {
    const auto model =
        makeQuestion("Quale fiume attraversa la città di Verona?", {"Po", "+Adige", "Brenta", "Piave", "Mincio"});
    makeEveryQuestionLike(*model);
    // The game starts 600 ms after the press, so the picture is taken 300 ms into its opening.
    pressPlay(900);
    snapshot("game-opening");
    EXPECT_TRUE(shown("myInizializzazionePartitaInCorso_mc"));
    wait(1100);
    snapshot("game-reading");
    EXPECT_EQ(driver().state().track, std::nullopt);
    EXPECT_EQ(text("tempo_txt"), "10s");
    EXPECT_THAT(texts("myRisposta_txt"), testing::Each(""));
    // During the reading pause neither the answers, the lettered buttons nor the back key may have
    // an effect.
    tap("UI_mc/B", 0);
    tap("B_mc", 0);
    back(0);

    awaitAnswers();
    EXPECT_THAT(texts("myRisposta_txt"), ElementsAre("Po", "Adige", "Brenta", "Piave", "Mincio"));
    EXPECT_EQ(timesPlayed("Sound_ContoAllaRovescia"), 1);
    wait(3250);
    snapshot("game-question");
    tap("C_mc", 0);
    // The first choice stands. This second tap must not change it, and for the moment the other
    // answers only fade, with no mark yet.
    tap("UI_mc/B", 500);
    snapshot("game-chosen");
    EXPECT_FALSE(shown("vf_mc"));
    EXPECT_EQ(alpha("UI_mc/B"), 0.3);

    wait(400);
    snapshot("game-wrong");
    // After 3.25 s of 10 the countdown is at 6.75 and its drawing at frame 800 * 3.25 / 10 = 260.
    EXPECT_EQ(text("countdown_txt"), "6.75");
    EXPECT_EQ(text("tempo_partita_txt"), "00:3.3");
    EXPECT_EQ(frame("countdown_grafico_mc"), 260);
    EXPECT_THAT(driver().all("vf_mc"), SizeIs(2));
    EXPECT_EQ(frame("UI_mc/B/vf_mc"), 1);
    EXPECT_EQ(frame("UI_mc/C/vf_mc"), 2);
    EXPECT_THAT((std::vector{alpha("UI_mc/A"), alpha("UI_mc/B"), alpha("UI_mc/C")}), ElementsAre(0.3, 1, 1));
    EXPECT_EQ(timesPlayed("Sound_RispostaErrata"), 1);
    EXPECT_EQ(timesPlayed("Sound_RispostaCorretta"), 0);
    // The drawn questions share the model's texts and answers, so the counts can be read from the
    // model.
    EXPECT_EQ(model->inc_DomandaRisposte[2]->numero_selezioni, 1);
    EXPECT_EQ(model->inc_DomandaRisposte[1]->numero_selezioni, 0);
    EXPECT_EQ(model->inc_DomandaTesto[0]->numero_visualizzazioni, 1);

    awaitInterstitial();
    back();
    EXPECT_EQ(activeView(), "Gioca_NuovaPartita");
    nextQuestion();
    awaitAnswers();
    wait(1000);
    tap("UI_mc/B");
    snapshot("game-right");
    // The game's time adds up over the questions: 3.25 s + 1 s = 4.25 s, shown as 4.3.
    EXPECT_EQ(text("tempo_partita_txt"), "00:4.3");
    EXPECT_THAT(driver().all("vf_mc"), SizeIs(1));
    EXPECT_EQ(timesPlayed("Sound_RispostaCorretta"), 1);
    EXPECT_EQ(timesPlayed("Sound_RispostaErrata"), 1);
}

TEST_F(RunningGame, ATimeOutRevealsNothingAndTakesNoLateAnswer) {
    makeEveryQuestionLike(*makeQuestion("Quanti sono i colli di Roma?", {"Cinque", "+Sette", "Nove"}));
    live().is_audio_play = false;
    startGame();
    awaitAnswers();
    EXPECT_THAT(texts("myRisposta_txt"), ElementsAre("Cinque", "Sette", "Nove"));
    // There are only three answers, so the fourth button does nothing and the countdown runs on.
    // The two waits, 8200 and 1800 ms, reach the limit exactly, and the tap after them is late.
    tap("D_mc", 8200);
    snapshot("game-last-seconds");
    wait(1800);
    tap("UI_mc/B");
    snapshot("game-time-out");
    EXPECT_EQ(text("countdown_txt"), "0.00");
    EXPECT_EQ(text("tempo_partita_txt"), "00:10.0");
    EXPECT_EQ(frame("countdown_grafico_mc"), 800);
    EXPECT_FALSE(shown("vf_mc"));
    EXPECT_EQ(alpha("UI_mc/A"), 1);
    EXPECT_EQ(timesPlayed("Sound_ContoAllaRovescia"), 0);

    awaitInterstitial();
    // Leaving from an interstitial sends the unfinished game at once, without the result screen.
    tap("chiudi_partita_mc");
    EXPECT_EQ(uploadedGame()->calcolaAstenute(), 1);

    // A time just short of a minute is rounded before it is split into minutes and seconds.
    const auto nearlyAMinute = makeQuestion("Quanti secondi ha un minuto?", {"+Sessanta", "Cento"});
    // Rounded to tenths, 59.96 gives 60.0, hence 01:0.0; split first, it would read 00:60.0.
    nearlyAMinute->tempo_domanda = 59.96;
    makeEveryQuestionLike(*nearlyAMinute);
    wait(1000);
    ASSERT_EQ(activeView(), setUpView);
    startGame();
    awaitAnswers();
    wait(60'500);
    snapshot("game-time-out-minute");
    EXPECT_EQ(text("tempo_partita_txt"), "01:0.0");
    expectNoTextCut();
}

TEST_F(RunningGame, TheCountdownSoundEndsASecondAfterTheLimitOrFadesAtTheAnswer) {
    const std::string countdown = "Sound_ContoAllaRovescia";
    const double length = device().audio.lengthMs(countdown);
    // When the sound is not playing, the position and volume of -1 make the checks fail instead of
    // reading an empty value.
    const auto heard = [&] { return driver().sounding(countdown).value_or(Driver::Sounding{-1, -1}); };
    const auto model = makeQuestion("?", {"+Sì", "No"});
    makeEveryQuestionLike(*model);
    startGame();
    awaitAnswers();
    // The sound starts 11 s before its end, the limit of 10 s plus one, and so outlasts the limit
    // by a second.
    EXPECT_NEAR(heard().positionMs, length - 11'000, 1);
    wait(10'900);
    EXPECT_EQ(heard().volume, 1) << "a time-out lets it ring on";
    awaitInterstitial();

    nextQuestion();
    awaitAnswers();
    tap("UI_mc/A", 250);
    // The fade takes half a second: half the volume is left after 250 ms and nothing after 500.
    EXPECT_NEAR(heard().volume, 0.5, 0.05);
    wait(250);
    EXPECT_FALSE(driver().sounding(countdown));
    awaitInterstitial();

    // With a limit longer than itself it comes in late, and not at all after an early answer.
    model->tempo_domanda = length / 1000;
    makeEveryQuestionLike(*model);
    nextQuestion();
    awaitAnswers();
    wait(1500);
    EXPECT_NEAR(heard().positionMs, 500, 20);
    tap("UI_mc/A");
    awaitInterstitial();
    nextQuestion();
    answer(true, 500);
    EXPECT_EQ(timesPlayed(countdown), 3);
}

TEST_F(RunningGame, FramesThatNeverCameDoNotStretchTheLimit) {
    makeEveryQuestionLike(*makeQuestion("?", {"+Sì", "No"}));
    startGame();
    awaitAnswers();
    driver().freeze(4000);
    wait(50);
    // The frozen time counts as well: 10 - 4 - 0.05 = 5.95.
    EXPECT_EQ(text("countdown_txt"), "5.95");
    driver().freeze(60'000);
    tap("UI_mc/A");
    awaitInterstitial();
    tap("chiudi_partita_mc");
    // The tap comes after more than a minute, yet the record holds the limit and not the time that
    // passed.
    EXPECT_EQ(uploadedGame()->risposte[0]->tempo_risposta, 10'000);
}

TEST_F(RunningGame, AQuestionWithNothingInItTimesOutAndABrokenAdvertLeavesNoHole) {
    // An empty question gets a limit of 12 s, which is also the time recorded for it below.
    makeEveryQuestionLike({});
    live().myADV = {makeRef<i_ADVSpot>({.ImageRaw = makeBlob({1, 2, 3})})};
    startGame();
    EXPECT_EQ(text("tempo_txt"), "12s");
    wait(2000);
    EXPECT_FALSE(shown("myRisposta_txt"));
    awaitInterstitial();
    snapshot("game-pause");
    EXPECT_EQ(frame("Gioca_NuovaPartita_ADV"), 2);

    // An answer of no kind is wrong on the screen, and must be so in the record.
    const auto kindless = makeQuestion("?", {"Forse"});
    kindless->inc_DomandaRisposte[0]->tipologia_risposta = kNaN;
    kindless->inc_DomandaTesto = {};
    makeEveryQuestionLike(*kindless);
    nextQuestion();
    awaitAnswers();
    tap("UI_mc/A");
    EXPECT_EQ(frame("vf_mc"), 2);
    awaitInterstitial();
    tap("chiudi_partita_mc");
    EXPECT_EQ(uploadedGame()->risposte[0]->tempo_risposta, 12'000);
    EXPECT_EQ(uploadedGame()->calcolaErrate(), 1);
}

TEST_F(RunningGame, TheLongestTextsFitAndTheBannerCoversNoControl) {
    const std::string answer = "Massimiliano Wolfgang Emanuele d'Asburgo";
    const auto model = makeQuestion(
        "Come si chiamava l'ammiraglio che, ammainando la bandiera a Montevideo, commemorò Guglielmo Marconi "
        "mandando un messaggio ai mozzi ammalati?",
        {answer, answer, "+" + answer, answer, "WOLFGANG AMADEUS MOZART E MARIA MAGDALEN"});
    model->note_a_video = localised(firstText(model->inc_DomandaTesto[0]->traduzioni) + " Nemmeno un mormorio");
    model->tempo_domanda = 20;
    // These two checks guard the test's own texts: a shorter one would no longer prove that the
    // longest fits. Characters are counted, as accented letters take more than one byte.
    ASSERT_EQ(characterCount(answer), 40U);
    ASSERT_EQ(characterCount(firstText(model->note_a_video)), 140U + 20U);
    makeEveryQuestionLike(*model);
    const auto expectAboveTheBanner = [this](const char* control) {
        const Rect area = driver().get(control).area;
        EXPECT_LE(area.y + area.height, driver().get("banner").area.y) << control;
    };

    startGame();
    awaitAnswers();
    tap("UI_mc/E");
    snapshot("game-longest");
    expectNoTextCut();
    expectAboveTheBanner("UI_mc/E");
    expectAboveTheBanner("E_mc");
    awaitInterstitial();
    snapshot("game-longest-note");
    expectNoTextCut();
    expectAboveTheBanner("chiudi_adv_mc");
}

TEST_F(RunningGame, AnAbandonedGameIsSentOnceAndNotStored) {
    gateway.alter<r_AggiornaClassificaSettimanale>(upload, [](auto& reply) { reply.result->version = 77; });
    gateway.hold(upload);
    startGame();
    answer(true);
    nextQuestion();
    answer(false);
    // Three presses follow one another during the exit, and just the first counts: one upload, and
    // no next question.
    tap("chiudi_partita_mc", 0);
    tap("chiudi_adv_mc", 0);
    tap("chiudi_partita_mc", 2000);

    EXPECT_EQ(activeView(), setUpView);
    EXPECT_FALSE(shown("Gioca_NuovaPartita"));
    EXPECT_FALSE(shown("banner"));
    ASSERT_THAT(gateway.calls(upload), SizeIs(1));
    // A percentage of -1 marks a game that was abandoned.
    EXPECT_EQ(gateway.calls(upload)[0].argument<int>(0), -1);
    EXPECT_EQ(uploadedGame()->percentuale_risposte_esatte, -1);
    EXPECT_THAT(uploadedGame()->risposte, SizeIs(2));

    gateway.release(upload);
    wait(100);
    EXPECT_EQ(stored()->resync_version, 77);
    EXPECT_THAT(stored()->myPartiteSettimanali, IsEmpty());
    // The game itself is not stored, but its two questions still count as played.
    EXPECT_EQ(storedAsPlayed(), 2);

    startGame();
    EXPECT_EQ(text("quesito_txt"), "1/20");
    EXPECT_EQ(text("tempo_partita_txt"), "00:0.0");
}

TEST_F(RunningGame, TheKKeyGoesHomeAndTheGameIsNeitherSentNorStored) {
    startGame();
    answer(true);
    // The key also overrules a button that is still flashing.
    tap("chiudi_partita_mc", 0);
    // The exit button was pressed just before, but the key wins: the game ends on the home screen
    // and its upload never leaves.
    tap("Gioca_NuovaPartita_ADV/BackKeyboard", 0);
    EXPECT_FALSE(shown("banner"));
    wait(2000);
    EXPECT_EQ(actualView(), "DashBoard");
    EXPECT_THAT(gateway.calls(upload), IsEmpty());
    EXPECT_THAT(stored()->myPartiteSettimanali, IsEmpty());
    EXPECT_EQ(storedAsPlayed(), 1);
}

TEST_F(RunningGame, AfterAKillTheAnsweredQuestionsAreStillSeen) {
    launchToHome();
    installPack("nuovo", 40);
    openSetUp({1});
    turnDial(20);
    startGame();
    answer(true);
    nextQuestion();
    awaitAnswers();
    // Killed while the second question slides out.
    tap("UI_mc/A", 1850);
    launchToHome();
    // Both answered questions are already in the file, 40 - 2 = 38, although the second had not
    // yet left the screen.
    EXPECT_EQ(live().myPacchettiAcquistati[0]->calcolaDomandeInedite(), 38);
    EXPECT_THAT(live().myPartiteSettimanali, IsEmpty());
}

TEST_F(RunningGame, TheDialsPercentageAndThePacksIdTravelWithTheGame) {
    launchToHome();
    installPack("nuovo", 20);
    openSetUp({1});
    turnDial(20);
    playWholeGame(1);
    tap(publishButton);
    // With the dial at twenty new questions the percentage is 110, even though just one answer is
    // right.
    EXPECT_EQ(gateway.calls(upload).at(0).argument<int>(0), 110);
    EXPECT_EQ(uploadedGame()->percentuale_risposte_esatte, 110);
    EXPECT_EQ(uploadedGame()->risposte[19]->PacchettoId, "nuovo");
    back();
    back();
    // The pack had exactly twenty new questions, so none is left after the game.
    EXPECT_EQ(text("domande_totali_txt"), "non ne hai");
}

TEST_F(RunningGame, OfflineTheGamePlaysAllTheSame) {
    gateway.setOffline(true);
    launchToSetUp();
    playWholeGame(12);
    // Twenty answers, each one second into its countdown, make 20 s.
    EXPECT_EQ(text("tempo_totale_txt"), "00:20");
    tap(publishButton);
    EXPECT_EQ(frame(publishButton), 3);
    tap("esci_mc");
    EXPECT_EQ(activeView(), setUpView);
    // The game was stored when it ended, so the failed upload does not lose it.
    ASSERT_THAT(stored()->myPartiteSettimanali, SizeIs(1));
    EXPECT_EQ(stored()->myPartiteSettimanali[0]->calcolaIndovinate(), 12);
}

}  // namespace
}  // namespace quorvo
