/*
 * Runs the play menu: lays out its parts, lists the packs and gives way to child screens. A button
 * first checks that nothing is moving, then flashes, and the menu slides out before the next step
 * starts. On the way back the child slides out, the menu slides in and the child is removed last.
 * Children are held by watched handles, tested again when a slide ends, because the child may be
 * gone by then.
 */
#include "dadu/menu/Gioca.h"

#include "dadu/menu/CulturaGenerale.h"
#include "dadu/setup/Gioca_ConfiguraAllenamentoSettimanale.h"
#include "shell/Alert.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

constexpr std::string_view menuTrack = "SoundBase_SceltaTipoPartita";

}  // namespace

Gioca::Gioca(std::string autostart) : TNavigationBase("dadu/Gioca"), autostart(std::move(autostart)) {}

void Gioca::start() {
    calculateScaleFactorWH(background_legno_mc);
    calculateScaleFactor(logo_legno_mc);
    calculatePositionCenterX(logo_legno_mc);
    calculateScaleFactorW(header_mc);
    calculateScaleFactorW(footer_mc);
    onPress(market_mc, [this] { onMarket(); });
    onPress(registrati_mc, [this] { onGioca(); });
    onPress(take("header_mc/back_mc"), [this] { myOnBack(); });
    onPress(indietro_mc, [this] { onIndietro(); });
    onPress(riprova_mc, [this] { onRiprova(); });
    refreshPulsantiRegistrazione();

    // The order matters: the list's window is what remains between header and footer, which must
    // be scaled and placed before. With a stage 800 high and a header of 60 at the top, the footer
    // stands at 730, the list at 70, and its window is 650 high.
    footer_mc.setY(stage().height() - header_mc.height() - 10);
    myViewer_mc.setY(header_mc.y() + header_mc.height() + 10);
    myViewer_mc.setWindow(stage().width(), footer_mc.y() - myViewer_mc.y() - 10);
    showPacchettiInstallati();

    setActiveView();
    startSoundBase(menuTrack);
    // Only whether the text is empty counts here; any other value leads straight to the access
    // screen.
    if (!autostart.empty()) start_registration();
}

void Gioca::showPacchettiInstallati() {
    // The archive's pack is always the first, so the list is never empty. When there is an
    // archive, each rebuild also sets its questions back to seen once.
    std::vector packs{buildCulturaGenerale(database(), app().myDatabaseMaster())};
    for (const auto& installed : database().myPacchettiAcquistati) packs.push_back(installed);
    myViewer_mc.showRecords(packs);
}

void Gioca::refreshPulsantiRegistrazione() {
    help_mc.setTopic(database().is_registrato ? "GIOCA_REGISTRATO" : "GIOCA_NONREGISTRATO", "GIOCA");
    registrati_mc.setFrame(2);
}

void Gioca::onGioca() {
    if (!canITween()) return;
    sound_Avanti();
    flashThen(registrati_mc, [this] {
        // Checked after the flash and before anything slides, so the menu stays in place behind
        // the alert.
        if (getPacchettiSelezionati().empty()) {
            return showAlert("Seleziona almeno un Pacchetto per giocare");
        }
        spostaPulsantiASinistra([this] {
            startLoadingConfiguraDispositivo();
            configuraDispositivoDomandeIniziali();
        });
        // Runs once the slides have been started, while the download waits for their end.
        showPacchettiInstallati();
    });
}

void Gioca::myOnBack() {
    if (!canITween()) return;
    // Cuts off the download's pending steps, which are bound to this owner; replies still on their
    // way are stored but no longer move the menu on.
    download_.renew();
    sound_Indietro();
    spostaPulsantiASinistra([] { app().openDashBoard(); });
}

void Gioca::spostaPulsantiASinistra(Action done) {
    // The header goes last, so that the others have arrived when its end starts the next step.
    slide(myTween3, myViewer_mc, offLeft(myViewer_mc), Ease::StrongIn);
    slide(myTween2, footer_mc, offLeft(footer_mc), Ease::StrongIn);
    slide(myTween1, header_mc, offLeft(header_mc), Ease::StrongIn, std::move(done));
}

void Gioca::spostaPulsantiADestra(Action done) {
    slide(myTween3, myViewer_mc, 0, Ease::StrongOut);
    slide(myTween2, footer_mc, 0, Ease::StrongOut);
    slide(myTween1, header_mc, 0, Ease::StrongOut, std::move(done));
    startSoundBase(menuTrack);
}

bool Gioca::dismiss(Clip& child, Action done) {
    if (!canITween()) return false;
    sound_Indietro();
    slide(myTween1, child, offRight(), Ease::StrongIn, std::move(done));
    return true;
}

// The inner actions copy the handle, because the argument may be a temporary that is gone when the
// slide ends.
void Gioca::returnFrom(const Watched<Clip>& child) {
    if (!child) return;
    dismiss(*child, [this, child] {
        spostaPulsantiADestra([this, child] {
            if (child) child->remove();
            setActiveView();
        });
        // Rebuilt as the menu starts to return, so that packs installed in the market appear in
        // it.
        showPacchettiInstallati();
    });
}

void Gioca::startPartitaSettimanale() {
    // The menu is off the stage by now, so without a weekly pack it has to slide back in.
    if (database().myDomandeSettimanali.empty()) return spostaPulsantiADestra();
    auto& setUp = add<Gioca_ConfiguraAllenamentoSettimanale>(*this);
    myGioca_ConfiguraAllenamentoSettimanale = &setUp;
    setUp.start();
    slideFrom(myTween1, setUp, offRight(), 0, Ease::StrongOut);
}

void Gioca::onBackToGiocaFromConfiguraAllenamentoSettimanale() {
    returnFrom(myGioca_ConfiguraAllenamentoSettimanale.get());
}

void Gioca::resume() {
    if (!myGioca_ConfiguraAllenamentoSettimanale) return setActiveView();
    myGioca_ConfiguraAllenamentoSettimanale->resume();
}

}  // namespace quorvo
