#pragma once

#include <array>
#include <optional>

#include "dadu/game/Answers.h"
#include "dadu/game/Gioca_NuovaPartita_Risposta.h"
#include "shell/FadeSound.h"

namespace quorvo {

class Gioca_NuovaPartita;

/// One question: a moment to read it, the countdown with the answers, the reveal, and the outcome handed to the game.
class Gioca_Nuova_Partita_Domanda final : public TNavigationBase {
public:
    Gioca_Nuova_Partita_Domanda(Gioca_NuovaPartita& game, Ref<i_Domanda> domanda);

    void start() override;

private:
    void showQuestion();
    void startCountDown();
    /// At every frame of the countdown.
    void myOnStartCountDown_Start();
    void showTimes();
    void onRispostaSelected(Gioca_NuovaPartita_Risposta& button);
    /// Ends the answer phase, by a choice or by the time-out.
    void tempoEsaurito();
    /// Milliseconds from the start of the countdown, up to the limit; they stand still once the answer phase is over.
    int getTempoRisposta() const;

    Gioca_NuovaPartita& myNuovaPartita;
    const Ref<i_Domanda> myDomanda;
    const int limitMs_;

    Clip& myPulsantieraDemo_mc = take("myPulsantieraDemo_mc");
    TextField& tempo_txt = take<TextField>("tempo_txt");
    Clip& UI_mc = take("UI_mc");
    TextField& testo_domanda_txt = take<TextField>("testo_domanda_txt");
    TextField& quesito_txt = take<TextField>("quesito_txt");
    TextField& tempo_partita_txt = take<TextField>("tempo_partita_txt");
    TextField& countdown_txt = take<TextField>("countdown_txt");
    Clip& countdown_grafico_mc = take("countdown_grafico_mc");
    const std::array<Gioca_NuovaPartita_Risposta*, answerKeys> myArrayRisposte{
        &take<Gioca_NuovaPartita_Risposta_A>("A", take("A_mc")),
        &take<Gioca_NuovaPartita_Risposta_B>("B", take("B_mc")),
        &take<Gioca_NuovaPartita_Risposta_C>("C", take("C_mc")),
        &take<Gioca_NuovaPartita_Risposta_D>("D", take("D_mc")),
        &take<Gioca_NuovaPartita_Risposta_E>("E", take("E_mc")),
    };

    /// The start and the end of the answer phase, on the monotonic clock.
    std::optional<double> myTempoIniziale;
    std::optional<double> myTempoFinale;
    Ref<i_DomandaRisposte> myDomandaRispostaSelected;
    FadeSound mySoundConto;
    Timer myCountDown;
    Timer myTimerFinale;
    FrameStep ticker_;
};

}  // namespace quorvo
