#include "account/Gioca_Registrati_ModificaProfilo.h"

#include "shell/QuorvoMobile.h"

namespace quorvo {

Gioca_Registrati_ModificaProfilo::Gioca_Registrati_ModificaProfilo()
    : AccountForm("account/Gioca_Registrati_ModificaProfilo", tween_tempo) {
    help_mc.setTopic("GIOCA_MODIFICAPROFILO", "GIOCA_MODIFICAPROFILO");
    password.myText.nextKey.connect(*this, [this] { password.myText.blur(); });
}

void Gioca_Registrati_ModificaProfilo::start() {
    AccountForm::start();
    calculateScaleFactorWH(background_legno_mc);
    slideFrom(myTween1, UI_mc, offRight(), 0, Ease::StrongIn, [this] { startTesti(); });
}

void Gioca_Registrati_ModificaProfilo::startTesti() {
    AccountForm::startTesti();
    cell.setDisabled();
    nickname.setDisabled();
    const Ref<i_User> user = database().myUser;
    if (!user) return;
    prefill(nome, user->nome);
    prefill(cognome, user->cognome);
    if (user->geoname_address) prefill(citta, user->geoname_address->line1);
    if (!user->mobileInfo.empty()) prefill(cell, user->mobileInfo.front()->cellulare);
    prefill(nickname, user->nickname);
    prefill(email, user->email);
}

void Gioca_Registrati_ModificaProfilo::onCheckRegistrazione() {
    for (const QuorvoStageTextInput* input : {&nome, &cognome, &citta, &nickname, &email, &password}) {
        if (input->isInErrore()) return;
    }
    waitFor([this] {
        const auto onResult = [this](const Refusal& refusal) { onResult_registraUser(refusal); };
        constexpr double sesso = 0;
        app().myUser.updateAll(email.myText.text(), password.myText.text(), nome.myText.text(), cognome.myText.text(),
                               nickname.myText.text(), sesso, citta.myText.text(),
                               accountResponder(visit_, SessionToken::Keep, onResult));
    });
}

void Gioca_Registrati_ModificaProfilo::onResult_registraUser(const Refusal& refusal) {
    if (!refusal) {
        return confirm(Gioca_Registrati_CheckRegistrazione_OK::Mode::Aggiornamento,
                       [this] { onBackToAggiornaProfiloFromRegistrazioneOK(); });
    }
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
    if (!canITween()) return;
    leave();
    disposeAllText();
    slideOutToDashBoard();
}

}  // namespace quorvo
