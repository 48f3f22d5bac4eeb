// The main object's screen switching, overlays and back key.

#include "platform/System.h"
#include "shell/DashBoard.h"
#include "shell/HelpPage.h"
#include "shell/IntroMovie.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

void QuorvoMobile::startApplication() {
    // The flag is swapped before the intro is added, so a second call does nothing.
    if (!std::exchange(isInit, true)) screens_.add<IntroMovie>().start();
}

void QuorvoMobile::removeActualView() {
    if (actual_view) actual_view->remove();
}

void QuorvoMobile::setActualViewAside() {
    // Clearing `actual_view` first keeps the next `host()` from removing this screen; it stays
    // hidden among the children of `screens_`.
    if (TNavigationBase* view = std::exchange(actual_view, nullptr)) view->hide();
}

void QuorvoMobile::hostAgain(TNavigationBase& screen) {
    // Hosting the screen that is already hosted must not remove it before it is shown.
    if (actual_view != &screen) removeActualView();
    screen.show();
    actual_view = &screen;
}

void QuorvoMobile::openDashBoard() {
    // A screen may get here by itself while it is being wiped away.
    myTM.stop();
    screens_.removeChildren();
    // `covers_` is left alone, so an open access screen survives the change to the home screen.
    overlays_.removeChildren();
    myDrashBoard = &host<DashBoard>();
    myDrashBoard->start();
    // A null view sends the back key to the exit branch of `myOnKeyDown`; under an open access
    // screen it is stored in `coveredView_` and takes effect once that closes.
    setActiveView(nullptr);
}

void QuorvoMobile::returnToKeyboard() {
    // A second press during the wipe is ignored, because `canITween()` is false while `myTM`
    // plays.
    if (canITween() && actual_view) myTM.wipeOut(*actual_view, 1, [this] { openDashBoard(); });
}

void QuorvoMobile::closeRegistratiHome() {
    if (!myRegistratiHome) return;
    myRegistratiHome->remove();
    // Both fields are settled before `askAgain()`, so a callback that calls `setActiveView`
    // changes `active_view` directly.
    myRegistratiHome = nullptr;
    active_view = coveredView_;
    // After a login; when the player has left it instead, the screens beneath wait for a later one.
    askAgain();
}

void QuorvoMobile::setActiveView(TNavigationBase* view) {
    // Climbs the parents: a view inside the access screen is not beneath it, while a null view
    // skips the loop and counts as beneath.
    const auto beneath = [this](const Clip* clip) {
        for (; clip; clip = clip->parent()) {
            if (clip == myRegistratiHome) return false;
        }
        return true;
    };
    if (myRegistratiHome && beneath(view)) {
        coveredView_ = view;
    } else {
        active_view = view;
    }
}

void QuorvoMobile::openHelp(std::string_view myCodiceTitolo, std::string_view myCodiceDesc) {
    closeHelp();
    auto& page = overlays_.add<HelpPage>();
    page.start();
    page.setData(myCodiceTitolo, myCodiceDesc);
    myHelpPage = &page;
}

void QuorvoMobile::closeHelp() {
    if (myHelpPage) myHelpPage->remove();
}

void QuorvoMobile::openChiSiamo() {
    closeChiSiamo();
    myChiSiamoPage = &overlays_.add<ChiSiamoPage>();
    myChiSiamoPage->start();
}

void QuorvoMobile::closeChiSiamo() {
    if (myChiSiamoPage) myChiSiamoPage->remove();
}

void QuorvoMobile::myOnKeyDown() {
    // One press closes one layer: help first, then the other overlay, then the active view, and at
    // last the home screen.
    if (myHelpPage) return closeHelp();
    if (myChiSiamoPage) return closeChiSiamo();
    if (active_view) {
        active_view->sound_Indietro();
        active_view->myOnBack();
    } else if (myDrashBoard) {
        trackBareView();
        music.startSoundBase(*this, "");
        if (!file_.flushDatabaseStatus()) device.system.exit();
    }
}

}  // namespace quorvo
