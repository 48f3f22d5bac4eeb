/*
 * Shows one pub on a card with five tabs, reading it through the list row it was opened from.
 * setData() drops what is left of the last pub, asks for the full record and opens the notes; when
 * the reply comes, its record replaces the one in the row, so pub() gives the fuller data from
 * then on. Replies about the pub are heard through shownPub_, which lasts across tabs, and those
 * about the ranking through shownTab_, which each change of tab renews.
 */
#include "pubs/TrovaPub_Home_Regione_Item_SchedaLocale.h"

#include <algorithm>

#include "platform/System.h"
#include "pubs/OverviewMap.h"
#include "pubs/PubTexts.h"
#include "shell/Formats.h"
#include "shell/QuorvoMobile.h"
#include "shell/Widgets.h"

namespace quorvo {

namespace {

using SchedaLocale = TrovaPub_Home_Regione_Item_SchedaLocale;

constexpr double waitingAlpha = 0.5;
constexpr double noPhotoAlpha = 0.7;
constexpr double noRankingAlpha = 0.5;
constexpr double logoMargin = 5;
constexpr int mapLevel = 10;
constexpr int teamsShown = 100;

RefList<i_GalleryImage> galleryImages(const RefList<i_brumetta_locali_gallery>& photos) {
    RefList<i_GalleryImage> images;
    for (const auto& photo : photos) {
        images.push_back(makeRef<i_GalleryImage>({
            .idImage = photo->Id,
            .descrizione = {makeRef<i_TestoLingua>({.testo = photo->descrizione})},
            .data_pubblicazione = photo->data,
            .raw = photo->raw,
            .raw_w = photo->raw_w,
            .raw_h = photo->raw_h,
        }));
    }
    return images;
}

}  // namespace

SchedaLocale::TrovaPub_Home_Regione_Item_SchedaLocale(Layout layout) : TNavigationBase(std::move(layout)) {
    for (const Tab tab : {Photos, Notes, Map, Ranking, Vote}) {
        // The tab's number names its clips: Photos, 0, has the button "a0" and the highlight "b0";
        // Vote, 4, has "a4" and "b4".
        onPress(UI2_mc.take("a" + std::to_string(tab)), [this, tab] { onSchedaSelezionata(tab); });
    }
    onPress(take("telefono_mc"), [this] { onCallPhone(); });
    take<HelpIcon>("myHelpIcon_mc").setTopic("TROVAPUB_SCHEDA", "TROVAPUB_SCHEDA");
    calculateScaleFactorW(UI2_mc);
    calculateScaleFactorW(classifica_locale_ui_mc);
    calculateScaleFactorW(vota_mc);
}

void SchedaLocale::setData(TrovaPub_Home_Regione_Item& row) {
    // Renewed before anything else, so that a late reply for the last pub cannot write its record
    // into the new row.
    shownPub_.renew();
    trovaPub_Home_Regione_Item = &row;
    // Left in place, it would make showImage() show the last pub's photos instead of asking for
    // these.
    immaginiRicevute = nullptr;
    myLoader.clear();
    nomepub_txt.setText(orEmpty(pub().nome_locale));
    indirizzo_txt.setText(row.address());
    telefono_da_chiamare_txt.setText(numberToCall(pub()));
    myGalleryViewer_mc.removeItem();
    ranking_.removeItem();

    // Called for its request, which brings the full record and the logo as well as the photos;
    // choosing the notes then hides the gallery again.
    showImage();
    onSchedaSelezionata(Notes);
}

void SchedaLocale::close() {
    shownPub_.renew();
    shownTab_.renew();
    hide();
}

void SchedaLocale::onSchedaSelezionata(Tab tab) {
    for (int other = Photos; other <= Vote; ++other)
        UI2_mc.take("b" + std::to_string(other)).setFrame(other == tab ? 2 : 1);
    chiudiPannelli();
    switch (tab) {
        case Photos: return showImage();
        case Notes: return showNote();
        case Map: return showMappa();
        case Ranking: return showClassifica();
        case Vote: return showVotaIlLocale();
    }
}

void SchedaLocale::chiudiPannelli() {
    shownTab_.renew();
    myGalleryViewer_mc.hide();
    note_mc.hide();
    target_map_mc.hide();
    classifica_locale_ui_mc.hide();
    ranking_.hide();
    vota_mc.hide();
}

void SchedaLocale::showImage() {
    myGalleryViewer_mc.caricamentoInCorso(waitingAlpha);
    myGalleryViewer_mc.show();
    // Photos that have come once are shown again without a request.
    if (immaginiRicevute) return myOnGetGalleryImage_Result(immaginiRicevute);

    app().myLocali.getLocaleById(pub().Id, myGalleryViewer_mc.getImageWidth(),
                                 {shownPub_, [this](const auto& reply) { myOnGetGalleryImage_Result(reply); }},
                                 {shownPub_, [this] { onNetStatusCallBack_GetLocaleById(); }});
}

void SchedaLocale::onNetStatusCallBack_GetLocaleById() {
    // Of two requests under way, the other may have brought the photos.
    if (!immaginiRicevute) myGalleryViewer_mc.noImage(noPhotoAlpha);
}

void SchedaLocale::myOnGetGalleryImage_Result(const Ref<r_gestionale_locali>& reply) {
    const Ref<i_gestionale_locali> full = reply->result.get(0);
    if (full && full->galleryImg.present()) {
        immaginiRicevute = reply;
        myGalleryViewer_mc.showImmagini(galleryImages(full->galleryImg), false);
    } else {
        myGalleryViewer_mc.noImage(noPhotoAlpha);
    }
    if (!full) return;

    // Through the row the full record reaches pub() and the list's next tap on this pub.
    trovaPub_Home_Regione_Item->myLocaliByRegione = full;
    // An open vote panel still shows the marks of the record just replaced.
    if (vota_mc.visible()) vota_mc.showMarks();
    app().flushDatabase();
    myLoader.loadUrl(logoAddress(app().configuration.URL_WEBSITE, *full), [this](std::optional<Size> size) {
        if (size) myOnLogoLoaded(*size);
    });
}

void SchedaLocale::myOnLogoLoaded(Size size) {
    const double width = photo_mc.width() - 2 * logoMargin;
    // In a frame of 110 by 90 the logo gets a width of 100; one of 200 by 100 becomes 50 high and
    // starts at 20, while one whose height would pass 80 is held to 80.
    const double height = std::min(size.height * width / size.width, photo_mc.height() - 2 * logoMargin);
    myLoader.resize(width, height);
    myLoader.moveTo(logoMargin, (photo_mc.height() - height) / 2);
}

void SchedaLocale::showNote() {
    note_mc.show();
    note_mc.setData(pub());
}

void SchedaLocale::showMappa() {
    target_map_mc.show();
    const auto marker = cardMarker(pub(), stage().width());
    target_map_mc.setFrame(marker ? 1 : 2);
    // Without a marker the clip must lose the map that an earlier pub may have left in it.
    if (!marker) return target_map_mc.removeChildren();

    MapView& map = placeMap(target_map_mc);
    map.setDeclutter(Declutter::Forced);
    map.setLeaderLines(LeaderLines{});
    map.addMarker(*marker);
    map.setZoom(mapLevel);
    map.setCentre(marker->point);
}

void SchedaLocale::showClassifica() {
    const LocalTime today = toLocalTime(device().clock.now());
    ranking_.caricamentoInCorso(waitingAlpha);
    ranking_.show();
    classificalocale_data_txt.setText(std::string(monthName(today.month)) + " " + std::to_string(today.year));
    classifica_locale_ui_mc.show();
    app().myClassifiche.getClassificaLocale(pub().Id, today.year, today.month, 1, teamsShown,
                                            {shownTab_, [this](const auto& reply) { showClassifica_Result1(*reply); },
                                             [this](const Fault&) { classificaFallita(); }});
}

void SchedaLocale::classificaFallita() {
    classifica_locale_ui_mc.hide();
    ranking_.caricamentoFallito();
}

void SchedaLocale::showClassifica_Result1(const r_classifiche_live_per_squadra& reply) {
    // A refusal says nothing of who has played here this month.
    if (reply.failed()) return classificaFallita();
    // A successful but empty reply also hides the month's header, and noImage() stands in for the
    // list.
    classifica_locale_ui_mc.setVisible(!reply.result.empty());
    reply.result.empty() ? ranking_.noImage(noRankingAlpha) : ranking_.showClassifica(reply.result);
}

void SchedaLocale::showVotaIlLocale() {
    vota_mc.show();
    // The panel gets the row, not the record, since the record can be replaced while the panel is
    // open.
    vota_mc.setData(*trovaPub_Home_Regione_Item);
}

void SchedaLocale::onCallPhone() {
    // The number dialled is the one shown, which setData() took from numberToCall().
    device().system.openAddress(phoneAddress(telefono_da_chiamare_txt.text()));
}

}  // namespace quorvo
