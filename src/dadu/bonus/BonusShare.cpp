#include "dadu/bonus/BonusShare.h"

#include "platform/SocialNetwork.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

void openFeedDialog() {
    const Ref<i_User>& user = database().myUser;
    const std::string nickname = user ? orEmpty(user->nickname) : "";
    device().social.showFeedDialog({
        .name = "Dadu Quorvo",
        .caption = "La versione Mobile del più divertente gioco a Dadu dal Vivo",
        .message = "Ho appena totalizzato un Bonus su Facebook",
        .description = nickname + " ha appena conquistato un nuovo BONUS per la Sfida di questa Settimana",
        .link = app().configuration.storePageAddress,
        .picture = app().configuration.sharePictureAddress,
    });
}

}  // namespace

BonusShare::BonusShare(AfterLogin afterLogin) : afterLogin_(afterLogin) {
    if (device().social.isSupported()) device().social.initialise(app().configuration.FACEBOOK_APP_ID);
}

void BonusShare::share() {
    SocialNetwork& social = device().social;
    if (!social.isSupported()) return;
    if (social.isAuthenticated()) return openFeedDialog();

    login_.renew();
    if (afterLogin_ == AfterLogin::Post) {
        social.failed.connect(login_, [this] { login_.renew(); });
        social.loggedIn.connect(login_, [this] {
            login_.renew();
            openFeedDialog();
        });
    }
    social.authenticate("basic_info");
}

}  // namespace quorvo
