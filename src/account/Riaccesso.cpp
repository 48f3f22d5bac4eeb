#include "account/Riaccesso.h"

#include "account/Gioca_RegistratiHome.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

/// The address that the player has registered with; "" for a device account, whose own is random.
std::string registeredEmail() {
    const QuorvoMobileDB& db = database();
    return db.is_registrato && db.myUser ? orEmpty(db.myUser->email) : "";
}

}  // namespace

void Riaccesso::start() {
    auto& access = add<Gioca_RegistratiHome>(*this, registeredEmail());
    myGioca_RegistratiHome = &access;
    access.start();
    slideFrom(myTween1, access, offRight(), 0, Ease::StrongIn, [&access] { access.startTesti(); });
}

void Riaccesso::close() {
    if (!myGioca_RegistratiHome || !canITween()) return;
    sound_Indietro();
    myGioca_RegistratiHome->leave();
    slide(myTween1, *myGioca_RegistratiHome, offRight(), Ease::StrongIn, [this] {
        myGioca_RegistratiHome->disposeAllText();
        app().closeRegistratiHome();
    });
}

}  // namespace quorvo
