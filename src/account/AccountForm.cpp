/*
 * Runs the seven inputs and the main button of an account form. `startTesti` brings the inputs to
 * life and `disposeAllText` ends them; between the two, the main button reaches
 * `onCheckRegistrazione`, provided that the screen is at rest. The next key moves the focus along
 * `inputs_`.
 */
#include "account/AccountForm.h"

#include "platform/Letters.h"

namespace quorvo {

AccountForm::AccountForm(Layout layout, double stepSeconds) : AccountScreen(std::move(layout), stepSeconds) {
    onPress(myRegistra_mc, [this] {
        if (inputsAlive_ && ready()) onCheckRegistrazione();
    });
    for (std::size_t index = 0; index < inputs_.size(); ++index) {
        inputs_[index]->myText.nextKey.connect(*this, [this, index] { onNextKey(index); });
    }
}

void AccountForm::startTesti() {
    startInput(nome, "Nome", TextKind::Name);
    startInput(cognome, "Cognome", TextKind::Name);
    startInput(citta, "Città", TextKind::Town);
    startInput(cell, "Cellulare (es.: +331442215)", TextKind::PhoneNumber);
    startInput(nickname, "Nickname", TextKind::Nickname);
    startInput(email, "Email", TextKind::Email);
    startInput(password, "Password", TextKind::Password);
    password.setAsPassword();
    inputsAlive_ = true;
}

void AccountForm::disposeAllText() {
    for (QuorvoStageTextInput* input : inputs_) input->disposeText();
    inputsAlive_ = false;
}

void AccountForm::prefill(QuorvoStageTextInput& input, const Text& text) {
    if (!text) return;
    input.setText(*text);
    input.myText.setColor(input.textColor);
}

void AccountForm::onNextKey(std::size_t index) {
    // A text of two characters keeps the focus where it is; three let it move on.
    if (characterCount(inputs_[index]->myText.text()) <= 2) return;
    // Inputs that cannot be edited are passed over. After the password, the last one, nothing
    // happens.
    while (++index < inputs_.size()) {
        if (TextInput& next = inputs_[index]->myText; next.editable()) return next.focus();
    }
}

}  // namespace quorvo
