/*
 * Lets a registered player edit the stored profile: the form slides in, is filled from the
 * database's user, and is sent whole with updateAll. firstObjection stops an incomplete form
 * before the call. A refusal by the service is written into the input concerned, and
 * firstObjection recognises that text on the next attempt. Both a successful save and the back
 * button end at the dashboard, by different slides, with the inputs disposed of on the way.
 */
#include "account/Gioca_Registrati_ModificaProfilo.h"

#include <array>

#include "shell/Alert.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

Gioca_Registrati_ModificaProfilo::Gioca_Registrati_ModificaProfilo()
    : AccountForm("account/Gioca_Registrati_ModificaProfilo", tween_tempo) {
    help_mc.setTopic("GIOCA_MODIFICAPROFILO", "GIOCA_MODIFICAPROFILO");
    // The next key on the password drops the focus instead of moving it to another input.
    password.myText.nextKey.connect(*this, [this] { password.myText.blur(); });
}

void Gioca_Registrati_ModificaProfilo::start() {
    AccountForm::start();
    calculateScaleFactorWH(background_legno_mc);
    slideFrom(myTween1, UI_mc, offRight(), 0, Ease::StrongIn, [this] { startTesti(); });
}

void Gioca_Registrati_ModificaProfilo::startTesti() {
    AccountForm::startTesti();
    // These two are shown but cannot be edited. The nickname is still sent with the rest, while
    // updateAll is given no mobile number.
    cell.setDisabled();
    nickname.setDisabled();
    const Ref<i_User> user = database().myUser;
    // Without a stored user the inputs keep what the base class gave them.
    if (!user) return;
    prefill(nome, user->nome);
    prefill(cognome, user->cognome);
    if (user->geoname_address) prefill(citta, user->geoname_address->line1);
    // A player may have several numbers or none; the first is shown.
    if (!user->mobileInfo.empty()) prefill(cell, user->mobileInfo.front()->cellulare);
    prefill(nickname, user->nickname);
    prefill(email, user->email);
}

std::string Gioca_Registrati_ModificaProfilo::firstObjection() const {
    struct Required {
        const QuorvoStageTextInput& input;
        std::string_view missing;
        /// While the input shows what the service refused in it.
        std::string_view refused;
    };
    // The order decides which alert comes first when several inputs are in error. An empty second
    // text means that the service's refusal has no wording of its own for that input.
    const std::array<Required, 6> required{{
        {nome, "Nome obbligatorio", ""},
        {cognome, "Cognome obbligatorio", ""},
        {citta, "Città obbligatoria", "Città non trovata"},
        {nickname, "Nickname obbligatorio", "Nickname già esistente"},
        {email, "Email obbligatoria", "Email già esistente"},
        {password, "Password obbligatoria: la solita o una nuova", ""},
    }};
    for (const auto& [input, missing, refused] : required) {
        if (!input.isInErrore()) continue;
        // After a refused town, the input showing its own error text yields "Città non trovata";
        // with any other text in error it yields "Città obbligatoria". The test for an empty
        // PROMPT_ERROR keeps an empty input from matching an empty prompt and passing for a
        // refusal.
        const bool showsRefusal = !input.PROMPT_ERROR.empty() && input.myText.text() == input.PROMPT_ERROR;
        return std::string(showsRefusal && !refused.empty() ? refused : missing);
    }
    return {};
}

void Gioca_Registrati_ModificaProfilo::onCheckRegistrazione() {
    if (const std::string objection = firstObjection(); !objection.empty()) return showAlert(objection);
    waitFor([this] {
        const auto onResult = [this](const Refusal& refusal) { onResult_registraUser(refusal); };
        const auto onUnreachable = [this] {
            showUnreachable();
            comeBack();
        };
        constexpr double sesso = 0;
        // The session token is kept here, whereas login and registration replace it.
        app().myUser.updateAll(email.myText.text(), password.myText.text(), nome.myText.text(), cognome.myText.text(),
                               nickname.myText.text(), sesso, citta.myText.text(),
                               accountResponder(visit_, SessionToken::Keep, onResult, onUnreachable));
    });
}

void Gioca_Registrati_ModificaProfilo::onResult_registraUser(const Refusal& refusal) {
    if (!refusal) {
        return confirm(Gioca_Registrati_CheckRegistrazione_OK::Mode::Aggiornamento,
                       [this] { onBackToAggiornaProfiloFromRegistrazioneOK(); });
    }
    // Refusals about one input are marked on that input rather than shown in an alert, so the
    // player sees where to correct.
    switch (objectionIn(refusal)) {
        case Objection::NicknameTaken: nickname.setErrore("già esistente"); break;
        case Objection::EmailTaken: email.setErrore("già esistente"); break;
        case Objection::UnknownTown: citta.setErrore("città non trovata"); break;
        case Objection::InvalidData: showInvalidData(); break;
        case Objection::None: break;
    }
    comeBack();
}

void Gioca_Registrati_ModificaProfilo::myOnBack() {
    // A call's slides do not hold the player back; those of the way in and of an error's return do.
    if (!canITween() && !waitingForCall()) return;
    leaveToTheLeft([this] {
        disposeAllText();
        app().openDashBoard();
    });
}

void Gioca_Registrati_ModificaProfilo::onBackToAggiornaProfiloFromRegistrazioneOK() {
    // While another slide holds the screen this does nothing, and the inputs stay alive.
    if (!canITween()) return;
    leave();
    disposeAllText();
    slideOutToDashBoard();
}

}  // namespace quorvo
