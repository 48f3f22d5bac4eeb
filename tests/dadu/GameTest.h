#pragma once

#include "dadu/PlayTest.h"

namespace quorvo {

/// Plays weekly games by the player's taps.
class GameTest : public PlayTest {
protected:
    static constexpr const char* upload = "aggiornaClassificaAdUtenteSettimanaleV2";
    static constexpr const char* publishButton = "myGioca_NuovaPartita_ConclusioneSettimanale_PubblicaESalva_mc";
    static constexpr const char* resultScreen = "Gioca_NuovaPartita_ConclusioneSettimanale";

    /// The archive's and the weekly packs' questions.
    static std::vector<Ref<i_Domanda>> questionsOf(const QuorvoMobileDB& db);
    /// Gives every question the text, limit, answers and note of `model`, so that any draw shows it.
    static void makeEveryQuestionLike(const i_Domanda& model);

    void launchToSetUp();
    /// From the set-up, up to the frame in which the first question can be read.
    void startGame();
    /// From an interstitial, up to the frame in which the next question can be read.
    void nextQuestion();
    /// Up to the frame in which the countdown starts.
    void awaitAnswers();
    void awaitInterstitial();
    Ref<i_Domanda> questionOnScreen();
    /// The letter of the right answer, or of a wrong one.
    std::string letterOf(bool right);
    /// From a question that can be read to its interstitial; the tap comes `afterMs` into the countdown.
    void answer(bool right, int afterMs = 1000);
    /// From the set-up to the result, with the first `right` answers right and the others wrong.
    void playWholeGame(int right);

    /// The game of the latest upload.
    Ref<i_MobilePartiteSettimanali_Partita> uploadedGame() const;
    void expectNoTextCut();

private:
    void await(const std::function<bool()>& state);
};

}  // namespace quorvo
