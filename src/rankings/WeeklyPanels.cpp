/*
 * Runs the weekly pages: the national ranking by category, and the favourites. Choosing a week
 * starts both. The national page first asks for the player's position, learns the category from it
 * and then asks for that ranking; the favourites ask for ranking and position side by side.
 * `listRequest_` guards what fills the list and `positionRequest_` what fills the footer, so that
 * a newer request for one does not disturb the other. Calls that need a login are asked again
 * after it.
 */
#include "rankings/WeeklyPanels.h"

#include <algorithm>

#include "api/TextLimits.h"
#include "shell/QuorvoMobile.h"
#include "shell/Widgets.h"

namespace quorvo {

namespace {

using Reply = Ref<r_ClassificaMobileSingle>;

/// There is one weekly ranking, whatever packs a game was drawn from.
constexpr auto packCode = "quorvo";
constexpr int rowsAsked = 50;
constexpr int orderByPoints = 3;
constexpr int everyCategory = -1;

enum TabFrame { Released = 1, Pressed };

}  // namespace

WeeklyPanel::WeeklyPanel(Layout layout, const std::string& helpArea) : RankingPanel(std::move(layout)) {
    header.take<HelpIcon>("myHelpIcon_mc").setTopic(helpArea, "CLASSIFICHE_MOBILE");
    place(myViewer_mc, tuaPosizioneAttuale_mc, 0);
    startLoading(myViewer_mc);
    // Without a week there is nothing to ask for.
    mySelezionaSettimana.failed.connect(*this, [this] { myViewer_mc.caricamentoFallito(); });
}

void WeeklyPanel::clearList() {
    // Whatever is asked next owns the list: replies to earlier requests are dropped before the
    // rows are removed.
    listRequest_.renew();
    startLoading(myViewer_mc);
}

void WeeklyPanel::askRanking(bool solo_preferiti, int categoria, const OnReply& onReply) {
    clearList();
    // A week must have been chosen before this is called, since it is dereferenced here. The tab
    // handler tests for it; the other callers run when a week is picked.
    const auto& week = *mySelezionaSettimana.week();
    // Captures its arguments by value because it runs after this method has returned. It goes
    // through the whole method again, so the week is read afresh.
    const auto askAgain = [this, solo_preferiti, categoria, onReply] {
        askRanking(solo_preferiti, categoria, onReply);
    };
    app().myMobileClient.getClassificaSettimanale(
        1, rowsAsked, week.dal, week.al, solo_preferiti, orderByPoints, categoria, packCode,
        {listRequest_, askingAgainAfterLogin(listRequest_, askAgain, onReply), failedIn(myViewer_mc)});
}

void WeeklyPanel::askPosition(const Callback<const r_ClassificaMobileSingle&>& first,
                              const Callback<const Fault&>& failed, std::function<void()> askAgain) {
    positionRequest_.renew();
    // By default just the position is asked again. The national page passes its own `askAgain`,
    // because its ranking depends on the position.
    if (!askAgain) askAgain = [this, first, failed] { askPosition(first, failed); };
    const auto arrived = [this, first](const Reply& reply) {
        // `first` runs before the footer is filled, and on the national page it starts the ranking
        // request.
        first(*reply);
        tuaPosizioneAttuale_mc.setData(reply);
    };
    const auto lost = [this, failed](const Fault& fault) {
        failed(fault);
        tuaPosizioneAttuale_mc.caricamentoFallito();
    };
    const auto& week = *mySelezionaSettimana.week();
    app().myMobileClient.getPosizioneInClassificaSettimanale(
        week.dal, week.al, packCode,
        {positionRequest_, askingAgainAfterLogin(positionRequest_, askAgain, arrived), lost});
}

NationalPanel::NationalPanel(Layout layout) : WeeklyPanel(std::move(layout), "CLASSIFICHE_MOBILE") {
    // The clips "cat0" to "cat4" are stored by category number, so an index in `tabs_` is also a
    // category.
    for (int categoria = 0; categoria < categoryCount; ++categoria) {
        tabs_[categoria] = &header.take("cat" + std::to_string(categoria));
        onPress(*tabs_[categoria], [this, categoria] { myOnCategoriaMobileSelected(categoria); });
    }
    mySelezionaSettimana.onClick.connect(*this, [this] { onClick(); });
    onPress(header.take("trova_mc"), [this] { search(); });
    trova_txt.setLongest(longestText(TextKind::Search));
    trova_txt.changed.connect(*this, [this] {
        // Typing does not search here; the key beside the field does. Emptying the field brings
        // back the week's ranking.
        if (trova_txt.text().empty()) mySelezionaSettimana.refreshClick();
    });
}

void NationalPanel::onClick() {
    // Renews `listRequest_`, which also guards both callbacks below. If the player presses a tab
    // before the position arrives, the step to the own category is dropped, while the footer is
    // still filled under `positionRequest_`.
    clearList();
    // A tab or a search that the player chooses meanwhile comes before the player's own category.
    // Asked again after a login, the week starts over, so that the category is the player's own.
    askPosition({listRequest_, [this](const auto& reply) { myOnGetClassificaPosizioneSettimanale(reply); }},
                {listRequest_, failedIn(myViewer_mc)}, [this] { onClick(); });
}

void NationalPanel::myOnGetClassificaPosizioneSettimanale(const r_ClassificaMobileSingle& reply) {
    // The reply is not tested with `answered`: a player without a standing still gets a ranking,
    // that of the middle category.
    myOnCategoriaMobileSelected(openingCategory(reply));
}

void NationalPanel::myOnCategoriaMobileSelected(int categoria) {
    // The tabs can be pressed before there is a week to ask about.
    if (!mySelezionaSettimana.week()) return;
    pressOnly(categoria);
    askRanking(false, categoria, [this, categoria](const Reply& reply) { myOnGetClassifica(categoria, *reply); });
}

void NationalPanel::pressOnly(int categoria) {
    for (Clip* tab : tabs_) tab->setFrame(tab == tabs_[categoria] ? Pressed : Released);
}

int NationalPanel::getCategoriaMobileSelected() const {
    // The tabs' frames are the sole record of the selection. If several are pressed the lowest
    // category wins, and if none is, category 0.
    const auto* tab = std::find_if(tabs_.begin(), tabs_.end(), [](const Clip* tab) { return tab->frame() == Pressed; });
    return tab == tabs_.end() ? 0 : static_cast<int>(tab - tabs_.begin());
}

void NationalPanel::myOnGetClassifica(int categoria, const r_ClassificaMobileSingle& reply) {
    if (!answered(reply)) return myViewer_mc.caricamentoFallito();
    const WeeklyRows rows = rowsOf(reply);
    // A tab that the favourites have pressed meanwhile would filter all these rows away.
    pressOnly(categoria);
    followOwnRow(rows);
    // The category is read from the tabs again, after `followOwnRow` has had its chance to press
    // one.
    myViewer_mc.showRecords(MobileFilter{getCategoriaMobileSelected()}.classificaMobileCategoria(rows));
}

void NationalPanel::followOwnRow(const WeeklyRows& rows) {
    for (const auto& row : rows) {
        const auto categoria = categoryOf(*row);
        // Presses the player's own tab without releasing the others; the title below follows the
        // selection that results.
        if (categoria && isOwnRow(*row)) tabs_[*categoria]->setFrame(Pressed);
    }
    titolo_txt.setText(categoryTitle(getCategoriaMobileSelected()));
}

void NationalPanel::search() {
    if (trova_txt.text().empty()) return mySelezionaSettimana.refreshClick();
    clearList();
    // Found rows are shown without the category filter, and a login repeats the search with the
    // text then in the field.
    const auto found = [this](const Reply& reply) { myOnCercaInClassifica(*reply); };
    app().myMobileClient.cercaInClassifica(trova_txt.text(), {listRequest_,
                                                              askingAgainAfterLogin(
                                                                  listRequest_, [this] { search(); }, found),
                                                              failedIn(myViewer_mc)});
}

void NationalPanel::myOnCercaInClassifica(const r_ClassificaMobileSingle& reply) {
    answered(reply) ? myViewer_mc.showRecords(rowsOf(reply)) : myViewer_mc.caricamentoFallito();
}

FavouritesPanel::FavouritesPanel(Layout layout) : WeeklyPanel(std::move(layout), "CLASSIFICHE_MOBILE_PREFERITI") {
    mySelezionaSettimana.onClick.connect(*this, [this] {
        // Favourites are asked for across all categories, and neither of the two requests waits
        // for the other.
        askRanking(true, everyCategory, [this](const Reply& reply) { myOnGetClassificaPreferiti(*reply); });
        askPosition();
    });
}

void FavouritesPanel::myOnGetClassificaPreferiti(const r_ClassificaMobileSingle& reply) {
    if (!answered(reply)) return myViewer_mc.caricamentoFallito();
    // The rows go out through `arrived` before they are drawn here, and not at all when the reply
    // is a failure.
    arrived(rowsOf(reply));
    myViewer_mc.showRecords(rowsOf(reply), true);
}

}  // namespace quorvo
