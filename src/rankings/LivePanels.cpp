/*
 * Runs the page of regional leaders and the page of one region or the hall of fame. Opening a page
 * empties its list, renews `listRequest_` and asks the service; the reply handler then fills the
 * list or has it report a failure. Where a sponsor preview covers the page, the header and the
 * list stay hidden until `closeLiveAnteprima`, while the request is already running. The search
 * has its own request and its own list, which takes the ranking's place while there is text in the
 * field.
 */
#include "rankings/LivePanels.h"

#include "api/TextLimits.h"
#include "platform/Letters.h"
#include "rankings/RankingRules.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

constexpr auto galleryPrefix = "quorvomobile-classifichelive-";
constexpr auto helpSection = "CLASSIFICHE_LIVE";
constexpr int gapAboveList = 8;

constexpr int wholeYear = 0;
constexpr int regionRows = 150;
constexpr int orderByAverage = 9;
constexpr int seasonRanking = 6;
constexpr int hallOfFameRows = 20;

// Frames count from 1, so `HallOfFame` is 2.
enum HeaderFrame { Region = 1, HallOfFame };

/// The pixels that the service scales an avatar to.
int avatarWidth(int units = 62) {
    // On a stage one and a half times the reference width, 62 units become 93 pixels. A fraction
    // is cut off, since the result is an int.
    return units * stage().width() / static_cast<int>(referenceWidth);
}

}  // namespace

LivePanel::LivePanel(Layout layout) : RankingPanel(std::move(layout)) {
    anteprima_mc.scaleToWidth(stage().width());
    // The panel becomes the preview's owner. Both derived panels override `closeLiveAnteprima` to
    // uncover their own page.
    anteprima_mc.setClassificheSettimanali(*this);
}

LeadersPanel::LeadersPanel(Layout layout) : LivePanel(std::move(layout)) {
    // `place` reads the header's height, which the base constructor has already scaled to the
    // stage.
    place(myViewer_mc, tuaPosizioneAttuale_mc, gapAboveList);
    myHelpIcon_mc.setTopic("CLASSIFICHE_LIVE", helpSection);
    anteprima_mc.myHelpIcon_mc.setTopic("CLASSIFICHE_LIVE_ADS", "CLASSIFICHE");
    anteprima_mc.setGalleryCodiceUnivoco(galleryPrefix + std::string("anteprima"));
}

void LeadersPanel::open() {
    startLoading(myViewer_mc);
    anteprima_mc.show();
    header.hide();
    myViewer_mc.hide();

    // Renewed before the call, so that the reply to an earlier visit can no longer fill the list.
    listRequest_.renew();
    const auto arrived = [this](const auto& reply) { myOnGetClassificaLiveNazionale(*reply); };
    app().myClassifiche.getClassificaRegionalePrimiPerOgniRegione(today().year, wholeYear, true, avatarWidth(),
                                                                  {listRequest_, arrived, failedIn(myViewer_mc)});
}

void LeadersPanel::myOnGetClassificaLiveNazionale(const r_classifiche_live_per_nazione& reply) {
    if (!answered(reply)) return myViewer_mc.caricamentoFallito();
    // The viewer draws the first record as the champion, so the champion has to be put there
    // before the rows are shown.
    myViewer_mc.showRecords(withChampionFirst(reply.result));
    // These totals also serve the hall of fame, which reads them back from this footer.
    tuaPosizioneAttuale_mc.setData(reply.numero_totale_locali, reply.numero_totale_squadre);
}

void LeadersPanel::closeLiveAnteprima() {
    header.show();
    myViewer_mc.show();
}

TeamsPanel::TeamsPanel(Layout layout, const LeadersPanel& leaders) : LivePanel(std::move(layout)), leaders_(leaders) {
    place(myViewer_mc, tuaPosizioneAttuale_mc, gapAboveList);
    // Both lists get the same room, because `showList` makes just one of them visible at a time.
    place(myViewerFinder_mc, tuaPosizioneAttuale_mc, gapAboveList);
    anteprima_mc.myHelpIcon_mc.setTopic("CLASSIFICHE_LIVE_REGIONALE_ADS", helpSection);
    trova_txt.setLongest(longestText(TextKind::Search));
    trova_txt.changed.connect(*this, [this] { search(); });
}

void TeamsPanel::reset(int headerFrame, const std::string& helpArea) {
    header.setFrame(headerFrame);
    myHelpIcon_mc.setTopic(helpArea, helpSection);
    // An empty field stops the search, as when the player empties it; `setText` tells nobody.
    trova_txt.setText("");
    search();
    listRequest_.renew();
    startLoading(myViewer_mc);
}

void TeamsPanel::openRegion(const i_classifiche_live_per_nazione& leader) {
    const std::string name = orEmpty(leader.regione_str);
    // `reset` ends up in `showList`, which makes the ranking visible. The hiding below must
    // therefore come after it, or the list would show behind the preview.
    reset(Region, "CLASSIFICHE_LIVE_REGIONALE");
    header.take<TextField>("regione_txt").setText(name);
    header.hide();
    myViewer_mc.hide();
    // The counts are the nation's, and would mislead under a region.
    tuaPosizioneAttuale_mc.hide();
    anteprima_mc.setModeRegionale(name);
    // The region's name in lower case ends the code: "Lazio" gives
    // "quorvomobile-classifichelive-lazio".
    anteprima_mc.setGalleryCodiceUnivoco(galleryPrefix + lowerCase(name));
    anteprima_mc.start();
    anteprima_mc.show();

    const auto arrived = [this](const auto& reply) { myOnGetClassificaRegionale(*reply); };
    app().myClassifiche.getClassificaLiveRegionale(regionNumber(leader.regione), today().month, 1, regionRows,
                                                   orderByAverage, true, avatarWidth(),
                                                   {listRequest_, arrived, failedIn(myViewer_mc)});
}

void TeamsPanel::myOnGetClassificaRegionale(const r_classifiche_live_per_squadra& reply) {
    answered(reply) ? myViewer_mc.showRecords(reply.result) : myViewer_mc.caricamentoFallito();
}

void TeamsPanel::openHallOfFame() {
    reset(HallOfFame, "CLASSIFICHE_LIVE_PRIMIPEROGNIREGIONE");
    // The hall of fame opens without a preview. Any preview left from a region is closed, and the
    // page is uncovered in the same way as when the preview ends.
    anteprima_mc.close();
    closeLiveAnteprima();
    const auto& national = leaders_.tuaPosizioneAttuale_mc;
    tuaPosizioneAttuale_mc.setData(national.numero_totale_locali, national.numero_totale_squadre);
    // Undoes the hiding by `openRegion`, which may have been the last page opened.
    tuaPosizioneAttuale_mc.show();

    const auto arrived = [this](const auto& reply) { myOnGetClassificaRegionaleNazionale(*reply); };
    app().myClassifiche.getClassifica(seasonRanking, "", 0, 1, hallOfFameRows, true, avatarWidth(82),
                                      {listRequest_, arrived, failedIn(myViewer_mc)});
}

void TeamsPanel::myOnGetClassificaRegionaleNazionale(const r_gestionale_hof_stagionale& reply) {
    answered(reply) ? myViewer_mc.showRecordsStagionale(reply.result) : myViewer_mc.caricamentoFallito();
}

void TeamsPanel::closeLiveAnteprima() {
    header.show();
    showList();
}

void TeamsPanel::search() {
    // Renewed before the test for an empty field, so that emptying the field also drops a search
    // still under way. While the player types, the latest text replaces the one before.
    searchRequest_.renew();
    startLoading(myViewerFinder_mc);
    showList();
    if (trova_txt.text().empty()) return;

    const auto found = [this](const auto& reply) { myOnClassificheLiveCerca_Result(*reply); };
    app().mySquadre.findSquadraByName(trova_txt.text(), true, avatarWidth(),
                                      {searchRequest_, found, failedIn(myViewerFinder_mc)});
}

void TeamsPanel::myOnClassificheLiveCerca_Result(const r_Squadra& reply) {
    answered(reply) ? myViewerFinder_mc.showRecords(reply.result) : myViewerFinder_mc.caricamentoFallito();
}

void TeamsPanel::showList() {
    const bool searching = !trova_txt.text().empty();
    myViewerFinder_mc.setVisible(searching);
    myViewer_mc.setVisible(!searching);
}

}  // namespace quorvo
