// How the play menu opens the market and the access screen, and comes back from them.

#include "account/Gioca_RegistratiHome.h"
#include "dadu/market/Gioca_QvMarket.h"
#include "dadu/menu/Gioca.h"

namespace quorvo {

void Gioca::onMarket() {
    if (!canITween()) return;
    sound_Avanti();
    flashThen(market_mc, [this] {
        spostaPulsantiASinistra([this] {
            myGioca_QvMarket = &add<Gioca_QvMarket>(*this);
            myGioca_QvMarket->start();
        });
    });
}

void Gioca::onBackToGiocaFromQvMarket() {
    returnFrom(myGioca_QvMarket.get());
}

void Gioca::onBackToGiocaFromQvMarketNonRegistrato() {
    if (!myGioca_QvMarket) return;
    dismiss(*myGioca_QvMarket, [this] {
        if (myGioca_QvMarket) myGioca_QvMarket->remove();
        openAccessScreen();
    });
}

void Gioca::start_registration() {
    spostaPulsantiASinistra([this] { openAccessScreen(); });
}

void Gioca::openAccessScreen() {
    auto& access = add<Gioca_RegistratiHome>(*this);
    myGioca_RegistratiHome = &access;
    access.start();
    slideFrom(myTween1, access, offRight(), 0, Ease::StrongIn, [&access] { access.startTesti(); });
}

void Gioca::onBackToGiocaFromRegistrati() {
    if (!myGioca_RegistratiHome) return;
    const bool leaving = dismiss(*myGioca_RegistratiHome, [this] {
        // The menu's parts are out already: this is a pause before they return.
        spostaPulsantiASinistra([this] {
            if (myGioca_RegistratiHome) {
                myGioca_RegistratiHome->disposeAllText();
                myGioca_RegistratiHome->remove();
            }
            spostaPulsantiADestra();
            setActiveView();
            refreshPulsantiRegistrazione();
        });
    });
    if (leaving) myGioca_RegistratiHome->leave();
}

void Gioca::onBackToGiocaFromRegistrazioneOK() {
    if (!myGioca_RegistratiHome) return;
    const bool leaving = dismiss(*myGioca_RegistratiHome, [this] {
        spostaPulsantiADestra([this] {
            if (myGioca_RegistratiHome) myGioca_RegistratiHome->remove();
            // Nothing moves any more, but the menu asks for its music again.
            spostaPulsantiADestra();
            setActiveView();
        });
        refreshPulsantiRegistrazione();
    });
    if (!leaving) return;
    myGioca_RegistratiHome->leave();
    myGioca_RegistratiHome->disposeAllText();
}

}  // namespace quorvo
