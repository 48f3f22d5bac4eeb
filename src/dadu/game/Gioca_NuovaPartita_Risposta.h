#pragma once

#include "api/vo/Domanda.h"
#include "platform/display/TextField.h"
#include "shell/TNavigationBase.h"

namespace quorvo {

/// One of a question's five answer buttons, together with the keypad's key of the same letter.
class Gioca_NuovaPartita_Risposta : public TNavigationBase {
public:
    Gioca_NuovaPartita_Risposta(Layout layout, Clip& key);

    /// Shows the answer; without one the button disappears.
    void setDomanda(Ref<i_DomandaRisposte> risposta);
    const Ref<i_DomandaRisposte>& getRisposta() const { return risposta_; }

    void setAsSelected();
    void setAsNotSelected();
    /// The reveal: a tick on the right answer, a cross on a wrong one that was chosen, and the sound of the verdict.
    void showAV();

    /// The button or its key was pressed while it showed an answer.
    Signal<> myOnMouseDown;

private:
    Clip& key_;
    TextField& myRisposta_txt = take<TextField>("myRisposta_txt");
    Clip& vf_mc = take("vf_mc");
    Ref<i_DomandaRisposte> risposta_;
    bool is_selected = false;
};

// A page view is named after its class, and each letter has its own.
struct Gioca_NuovaPartita_Risposta_A final : Gioca_NuovaPartita_Risposta {
    using Gioca_NuovaPartita_Risposta::Gioca_NuovaPartita_Risposta;
};
struct Gioca_NuovaPartita_Risposta_B final : Gioca_NuovaPartita_Risposta {
    using Gioca_NuovaPartita_Risposta::Gioca_NuovaPartita_Risposta;
};
struct Gioca_NuovaPartita_Risposta_C final : Gioca_NuovaPartita_Risposta {
    using Gioca_NuovaPartita_Risposta::Gioca_NuovaPartita_Risposta;
};
struct Gioca_NuovaPartita_Risposta_D final : Gioca_NuovaPartita_Risposta {
    using Gioca_NuovaPartita_Risposta::Gioca_NuovaPartita_Risposta;
};
struct Gioca_NuovaPartita_Risposta_E final : Gioca_NuovaPartita_Risposta {
    using Gioca_NuovaPartita_Risposta::Gioca_NuovaPartita_Risposta;
};

}  // namespace quorvo
