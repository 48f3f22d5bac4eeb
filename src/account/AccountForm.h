#pragma once

#include <array>

#include "account/AccountScreen.h"

namespace quorvo {

/// The seven inputs of an account, as the registration and the profile show them, and their main button.
class AccountForm : public AccountScreen {
public:
    /// Brings the inputs to life, on their prompts, once the form has slid in.
    virtual void startTesti();
    void disposeAllText();

protected:
    AccountForm(Layout layout, double stepSeconds);

    /// The main button, pressed while the form is at rest with its inputs alive.
    virtual void onCheckRegistrazione() = 0;
    /// Writes a text as if the player had typed it; an absent one leaves the input as it is.
    static void prefill(QuorvoStageTextInput& input, const Text& text);

    Clip& myRegistra_mc = UI_mc.take("myRegistra_mc");
    QuorvoStageTextInput& nome = takeInput("nome");
    QuorvoStageTextInput& cognome = takeInput("cognome");
    QuorvoStageTextInput& citta = takeInput("citta");
    QuorvoStageTextInput& cell = takeInput("cell");
    QuorvoStageTextInput& nickname = takeInput("nickname");
    QuorvoStageTextInput& email = takeInput("email");
    QuorvoStageTextInput& password = takeInput("password");

private:
    void onNextKey(std::size_t index);

    /// In the order that the next key follows.
    const std::array<QuorvoStageTextInput*, 7> inputs_{&nome, &cognome, &citta, &cell, &nickname, &email, &password};
    bool inputsAlive_ = false;
};

}  // namespace quorvo
