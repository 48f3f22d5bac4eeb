/*
 * Helpers that play a game through the stage as a player would: open the set-up, start, wait for a
 * state, answer, close the advert and go on. Waiting goes frame by frame until the screen shows
 * what is needed, so the steps must be called in the order of the game. The right answer is found
 * by matching the texts on screen with the live database.
 */
#include "dadu/GameTest.h"

#include "platform/display/Stage.h"

namespace quorvo {

std::vector<Ref<i_Domanda>> GameTest::questionsOf(const QuorvoMobileDB& db) {
    // The vector holds references to the questions of the database, so a change made through it
    // changes the database itself.
    auto questions = db.myDomande.toVector();
    for (const auto& weekly : db.myDomandeSettimanali) {
        for (const auto& question : weekly->questions()) questions.push_back(question);
    }
    return questions;
}

void GameTest::makeEveryQuestionLike(const i_Domanda& model) {
    for (const auto& question : questionsOf(live())) {
        question->inc_DomandaTesto = model.inc_DomandaTesto;
        question->inc_DomandaRisposte = model.inc_DomandaRisposte;
        question->tempo_domanda = model.tempo_domanda;
        question->frullatore = model.frullatore;
        question->note_a_video = model.note_a_video;
    }
}

void GameTest::await(const std::function<bool()>& state) {
    for (int frames = 0; !state(); ++frames) {
        // Gives up after 1800 frames with an error, so that a game that is stuck fails the test
        // instead of hanging it.
        if (frames > 60 * 30) throw DriveError("the game does not move on");
        wait(Stage::frameMs);
    }
}

void GameTest::launchToSetUp() {
    launchToHome();
    openSetUp();
}

void GameTest::startGame() {
    // No waiting after the tap: the loop below stops at the first frame that shows the question.
    pressPlay(0);
    await([this] { return shown("testo_domanda_txt"); });
}

void GameTest::nextQuestion() {
    tap("chiudi_adv_mc", 0);
    await([this] { return shown("testo_domanda_txt"); });
}

void GameTest::awaitAnswers() {
    await([this] { return std::get<std::string>(driver().get("UI_mc/A").frame) == "open"; });
}

void GameTest::awaitInterstitial() {
    await([this] { return shown("Gioca_NuovaPartita_ADV"); });
    wait(300);
}

Ref<i_Domanda> GameTest::questionOnScreen() {
    const std::string shownText = text("testo_domanda_txt");
    for (const auto& question : questionsOf(live())) {
        // The first question with this text is taken. After makeEveryQuestionLike they all read
        // alike, and any of them will do, since their answers are the same too.
        if (firstText(question->inc_DomandaTesto[0]->traduzioni) == shownText) return question;
    }
    throw DriveError("no stored question reads " + shownText);
}

std::string GameTest::letterOf(bool right) {
    const auto shownAnswers = texts("myRisposta_txt");
    for (const auto& risposta : questionOnScreen()->inc_DomandaRisposte) {
        const auto place = std::find(shownAnswers.begin(), shownAnswers.end(), firstText(risposta->traduzioni));
        // An answer that was left out of the shown ones is passed over, as is one of the other
        // kind; type 0 is the right one.
        if (place == shownAnswers.end() || (risposta->tipologia_risposta == 0) != right) continue;
        // The place on screen gives the letter: the third answer, at place 2, is C.
        return std::string(1, static_cast<char>('A' + (place - shownAnswers.begin())));
    }
    throw DriveError("no such answer is shown");
}

void GameTest::answer(bool right, int afterMs) {
    awaitAnswers();
    // The wait starts when the answers are open, so afterMs is the time the player takes to
    // answer.
    wait(afterMs);
    tap("UI_mc/" + letterOf(right), 2000);
    awaitInterstitial();
}

void GameTest::playWholeGame(int right) {
    for (int index = 0; index < 20; ++index) {
        index == 0 ? startGame() : nextQuestion();
        // The right answers come first: with right at 13, questions 0 to 12 are answered well and
        // the last 7 wrongly.
        answer(index < right);
    }
    tap("chiudi_adv_mc");
}

Ref<i_MobilePartiteSettimanali_Partita> GameTest::uploadedGame() const {
    // Takes the latest upload, so at least one must have been made, and expects a single game in
    // it.
    const auto games = gateway.calls(upload)
                           .at(gateway.calls(upload).size() - 1)
                           .argument<RefList<i_MobilePartiteSettimanali_Partita>>(1);
    EXPECT_EQ(games.size(), 1U);
    return games.get(0);
}

void GameTest::expectNoTextCut() {
    for (const Shown& field : driver().tree()) EXPECT_FALSE(field.cut) << field.path;
}

}  // namespace quorvo
