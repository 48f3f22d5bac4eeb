#pragma once

#include "shell/QuorvoMobile.h"
#include "support/app/AppTest.h"

namespace quorvo {

/// The app with the steps that lead to each page of the rankings.
class RankingsTest : public AppTest {
protected:
    static constexpr auto screen = "ClassificheMobileSettimanali";
    static constexpr auto galleryCall = "getGalleryImageByCodiceUnivoco";
    static constexpr auto rankingCall = "getClassificaSettimanaleV2";
    static constexpr auto positionCall = "getPosizioneInClassificaSettimanaleV2";
    static constexpr auto weeksCall = "getListaClassificheSettimanali";
    static constexpr auto nicknameCall = "cercaInClassificaV2";
    static constexpr auto leadersCall = "getClassificaRegionalePrimiPerOgniRegione";
    static constexpr auto regionCall = "getClassificaLiveRegionale";
    static constexpr auto hallOfFameCall = "getClassifica";
    static constexpr auto searchCall = "findSquadraByName";

    // The controls that lead from page to page.
    static constexpr auto goOn = "prosegui_mc";
    static constexpr auto toWeekly = "classifica_nazionale_mobile_cerchio_mc";
    static constexpr auto toFavourites = "preferiti_cerchio_mc";
    static constexpr auto toPosition = "tuaPosizioneAttuale_mc";
    static constexpr auto champion = "ClassificheMobileSettimanali_Live_Viewer_Item[0]";
    static constexpr auto region = "ClassificheMobileSettimanali_Live_Viewer_Item[1]";

    /// From a fresh start to the sponsor in front of the live page.
    void openPreview() {
        launchToHome();
        openSection("C");
    }
    void openLive() {
        openPreview();
        tap("prosegui_mc");
    }
    void openWeekly() {
        openLive();
        tap("classifica_nazionale_mobile_mc");
    }
    /// From the live page; row 0 is the champion's.
    void tapLeader(int row) { tap("ClassificheMobileSettimanali_Live_Viewer_Item[" + std::to_string(row) + "]"); }

    /// Has the service say that the player has this standing.
    void standAt(i_ClassificaMobileSingle own) { answerRows(positionCall, {makeRef(std::move(own))}); }
    void answerRows(const char* method, const RefList<i_ClassificaMobileSingle>& rows) {
        gateway.answer(method, makeRef<r_ClassificaMobileSingle>(
                                   {{}, makeRef<i_ClassificaMobileSingle_result>({.classifica = rows})}));
    }

    /// The first few of the fields of that name.
    std::vector<std::string> firstTexts(std::string_view path, std::size_t count) {
        auto all = texts(path);
        all.resize(std::min(all.size(), count));
        return all;
    }
};

}  // namespace quorvo
