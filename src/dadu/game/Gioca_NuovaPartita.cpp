#include "dadu/game/Gioca_NuovaPartita.h"

#include "platform/Adverts.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

Gioca_NuovaPartita::Gioca_NuovaPartita(IControllerDiPartita& controller) : myIControllerDiPartita(controller) {
    device().adverts.showBanner();
}

void Gioca_NuovaPartita::start() {
    myDomandeDB = myIControllerDiPartita.getDomandePerPartita();
    startSoundBase("");
    setActiveView();
}

}  // namespace quorvo
