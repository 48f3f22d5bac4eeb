#pragma once

#include "api/Entity/Mobile/PartiteSettimanali/vo/Partita.h"
#include "dadu/game/IControllerDiPartita.h"
#include "shell/TNavigationBase.h"

namespace quorvo {

/// One weekly game, from its opening to its result. It draws no background: its host's shows through. While it is the
/// active view the back key does nothing.
class Gioca_NuovaPartita final : public TNavigationBase {
public:
    /// Shows the banner.
    explicit Gioca_NuovaPartita(IControllerDiPartita& controller);

    void start() override;

    /// The question on screen is over; `risposta` is null when its time ran out.
    void onRispostaSelected(const Ref<i_DomandaRisposte>& risposta, int tempo_risposta);
    /// On from the interstitial.
    void onADVComplete();
    /// Abandons the game: the service is told, and nothing of it is stored but which questions were seen.
    void onADVCompleteExitNow();
    static void onADVCompleteExitNow_CloseADV();

    /// Milliseconds that the answers recorded so far have taken.
    int getTempoTutteLeRisposte() const;

    IControllerDiPartita& myIControllerDiPartita;
    RefList<i_Domanda> myDomandeDB;
    /// In the order played; the last is the one on screen.
    RefList<i_Domanda> myDomandaEstratteDB;
    Ref<i_MobilePartiteSettimanali_Partita> myPartitaDB;
    /// The result screen, once the game is over.
    Watched<TNavigationBase> myNuovaPartita_Conclusione;

private:
    void startNewGame();
    void startNextDomanda();
    void finish();
    template <typename Screen, typename... Args>
    void open(Args&&... args);
    /// Slides the open screen out and removes it.
    void close(double seconds, Action then);

    Clip& myInizializzazionePartitaInCorso_mc = take("myInizializzazionePartitaInCorso_mc");
    /// A question, an interstitial or the result.
    Watched<TNavigationBase> screen_;
};

}  // namespace quorvo
