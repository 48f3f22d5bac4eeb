#pragma once

#include "account/AccessHost.h"
#include "account/AccountScreen.h"

namespace quorvo {

class Gioca_Registrati;

/// The access screen: logs in, recovers a password, and opens the registration form.
class Gioca_RegistratiHome final : public AccountScreen {
public:
    /// `email` is written in the login's address once the inputs are live.
    explicit Gioca_RegistratiHome(AccessHost& host, std::string email = "");

    /// Brings the inputs to life, once the screen has slid in.
    void startTesti();
    /// Also those of the form, when it is open.
    void disposeAllText();
    void leave() override;
    void myOnBack() override { myGioca.onBackToGiocaFromRegistrati(); }
    /// Closes the form and brings the layout back.
    void onBackFromRegistrati();

    AccessHost& myGioca;

private:
    enum class SignUp { ByForm, ByFacebook };

    void onLogin();
    void onBackFromRegistratiOK();
    void onRecupera();
    void onShowRegistrati(SignUp signUp);

    const std::string knownEmail_;
    QuorvoStageTextInput& email = takeInput("email");
    QuorvoStageTextInput& password = takeInput("password");
    QuorvoStageTextInput& email_recupera = takeInput("email_recupera");
    Clip& error_mc = UI_mc.take("error_mc");
    Clip& error_dimenticata_mc = UI_mc.take("error_dimenticata_mc");
    Clip& ok_dimenticata_mc = UI_mc.take("ok_dimenticata_mc");
    Watched<Gioca_Registrati> myGioca_Registrati;
};

}  // namespace quorvo
