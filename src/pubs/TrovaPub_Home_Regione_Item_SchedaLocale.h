#pragma once

#include "gallery/Gallery_Viewer.h"
#include "platform/display/Picture.h"
#include "pubs/TrovaPub_Home_Regione.h"
#include "pubs/TrovaPub_Home_Regione_Item_SchedaLocale_Classifiche.h"
#include "pubs/TrovaPub_Home_Regione_Item_SchedaLocale_NoteLocale.h"
#include "pubs/TrovaPub_Home_Regione_Item_SchedaLocale_VotaLocale.h"

namespace quorvo {

/// The card of one pub: its name, logo and phone number over five tabs. One card serves every pub of a visit.
class TrovaPub_Home_Regione_Item_SchedaLocale final : public TNavigationBase {
public:
    explicit TrovaPub_Home_Regione_Item_SchedaLocale(Layout layout);

    /// Opens on the notes, while the photos and the logo load. The row must stay until the card is closed.
    void setData(TrovaPub_Home_Regione_Item& row);
    /// Hides the card, which hears no more replies.
    void close();

private:
    using Note = TrovaPub_Home_Regione_Item_SchedaLocale_NoteLocale;
    using Classifiche = TrovaPub_Home_Regione_Item_SchedaLocale_Classifiche;
    using VotaLocale = TrovaPub_Home_Regione_Item_SchedaLocale_VotaLocale;
    enum Tab { Photos, Notes, Map, Ranking, Vote };

    void onSchedaSelezionata(Tab tab);
    void chiudiPannelli();
    void showImage();
    void myOnGetGalleryImage_Result(const Ref<r_gestionale_locali>& reply);
    void onNetStatusCallBack_GetLocaleById();
    void myOnLogoLoaded(Size size);
    void showNote();
    void showMappa();
    void showClassifica();
    void showClassifica_Result1(const r_classifiche_live_per_squadra& reply);
    /// The ranking could not be had: the month's header goes, as when nobody has played.
    void classificaFallita();
    void showVotaIlLocale();
    void onCallPhone();
    i_gestionale_locali& pub() const { return *trovaPub_Home_Regione_Item->myLocaliByRegione; }

    Clip& UI2_mc = take("UI2_mc");
    TextField& nomepub_txt = take<TextField>("nomepub_txt");
    TextField& indirizzo_txt = take<TextField>("indirizzo_txt");
    TextField& telefono_da_chiamare_txt = take<TextField>("telefono_da_chiamare_txt");
    Clip& photo_mc = take("photo_mc");
    Picture& myLoader = take<Picture>("photo_mc/target_mc");
    Gallery_Viewer& myGalleryViewer_mc = take<Gallery_Viewer>("myGalleryViewer_mc");
    Note& note_mc = take<Note>("note_mc");
    Clip& target_map_mc = take("target_map_mc");
    Clip& classifica_locale_ui_mc = take("classifica_locale_ui_mc");
    TextField& classificalocale_data_txt = take<TextField>("classificalocale_data_txt");
    Classifiche& ranking_ = take<Classifiche>("myTrovaPub_Home_Regione_Item_SchedaLocale_Classifiche_mc");
    VotaLocale& vota_mc = take<VotaLocale>("vota_mc");

    Watched<TrovaPub_Home_Regione_Item> trovaPub_Home_Regione_Item;
    /// The reply that brought this pub's photos.
    Ref<r_gestionale_locali> immaginiRicevute;
    /// These hear replies for as long as the same pub, or the same tab, is shown.
    Owner shownPub_;
    Owner shownTab_;
};

}  // namespace quorvo
