#pragma once

#include "dadu/game/IControllerDiPartita.h"
#include "shell/TNavigationBase.h"

namespace quorvo {

/// One weekly game, from its opening to its result. It draws no background: its host's shows through.
class Gioca_NuovaPartita final : public TNavigationBase {
public:
    /// Shows the banner.
    explicit Gioca_NuovaPartita(IControllerDiPartita& controller);

    void start() override;

    /// The result screen, once the game is over.
    Watched<TNavigationBase> myNuovaPartita_Conclusione;

private:
    IControllerDiPartita& myIControllerDiPartita;
    RefList<i_Domanda> myDomandeDB;
};

}  // namespace quorvo
