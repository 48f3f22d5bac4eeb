/*
 * Drives the slides around an account call. `waitFor` moves the layout out and a wait panel in,
 * and only then sends the call; `comeBack` or `confirm` may only follow it, since both use the
 * panel that it added. Each step runs on `myTween1` and starts the next when it ends, so `leave`
 * breaks the chain by stopping that one tween.
 */
#include "account/AccountScreen.h"

#include "shell/Alert.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

AccountScreen::AccountScreen(Layout layout, double stepSeconds)
    : TNavigationBase(std::move(layout)), stepSeconds_(stepSeconds) {
    onPress(UI_mc.take("myBack_mc"), [this] { myOnBack(); });
    onPress(UI_mc.take("myChiSiamo_mc"), [] { app().openChiSiamo(); });
    UI_mc.take<HelpIcon>("myTerminiECondizioni_mc")
        .setData("IDS_TERMINIECONDIZIONI_TITOLO0QUORVOMOBILE", "IDS_TERMINIECONDIZIONI_DESC0QUORVOMOBILE");
}

void AccountScreen::start() {
    setActiveView();
    calculateScaleFactorW(UI_mc);
    calculatePositionCenterY(UI_mc);
}

void AccountScreen::leave() {
    visit_.renew();
    // `send` runs only when the second slide of `waitFor` ends, so stopping here drops a call not
    // yet made.
    myTween1.stop();
    // What lies off to the left would be dragged across the stage as the screen goes out to the right.
    const auto hideIfAside = [](Clip* clip) {
        if (clip && clip->x() < 0) clip->hide();
    };
    hideIfAside(&UI_mc);
    hideIfAside(myGioca_Registrati_CheckRegistrazione);
}

void AccountScreen::leaveToTheLeft(Action done) {
    leave();
    // A call's wait may have stopped its panel anywhere on the way.
    if (Clip* panel = myGioca_Registrati_CheckRegistrazione; panel && panel->visible()) {
        // A tween of its own lets the panel move at the same time as the layout.
        slide(myTween2, *panel, offLeft(*panel), Ease::StrongIn);
    }
    slide(myTween1, UI_mc, offLeft(UI_mc), Ease::StrongIn, std::move(done));
}

void AccountScreen::showInvalidData() {
    showAlert("Dati non validi. Controlla quello che hai scritto e riprova");
}

void AccountScreen::showUnreachable() {
    showAlert("Servizio non raggiungibile. Riprova più tardi.");
}

void AccountScreen::startInput(QuorvoStageTextInput& input, std::string prompt, TextKind kind, Keyboard keyboard,
                               std::string_view content) {
    input.PROMPT = std::move(prompt);
    input.PROMPT_COLOR = 0xCCCCCC;
    input.textColor = 0x000000;
    input.start();
    content.empty() ? input.setAsPrompt() : input.setText(content);
    input.myText.setKeyboard(keyboard);
    input.myText.setLongest(longestText(kind));
}

void AccountScreen::step(Clip& clip, double toX, Ease ease, Action done) {
    myTween1.slide(clip, toX, stepSeconds_, ease, std::move(done));
}

void AccountScreen::park(TNavigationBase& panel) {
    panel.start();
    panel.setX(offRight());
}

void AccountScreen::bringToCentre(Clip& panel, Action done) {
    // On a stage 640 wide, a panel 400 wide comes to rest at x = 120.
    step(panel, (stage().width() - panel.width()) / 2, Ease::StrongOut, std::move(done));
}

void AccountScreen::waitFor(Action send) {
    auto& panel = add<Gioca_Registrati_CheckRegistrazione>();
    myGioca_Registrati_CheckRegistrazione = &panel;
    waitingForCall_ = true;
    park(panel);
    step(UI_mc, offLeft(UI_mc), Ease::StrongIn, [this, &panel, send = std::move(send)] { bringToCentre(panel, send); });
}

void AccountScreen::comeBack() {
    // Cleared before the slides begin, while `ready` stays false until the panel is gone and the
    // layout is back.
    waitingForCall_ = false;
    step(*myGioca_Registrati_CheckRegistrazione, offRight(), Ease::StrongIn, [this] {
        myGioca_Registrati_CheckRegistrazione->remove();
        step(UI_mc, 0, Ease::StrongOut);
    });
}

// The wait panel stays off to the left instead of being removed, so `ready` remains false behind
// the success panel.
void AccountScreen::confirm(Gioca_Registrati_CheckRegistrazione_OK::Mode mode, Action wayOut) {
    step(*myGioca_Registrati_CheckRegistrazione, offLeft(*myGioca_Registrati_CheckRegistrazione), Ease::StrongIn,
         [this, mode, wayOut = std::move(wayOut)] {
             auto& panel = add<Gioca_Registrati_CheckRegistrazione_OK>(mode, wayOut);
             park(panel);
             bringToCentre(panel);
         });
}

}  // namespace quorvo
