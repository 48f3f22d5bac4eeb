#pragma once

#include "shell/TNavigationBase.h"

namespace quorvo {

/// Stands in the middle of the stage while an account call is under way. It leaves the back key to its screen.
class Gioca_Registrati_CheckRegistrazione final : public TNavigationBase {
public:
    Gioca_Registrati_CheckRegistrazione();
    void start() override;
};

/// Confirms a registration or a saved profile. Its button and the back key lead out of the account screens.
class Gioca_Registrati_CheckRegistrazione_OK final : public TNavigationBase {
public:
    /// The frames of the layout.
    enum class Mode { Registrati = 1, Aggiornamento };

    Gioca_Registrati_CheckRegistrazione_OK(Mode mode, Action wayOut);
    void start() override;
    void myOnBack() override { wayOut_(); }

private:
    Action wayOut_;
};

}  // namespace quorvo
