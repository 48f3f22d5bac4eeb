#pragma once

#include "platform/display/TextInput.h"
#include "rankings/ClassificheMobileSettimanali_Classifica_Live_Anteprima.h"
#include "rankings/ClassificheMobileSettimanali_Live_DatoRilevatoDa.h"
#include "rankings/LiveViewers.h"
#include "rankings/RankingPanel.h"

// The pages about the teams that play in the pubs.

namespace quorvo {

/// A page that opens behind a sponsor preview, and has a footer that says where its data come from.
class LivePanel : public RankingPanel, public AnteprimaOwner {
public:
    ClassificheMobileSettimanali_Live_DatoRilevatoDa& tuaPosizioneAttuale_mc =
        header.take<ClassificheMobileSettimanali_Live_DatoRilevatoDa>("tuaPosizioneAttuale_mc");

protected:
    explicit LivePanel(Layout layout);

    HelpIcon& myHelpIcon_mc = header.take<HelpIcon>("myHelpIcon_mc");
    ClassificheMobileSettimanali_Classifica_Live_Anteprima& anteprima_mc =
        take<ClassificheMobileSettimanali_Classifica_Live_Anteprima>("anteprima_mc");
    Owner listRequest_;
};

/// The champion and the leader of each region.
class LeadersPanel final : public LivePanel {
public:
    explicit LeadersPanel(Layout layout);

    /// Once for the screen's life; every visit shows the same sponsor.
    void startAnteprima() { anteprima_mc.start(); }
    void open();
    void closeLiveAnteprima() override;

    ClassificheMobileSettimanali_Live_Viewer& myViewer_mc =
        take<ClassificheMobileSettimanali_Live_Viewer>("myViewer_mc");

private:
    void myOnGetClassificaLiveNazionale(const r_classifiche_live_per_nazione& reply);
};

/// One region's ranking or the hall of fame, and the search for a team.
class TeamsPanel final : public LivePanel {
public:
    TeamsPanel(Layout layout, const LeadersPanel& leaders);

    void openRegion(const i_classifiche_live_per_nazione& leader);
    void openHallOfFame();
    void closeLiveAnteprima() override;

private:
    void reset(int headerFrame, const std::string& helpArea);
    void myOnGetClassificaRegionale(const r_classifiche_live_per_squadra& reply);
    /// The hall of fame.
    void myOnGetClassificaRegionaleNazionale(const r_gestionale_hof_stagionale& reply);
    void search();
    void myOnClassificheLiveCerca_Result(const r_Squadra& reply);
    /// The search's results while there is a text to look for, the ranking otherwise.
    void showList();

    const LeadersPanel& leaders_;
    TextInput& trova_txt = header.take<TextInput>("trova_txt");
    ClassificheMobileSettimanali_LiveRegione_Viewer& myViewer_mc =
        take<ClassificheMobileSettimanali_LiveRegione_Viewer>("myViewer_mc");
    ClassificheMobileSettimanali_SquadraFinder_Viewer& myViewerFinder_mc =
        take<ClassificheMobileSettimanali_SquadraFinder_Viewer>("myViewerFinder_mc");
    Owner searchRequest_;
};

}  // namespace quorvo
