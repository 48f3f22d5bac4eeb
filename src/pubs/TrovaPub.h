/*
 * Declares the pub finder's screen, whose parts are bound by path to clips of its layout when it
 * is built. Presses and slides move it through the sections, the previews report back through the
 * two closeLiveAnteprima overrides, and the map lies over the sections without being one of them.
 */
#pragma once

#include "platform/display/TextInput.h"
#include "pubs/OverviewMap.h"
#include "pubs/TrovaPub_Home.h"
#include "pubs/TrovaPub_Home_Regione_Item_SchedaLocale.h"
#include "rankings/ClassificheMobileSettimanali_Classifica_Live_Anteprima.h"

namespace quorvo {

/// The pub finder: from a country to a region to the card of one pub, or all the pubs on a map.
class TrovaPub final : public TNavigationBase, AnteprimaTrovaPubOwner {
public:
    TrovaPub();
    void start() override;
    void myOnBack() override;

private:
    using Anteprima = ClassificheMobileSettimanali_Classifica_Live_Anteprima;
    // How deep the player is: None until a country first opens, Nazione for its regions, Regione
    // for one region's pubs, Scheda for one pub's card.
    enum class Sezione { None, Nazione, Regione, Scheda };
    struct Country;

    void tryToDownloadData();
    void showLocali();
    void openLingua(const Country& country);
    void OnClick(TrovaPub_Home_Item& row);
    void OnClickRegione(TrovaPub_Home_Regione_Item& row);
    void closeLiveAnteprima() override;
    void closeLiveAnteprimaRegione() override;
    void showCountryControls(bool shown);
    void showRegionControls(bool shown);
    void backToRegion();
    void backToCountry();

    void myOnSwitchMap();
    void myOnChangeTextLocale_FocusIn();
    void showMappa();
    void closeMappa();

    // Looks the button up by the country's codice_iso, for instance "TrovaPub_Pulsante_IT_mc".
    Clip& countryButton(const Country& country);

    // These references are bound while the screen is built, after the base class has been
    // constructed, and cannot be pointed elsewhere later.
    Clip& UI_mc = take("UI_mc");
    Clip& tools_mc = take("UI_mc/tools_mc");
    Clip& switch_map_mc = take("UI_mc/switch_map_mc");
    /// The title and the way home, until there are pubs to show.
    Clip& attesa_mc = take("attesa_mc");

    Clip& UI3_mc = take("UI3_mc");
    Clip& countryHeader_ = take("UI3_mc/UI2_mc");
    Clip& cursore_mc = take("UI3_mc/cursore_mc");
    TextInput& find_txt = take<TextInput>("UI3_mc/find_txt");
    TrovaPub_Home& myTrovaPub_Home_mc = take<TrovaPub_Home>("UI3_mc/myTrovaPub_Home_mc");
    Anteprima& countryPreview_ = take<Anteprima>("UI3_mc/anteprima_mc");

    Clip& UI4_mc = take("UI4_mc");
    Clip& regionHeader_ = take("UI4_mc/UI2_mc");
    TextField& regione_txt = take<TextField>("UI4_mc/UI2_mc/regione_txt");
    TrovaPub_Home_Regione& TrovaPub_Home_Regione_mc = take<TrovaPub_Home_Regione>("UI4_mc/TrovaPub_Home_Regione_mc");
    Anteprima& regionPreview_ = take<Anteprima>("UI4_mc/anteprima_mc");

    TrovaPub_Home_Regione_Item_SchedaLocale& UI6_mc = take<TrovaPub_Home_Regione_Item_SchedaLocale>("UI6_mc");
    OverviewMap& target_map_mc = take<OverviewMap>("target_map_mc");

    Sezione sezione_aperta = Sezione::None;
};

}  // namespace quorvo
