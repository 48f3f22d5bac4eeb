/*
 * Checks the registration form, sends it and handles the reply, whether the player typed it or a
 * Facebook profile filled it. By hand, control runs from onCheckRegistrazione through
 * firstObjection to onCheckRegistrazione_StartRegistration. By Facebook, startFacebook connects
 * its handlers and logs in, and onFacebookResponse either hands the form to the player or goes
 * straight to the same registration call. facebook_uid and facebook_token carry the profile's
 * identity into that call. The outcome reaches onResult_registraUser, which confirms success or
 * names the refusal.
 */
#include "account/Gioca_Registrati.h"

#include "account/AccountRules.h"
#include "account/Gioca_RegistratiHome.h"
#include "platform/SocialNetwork.h"
#include "shell/Alert.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

/// Told whenever the nickname is in question, since it cannot be changed afterwards.
std::string aboutNickname(std::string_view first) {
    return std::string(first) +
           " Attenzione il Nickname non è sostituibile e non possono essercene due con lo stesso nome";
}

void onFacebookEvent() {
    device().social.requestMyProfile();
}

void onLoginFacebook() {
    // A player who is already authenticated skips the login and has the profile requested at once;
    // otherwise the request waits for the loggedIn signal that startFacebook connects to
    // onFacebookEvent.
    if (device().social.isAuthenticated()) return onFacebookEvent();
    device().social.authenticate("basic_info,user_birthday,user_hometown,email");
}

}  // namespace

Gioca_Registrati::Gioca_Registrati(Gioca_RegistratiHome& accessScreen)
    : AccountForm("account/Gioca_Registrati", 1), myGioca_RegistratiHome(accessScreen) {
    help_mc.setData("IDS_GIOCA_REGISTRATI_ISCRIZIONE_HELPTITOLO0QUORVOMOBILE_GIOCA_REGISTRATI",
                    "IDS_GIOCA_REGISTRATI_ISCRIZIONE_HELPDESC0QUORVOMOBILE_GIOCA_ISCRIZIONE");
}

void Gioca_Registrati::startTesti() {
    AccountForm::startTesti();
    cell.myText.setKeyboard(Keyboard::Contact);
    email.myText.setKeyboard(Keyboard::Email);
}

void Gioca_Registrati::myOnBack() {
    myGioca_RegistratiHome.onBackFromRegistrati();
}

void Gioca_Registrati::onCheckRegistrazione() {
    const std::string objection = firstObjection();
    objection.empty() ? onCheckRegistrazione_StartRegistration() : showAlert(objection);
}

std::string Gioca_Registrati::firstObjection() const {
    if (nome.isInErrore()) return "Nome obbligatorio";
    if (cognome.isInErrore()) return "Cognome obbligatorio";
    if (citta.isInErrore()) return "Città obbligatoria";
    if (cell.isInErrore()) return "Cellulare obbligatorio";
    if (nickname.isInErrore()) return aboutNickname("Nickname obbligatorio.");
    if (email.isInErrore()) return "Email obbligatoria";
    // The format is tested after the empty case, so a missing address and a malformed one get
    // different alerts.
    if (!isValidEmail(email.myText.text())) return "Email non corretta";
    if (password.isInErrore()) return "Password non corretta";
    return {};
}

void Gioca_Registrati::onCheckRegistrazione_StartRegistration() {
    waitFor([this] {
        const auto onResult = [this](const Refusal& refusal) { onResult_registraUser(refusal); };
        constexpr double notAsked = 0;
        constexpr double product_id = 2;
        app().myUser.registraUser(email.myText.text(), password.myText.text(), nome.myText.text(),
                                  cognome.myText.text(), nickname.myText.text(), notAsked, citta.myText.text(),
                                  notAsked, notAsked, database().getIMEI(device().secureRandom), cell.myText.text(),
                                  product_id, storedAccountId(), facebook_uid, facebook_token,
                                  accountResponder(visit_, SessionToken::Replace, onResult));
    });
}

void Gioca_Registrati::onResult_registraUser(const Refusal& refusal) {
    // Success leaves through the confirmation and never reaches comeBack(), which is for refusals.
    if (!refusal) {
        return confirm(Gioca_Registrati_CheckRegistrazione_OK::Mode::Registrati,
                       [this] { myGioca_RegistratiHome.myGioca.onBackToGiocaFromRegistrazioneOK(); });
    }
    switch (objectionIn(refusal)) {
        case Objection::NicknameTaken: showAlert(aboutNickname("Nickname già esistente.")); break;
        case Objection::EmailTaken: showAlert("Email già esistente"); break;
        case Objection::UnknownTown: showAlert("Città non trovata"); break;
        case Objection::InvalidData: showInvalidData(); break;
        // A refusal that matches no known objection raises no alert here; the form just comes
        // back.
        case Objection::None: break;
    }
    comeBack();
}

void Gioca_Registrati::startFacebook() {
    // The button stays hidden while the profile is awaited, and onFacebookResponse shows it again
    // when the player has something left to fill in.
    myRegistra_mc.hide();
    SocialNetwork& social = device().social;
    if (!social.isSupported()) return;
    social.initialise(app().configuration.FACEBOOK_APP_ID);
    // Nobody listens for a failure: it leaves the form as it is, and the player goes back.
    social.loggedIn.connect(visit_, onFacebookEvent);
    social.profilesReceived.connect(visit_, [this](const std::vector<SocialProfile>& profiles) {
        if (!profiles.empty() && ready()) onFacebookResponse(profiles.front());
    });
    // Started last, so that an answer arriving at once finds both handlers connected.
    onLoginFacebook();
}

void Gioca_Registrati::onFacebookResponse(const SocialProfile& profile) {
    facebook_uid = profile.id;
    facebook_token = device().social.accessToken();
    prefill(nome, profile.first_name);
    prefill(cognome, profile.last_name);
    // The home town is preferred, and the current location serves when the profile has none.
    prefill(citta, profile.hometown ? profile.hometown : profile.location);
    prefill(email, profile.email);
    // Both names are needed: "Anna" and "Rossi" give the nickname "Anna Rossi", while "Anna" alone
    // leaves the nickname untouched and the form to the player.
    const bool named = !orEmpty(profile.first_name).empty() && !orEmpty(profile.last_name).empty();
    if (named) prefill(nickname, orEmpty(profile.first_name) + " " + orEmpty(profile.last_name));
    // What the profile lacks is for the player to fill in.
    if (!named || orEmpty(profile.email).empty()) return myRegistra_mc.show();

    // This path does not pass through firstObjection, so the empty mobile number raises no alert
    // before the call. The player has typed no password either, so a random one is drawn.
    prefill(cell, "");
    prefill(password, drawPassword(device().secureRandom));
    onCheckRegistrazione_StartRegistration();
}

}  // namespace quorvo
