#pragma once

#include "account/AccountForm.h"

namespace quorvo {

class Gioca_RegistratiHome;
struct SocialProfile;

/// The registration form, filled in by the player or from a social profile.
class Gioca_Registrati final : public AccountForm {
public:
    explicit Gioca_Registrati(Gioca_RegistratiHome& accessScreen);

    void startTesti() override;
    /// Asks the social network for the player's profile, and registers with it.
    void startFacebook();
    void myOnBack() override;

private:
    void onCheckRegistrazione() override;
    /// The alert for the first input that is not as it should be; "" when all are.
    std::string firstObjection() const;
    void onCheckRegistrazione_StartRegistration();
    void onResult_registraUser(const Refusal& refusal);
    void onFacebookResponse(const SocialProfile& profile);

    Gioca_RegistratiHome& myGioca_RegistratiHome;
    std::string facebook_uid;
    Text facebook_token;
};

}  // namespace quorvo
