#pragma once

#include "shell/TNavigationBase.h"

namespace quorvo {

class Gioca_NuovaPartita;

/// The pause after each question: its note or, without one, an advert. The player goes on, gives up or goes home.
class Gioca_NuovaPartita_ADV final : public TNavigationBase {
public:
    Gioca_NuovaPartita_ADV(Gioca_NuovaPartita& game, std::string note);

    void start() override;

private:
    void showAdvert();
    void myOnKeyboard();
    void offer(Clip& button, Action action);

    Gioca_NuovaPartita& myNuovaPartita;
    std::string note_;
    /// Renewed by the first choice, which silences the others.
    Owner undecided_;
};

}  // namespace quorvo
