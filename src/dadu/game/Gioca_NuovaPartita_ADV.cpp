/*
 * Shows the question's note or an advert and passes one decision of the player on to the game.
 * Both buttons are connected through undecided_, so renewing it cuts them off together. The
 * keyboard handler renews it too, but tells the game nothing.
 */
#include "dadu/game/Gioca_NuovaPartita_ADV.h"

#include "dadu/game/AdvertChoice.h"
#include "dadu/game/Gioca_NuovaPartita.h"
#include "platform/display/Picture.h"
#include "platform/display/TextField.h"
#include "shell/QuorvoMobile.h"
#include "shell/Widgets.h"

namespace quorvo {

namespace {

enum Frame { Advert = 1, NoAdvert = 2, Note = 3 };

}  // namespace

Gioca_NuovaPartita_ADV::Gioca_NuovaPartita_ADV(Gioca_NuovaPartita& game, std::string note)
    : TNavigationBase("dadu/Gioca_NuovaPartita_ADV"), myNuovaPartita(game), note_(std::move(note)) {
    offer(take("chiudi_adv_mc"), [this] { myNuovaPartita.onADVComplete(); });
    offer(take("chiudi_partita_mc"), [this] {
        myNuovaPartita.onADVCompleteExitNow();
        Gioca_NuovaPartita::onADVCompleteExitNow_CloseADV();
    });
    take<BackKeyboard>("keyboard_mc").myOnKeyboard.connect(*this, [this] { myOnKeyboard(); });
}

void Gioca_NuovaPartita_ADV::myOnKeyboard() {
    // The wipe takes a second, in which the game must be neither sent nor finished.
    undecided_.renew();
    // Stops what myTM is still running before the banner goes.
    myTM.stop();
    Gioca_NuovaPartita::onADVCompleteExitNow_CloseADV();
}

void Gioca_NuovaPartita_ADV::offer(Clip& button, Action action) {
    button.pressed.connect(undecided_, [this, &button, action = std::move(action)](Touch&) {
        // Renewed before the flash, so that another press while it plays cannot trigger a second
        // action.
        undecided_.renew();
        flashThen(button, action);
    });
}

void Gioca_NuovaPartita_ADV::start() {
    calculateScaleFactorW(*this);
    myTween3.flash(*this, tween_tempo);
    // With a note no advert is drawn at all.
    if (note_.empty()) return showAdvert();
    setFrame(Note);
    take<TextField>("approfondimento_txt").setText(note_);
}

void Gioca_NuovaPartita_ADV::showAdvert() {
    const auto ticked = myNuovaPartita.myIControllerDiPartita.getPacchettiSelected();
    const Blob image = chooseAdvert(device().random, database(), ticked);
    // A missing picture and an empty one both end on this frame.
    if (!hasBytes(image)) return setFrame(NoAdvert);
    take<Picture>("image_mc/target_mc").load(*image, [this](std::optional<Size> decoded) {
        // Bytes that cannot be decoded are noticed only here, and fall back to the same frame.
        if (!decoded) setFrame(NoAdvert);
    });
}

}  // namespace quorvo
