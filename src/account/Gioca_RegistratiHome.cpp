/*
 * Runs the access screen: each button leads to a login, a password recovery or the registration
 * form, which slides in beside the layout. Login and recovery share one pattern: check the inputs,
 * call the service inside waitFor, and show the outcome in the hidden message clips or through
 * showInvalidData. myGioca_Registrati refers to the open form, so that closing and leaving this
 * screen reach the form's inputs too. The slides are chained through their completion callbacks,
 * and live inputs are created after the way in and disposed of after the way out.
 */
#include "account/Gioca_RegistratiHome.h"

#include "account/Gioca_Registrati.h"
#include "api/ErrorCodes.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

Gioca_RegistratiHome::Gioca_RegistratiHome(AccessHost& host, std::string email)
    : AccountScreen("account/Gioca_RegistratiHome", 1), myGioca(host), knownEmail_(std::move(email)) {
    error_mc.hide();
    error_dimenticata_mc.hide();
    ok_dimenticata_mc.hide();
    help_mc.setTopic("GIOCA_REGISTRATI_ACCEDI", "GIOCA_REGISTRATI");
    onPress(UI_mc.take("login_btn"), [this] { onLogin(); });
    onPress(UI_mc.take("recupera_btn"), [this] { onRecupera(); });
    onPress(UI_mc.take("registrati_btn"), [this] { onShowRegistrati(SignUp::ByForm); });
    onPress(UI_mc.take("facebook_mc"), [this] { onShowRegistrati(SignUp::ByFacebook); });
}

void Gioca_RegistratiHome::startTesti() {
    startInput(email, "Email", TextKind::Email, Keyboard::Email, knownEmail_);
    startInput(password, "Password", TextKind::Password);
    password.setAsPassword();
    startInput(email_recupera, "Email", TextKind::Email, Keyboard::Email);
}

void Gioca_RegistratiHome::disposeAllText() {
    for (QuorvoStageTextInput* input : {&email, &password, &email_recupera}) input->disposeText();
    if (myGioca_Registrati) myGioca_Registrati->disposeAllText();
}

void Gioca_RegistratiHome::leave() {
    AccountScreen::leave();
    if (myGioca_Registrati) myGioca_Registrati->leave();
}

void Gioca_RegistratiHome::onLogin() {
    if (email.isInErrore() || password.isInErrore() || !ready()) return;
    waitFor([this] {
        const auto onResult = [this](const Refusal& refusal) {
            // Success closes the screen without comeBack(), which follows every refusal.
            if (!refusal) return onBackFromRegistratiOK();
            if (refusal == errors::wrongLogin) error_mc.show();
            if (objectionIn(refusal) == Objection::InvalidData) showInvalidData();
            comeBack();
        };
        app().myUser.loginUserTemporaneo(email.myText.text(), password.myText.text(), storedAccountId(),
                                         accountResponder(visit_, SessionToken::Replace, onResult));
    });
}

void Gioca_RegistratiHome::onBackFromRegistratiOK() {
    UI_mc.hide();
    disposeAllText();
    myGioca.onBackToGiocaFromRegistrati();
}

void Gioca_RegistratiHome::onRecupera() {
    if (email_recupera.isInErrore() || !ready()) return;
    waitFor([this] {
        const auto onResult = [this](const Ref<RisultatoBoolean>& reply) {
            if (reply->failed() && objectionIn(reply->errorCode()) == Objection::InvalidData) showInvalidData();
            // Other failures leave both messages as they were. For an unknown address failed() is
            // true, so the error shows and the confirmation hides; success does the reverse.
            if (!reply->failed() || reply->errorCode() == errors::unknownEmail) {
                error_dimenticata_mc.setVisible(reply->failed());
                ok_dimenticata_mc.setVisible(!reply->failed());
            }
            comeBack();
        };
        constexpr int product_id = 0;
        app().myUser.passwordDimenticataByEmail(email_recupera.myText.text(), product_id,
                                                {visit_, onResult, [this](const Fault&) { comeBack(); }});
    });
}

void Gioca_RegistratiHome::onShowRegistrati(SignUp signUp) {
    // The second test keeps another press from adding a second form over the open one.
    if (!ready() || myGioca_Registrati) return;
    auto& form = add<Gioca_Registrati>(*this);
    myGioca_Registrati = &form;
    form.start();
    form.setX(offRight());
    // The layout moves out by its own width and 150 more: a width of 640 gives a target of -790.
    // The form starts moving when that slide has ended, since both use myTween1.
    slide(myTween1, UI_mc, -(UI_mc.width() + 150), Ease::StrongIn, [this, &form, signUp] {
        slide(myTween1, form, 0, Ease::StrongIn, [&form, signUp] {
            form.startTesti();
            // Comes after startTesti because the profile is written into the form's inputs.
            if (signUp == SignUp::ByFacebook) form.startFacebook();
        });
    });
}

// Undoes onShowRegistrati in reverse order: the form slides out, then the layout returns. The form
// is removed in the last callback, because the first slide still moves it.
void Gioca_RegistratiHome::onBackFromRegistrati() {
    if (!canITween()) return;
    myGioca_Registrati->leave();
    slide(myTween1, *myGioca_Registrati, offRight(), Ease::StrongIn, [this] {
        slide(myTween1, UI_mc, 0, Ease::StrongIn, [this] {
            myGioca_Registrati->disposeAllText();
            myGioca_Registrati->remove();
            setActiveView();
        });
    });
}

}  // namespace quorvo
