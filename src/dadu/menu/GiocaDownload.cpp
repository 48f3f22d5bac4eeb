// The play menu's download before a game: archive, adverts, weekly pack, resynchronisation.
// A reply is stored even when the player has left, so its handler belongs to the app; only the next step is the menu's.

#include "api/ErrorCodes.h"
#include "dadu/menu/Downloads.h"
#include "dadu/menu/Gioca.h"
#include "platform/Log.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

std::function<void(const Fault&)> traceThen(Callback<> step) {
    return [step = std::move(step)](const Fault& fault) {
        // Not its description, in which a gateway may quote the credentials.
        trace("Download failed: " + fault.code);
        step();
    };
}

}  // namespace

Callback<> Gioca::next(void (Gioca::*step)()) {
    return {download_, [this, step] { (this->*step)(); }};
}

void Gioca::startLoadingConfiguraDispositivo() {
    Clip& clip = scaricamentoDomandeInCorsoMc_mc;
    downloadFailed_ = false;
    clip.setFrame("downloading");
    calculateScaleFactorW(clip);
    percentualeToPixel(clip, -1, 60);
    slide(myTween4, clip, (stage().width() - clip.width()) / 2, Ease::StrongOut);
}

void Gioca::configuraDispositivoDomandeIniziali() {
    if (!database().myDomande.empty()) return refreshADV();
    if (!database().myUser || !database().myUser->Id) return abandonDownload();
    app().myDatabaseMaster() ? offerSeed() : downloadArchive();
}

void Gioca::offerSeed() {
    const Callback<> accepted = next(&Gioca::refreshADV);
    const Callback<> refused = next(&Gioca::downloadArchive);
    const auto onResultDomandeIniziali_v2 = [accepted, refused](const Ref<RisultatoBoolean>& reply) {
        if (reply->failed()) return refused();
        if (database().myDomande.empty()) database().myDomande = app().myDatabaseMaster()->myDomande;
        accepted();
    };
    app().myMobileClient.getListaDomandeIniziali_v2(
        database().myUser->Id, sortedSeedIds(*app().myDatabaseMaster()),
        {app(), onResultDomandeIniziali_v2, traceThen(next(&Gioca::failDownload))});
}

void Gioca::downloadArchive() {
    const Callback<> stored(download_, [this] {
        // Without a seed the archive's card was built empty, and would give this game no questions.
        if (!app().myDatabaseMaster()) showPacchettiInstallati();
        refreshADV();
    });
    const auto onResultDomandeIniziali = [stored, refused = next(&Gioca::failDownload)](const Ref<r_Domanda>& reply) {
        if (reply->failed() && reply->errorCode() != errors::alreadyInitialised) return refused();
        if (database().myDomande.empty()) storeArchive(database(), reply->result);
        stored();
    };
    app().myMobileClient.getListaDomandeIniziali(
        database().myUser->Id, {app(), onResultDomandeIniziali, traceThen(next(&Gioca::failDownload))});
}

void Gioca::refreshADV() {
    app().refreshADV(next(&Gioca::refreshADVReady));
}

void Gioca::refreshADVReady() {
    configuraDomandeSettimanali();
    app().flushDatabase();
}

void Gioca::configuraDomandeSettimanali() {
    const Callback<> resync = next(&Gioca::resyncDomande);
    const auto myOnDomandeSettimanaliResult = [resync](const Ref<r_DomandaPacchetti>& reply) {
        if (!reply->failed() && storeWeeklyPack(database(), reply->result)) app().flushDatabase();
        resync();
    };
    app().myMobileClient.getListaDomandeSettimanali(
        {app(), myOnDomandeSettimanaliResult, traceThen(next(&Gioca::myOnDomandeSettimanaliStatus))});
}

void Gioca::myOnDomandeSettimanaliStatus() {
    database().myDomandeSettimanali.empty() ? failDownload() : resyncDomande();
}

void Gioca::resyncDomande() {
    const int version = database().resync_version;
    const Callback<> end = next(&Gioca::endDownload);
    const auto resyncDomandeResult = [version, end](const Ref<r_resyncDomande>& reply) {
        // Once another reply has moved the version on, this one would bring the same games a second time.
        if (reply->result && database().resync_version == version) {
            mergeResync(database(), *reply->result);
            app().flushDatabase();
        }
        end();
    };
    app().myMobileClient.resyncDomande(version, firstQuestionIds(database()), List<Text>::makeEmpty(),
                                       {app(), resyncDomandeResult, traceThen(end)});
}

void Gioca::endDownload() {
    // A refused or empty weekly download, and a resynchronisation that brought no pack either, leave nothing to play.
    if (database().myDomandeSettimanali.empty()) return failDownload();
    Clip& clip = scaricamentoDomandeInCorsoMc_mc;
    myTween4.stop();
    slide(myTween1, clip, -clip.width(), Ease::StrongIn, [this] { startPartitaSettimanale(); });
}

void Gioca::failDownload() {
    // It stays in the middle until the player has chosen; the back key still leads home.
    downloadFailed_ = true;
    scaricamentoDomandeInCorsoMc_mc.setFrame("failed");
}

void Gioca::onIndietro() {
    if (!downloadFailed_ || !canITween()) return;
    sound_Indietro();
    flashThen(indietro_mc, [this] {
        downloadFailed_ = false;
        abandonDownload();
    });
}

void Gioca::onRiprova() {
    if (!downloadFailed_ || !canITween()) return;
    sound_Avanti();
    flashThen(riprova_mc, [this] {
        startLoadingConfiguraDispositivo();
        configuraDispositivoDomandeIniziali();
    });
}

void Gioca::abandonDownload() {
    myTween4.stop();
    slide(myTween1, scaricamentoDomandeInCorsoMc_mc, stage().width() + 100, Ease::StrongIn,
          [this] { spostaPulsantiADestra(); });
}

}  // namespace quorvo
