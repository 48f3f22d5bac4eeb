#pragma once

#include "account/AccountForm.h"

namespace quorvo {

/// The profile of a registered player, who may change all of it but the mobile number and the nickname.
class Gioca_Registrati_ModificaProfilo final : public AccountForm {
public:
    Gioca_Registrati_ModificaProfilo();

    void start() override;
    void startTesti() override;
    void myOnBack() override;

private:
    void onCheckRegistrazione() override;
    /// What keeps the profile from being saved, for the first input that is not filled; "" when nothing does.
    std::string firstObjection() const;
    void onResult_registraUser(const Refusal& refusal);
    void onBackToAggiornaProfiloFromRegistrazioneOK();

    Clip& background_legno_mc = take("background_legno_mc");
};

}  // namespace quorvo
