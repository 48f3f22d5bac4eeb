#pragma once

#include "account/AccessHost.h"
#include "shell/TNavigationBase.h"

namespace quorvo {

class Gioca_RegistratiHome;

/// Holds the access screen over whichever screen is shown, for a player who has to log in again, and gives that
/// screen back when the access screen closes. The account's e-mail is written in already.
class Riaccesso final : public TNavigationBase, public AccessHost {
public:
    void start() override;
    void onBackToGiocaFromRegistrati() override { close(); }
    void onBackToGiocaFromRegistrazioneOK() override { close(); }

private:
    void close();

    Watched<Gioca_RegistratiHome> myGioca_RegistratiHome;
};

}  // namespace quorvo
