/*
 * Slides the player between a country's regions, a region's pubs and one pub's card, with a map
 * that can be laid over the lists. start() slides the screen in and only then gets the pubs, from
 * the database or the service, and opens the first country. The slides share myTween1, and the
 * handlers that change the screen give up while canITween() says no, so one move ends before the
 * next begins. sezione_aperta records the depth, which tells the back button where to go and the
 * map what to bring back.
 */
#include "pubs/TrovaPub.h"

#include <array>

#include "api/TextLimits.h"
#include "platform/Letters.h"
#include "pubs/PubCache.h"
#include "pubs/PubDownload.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

struct TrovaPub::Country {
    std::string_view codice_iso;
    std::string_view titolo;
    std::string_view previewFormat = "jpeg";

    static const std::array<Country, 6> all;
};

// The first is the one that opens. The service files England under "UK". The header places the buttons.
const std::array<TrovaPub::Country, 6> TrovaPub::Country::all{{
    {"IT", "Italia", "png"},
    {"ES", "Spagna"},
    {"PT", "Portogallo"},
    {"UK", "Inghilterra"},
    {"PL", "Polonia"},
    {"VE", "Venezuela"},
}};

TrovaPub::TrovaPub() : TNavigationBase("pubs/TrovaPub") {
    for (const char* key : {"UI_mc/myBack_btn", "attesa_mc/myBack_btn", "UI3_mc/myBack_btn", "UI4_mc/myBack_btn"}) {
        onPress(take(key), [this] { myOnBack(); });
    }
    for (const Country& country : Country::all) {
        Clip& button = countryButton(country);
        button.take<TextField>("titolo_txt").setText(country.titolo);
        // The captured reference stays valid because it points into the static Country::all.
        onPress(button, [this, &country] { openLingua(country); });
    }
    onPress(switch_map_mc, [this] { myOnSwitchMap(); });
    find_txt.setLongest(longestText(TextKind::Search));
    find_txt.focusIn.connect(*this, [this] { myOnChangeTextLocale_FocusIn(); });
    find_txt.changed.connect(*this, [this] { target_map_mc.myOnChangeTextLocale(find_txt.text()); });
    myTrovaPub_Home_mc.OnClick.connect(*this, [this](auto& row) { OnClick(row); });
    TrovaPub_Home_Regione_mc.OnClick.connect(*this, [this](auto& row) { OnClickRegione(row); });

    countryPreview_.myHelpIcon_mc.hide();  // It has no help page.
    regionPreview_.myHelpIcon_mc.setTopic("TROVAPUB_REGIONE_ADS", "TROVAPUB_REGIONE");
    UI4_mc.hide();
    UI6_mc.hide();
    target_map_mc.hide();
    setActiveView();
}

Clip& TrovaPub::countryButton(const Country& country) {
    return countryHeader_.take("TrovaPub_Pulsante_" + std::string(country.codice_iso) + "_mc");
}

void TrovaPub::start() {
    calculateScaleFactorWH(take("background_legno_mc"));
    for (Clip* part : {&UI_mc, &attesa_mc, &countryHeader_, &regionHeader_}) calculateScaleFactorW(*part);
    calculateScaleFactorW(countryPreview_);
    calculateScaleFactorW(regionPreview_);
    countryPreview_.close();
    showCountryControls(false);

    // The data waits for the end of the slide: openLingua() does nothing while canITween() says
    // no, and the first country would then stay closed.
    slideFrom(myTween1, *this, offRight(), 0, Ease::StrongOut, [this] { tryToDownloadData(); });
    startSoundBase("SoundBase_TrovaPub");
}

void TrovaPub::tryToDownloadData() {
    if (hasFreshPubs(database(), device().clock.now())) return showLocali();

    myTrovaPub_Home_mc.caricamentoInCorso();
    myTrovaPub_Home_mc.show();
    downloadPubs({*this, [this](bool downloaded) {
                      // After a failed download the pubs stored earlier still serve; the list
                      // reports a failure only when there are none.
                      downloaded || !database().myLocali.empty() ? showLocali() : myTrovaPub_Home_mc.noImage();
                  }});
}

void TrovaPub::showLocali() {
    openLingua(Country::all.front());
}

void TrovaPub::openLingua(const Country& country) {
    if (!canITween()) return;
    // Countries are told apart by address, so the argument must be an element of Country::all, not
    // a copy.
    for (const Country& other : Country::all) countryButton(other).setFrame(&other == &country ? 2 : 1);
    const Clip& button = countryButton(country);
    slide(myTween1, cursore_mc, button.x() + button.width() / 2, Ease::StrongOut);
    myTrovaPub_Home_mc.showByRegione(database().findLocaliForLanguage(country.codice_iso));
    attesa_mc.hide();
    // The controls stay away until the preview calls closeLiveAnteprima().
    showCountryControls(false);

    countryPreview_.setImageFormat(std::string(country.previewFormat));
    countryPreview_.setGalleryCodiceUnivoco("quorvomobile-classifichelive-trovapub-" + lowerCase(country.titolo));
    countryPreview_.setModeTrovaPub(*this, country.titolo);
    countryPreview_.setCache(false);
    countryPreview_.start();
    countryPreview_.show();
    sezione_aperta = Sezione::Nazione;
}

void TrovaPub::closeLiveAnteprima() {
    showCountryControls(true);
}

void TrovaPub::showCountryControls(bool shown) {
    countryHeader_.setVisible(shown);
    myTrovaPub_Home_mc.setVisible(shown);
    UI_mc.setVisible(shown);
}

void TrovaPub::OnClick(TrovaPub_Home_Item& row) {
    if (!canITween()) return;
    const std::string name = regionName(row.myLocaliByRegione);
    // No country opens, and so the row stays, while this screen slides.
    slide(myTween1, UI3_mc, offLeft(UI3_mc), Ease::StrongIn, [this, &row, name] {
        UI3_mc.hide();
        UI4_mc.show();
        regione_txt.setText(name);
        TrovaPub_Home_Regione_mc.showByRegione(row.myLocaliByRegione);
        slideFrom(myTween1, UI4_mc, offRight(), 0, Ease::StrongIn);
    });
    // Set at once rather than after the slide, because closeLiveAnteprimaRegione() brings the
    // controls back only if the section is already Regione.
    sezione_aperta = Sezione::Regione;
    showRegionControls(false);

    // The region's code extends the country's: for Lazio in Italia it is
    // "quorvomobile-classifichelive-trovapub-italia-lazio".
    regionPreview_.setGalleryCodiceUnivoco(countryPreview_.getGalleryCodiceUnivoco() + "-" + lowerCase(name));
    regionPreview_.setModeTrovaPubRegione(*this, lowerCase(name));
    regionPreview_.start();
    regionPreview_.show();
}

void TrovaPub::closeLiveAnteprimaRegione() {
    // The player may have gone back without waiting for the preview.
    if (sezione_aperta == Sezione::Regione) showRegionControls(true);
}

void TrovaPub::showRegionControls(bool shown) {
    regionHeader_.setVisible(shown);
    TrovaPub_Home_Regione_mc.setVisible(shown);
    // UI_mc serves the country and the region alike, so a preview that ends after its region was
    // left must not switch it on again.
    UI_mc.setVisible(shown);
}

void TrovaPub::OnClickRegione(TrovaPub_Home_Regione_Item& row) {
    if (!canITween()) return;
    slide(myTween1, UI4_mc, offLeft(UI4_mc), Ease::StrongIn, [this] {
        UI4_mc.hide();
        tools_mc.hide();
        UI6_mc.show();
        slideFrom(myTween1, UI6_mc, offRight(), 0, Ease::StrongOut);
    });
    sezione_aperta = Sezione::Scheda;
    // The card is filled while the list is still sliding away, so its requests are under way
    // before it appears.
    UI6_mc.setData(row);
}

void TrovaPub::myOnBack() {
    if (!canITween()) return;
    sound_Indietro();
    // The map comes off first, and the section under it stays as it was.
    if (target_map_mc.isOpen()) return closeMappa();
    switch (sezione_aperta) {
        case Sezione::Scheda: return backToRegion();
        case Sezione::Regione: return backToCountry();
        case Sezione::Nazione:
        case Sezione::None: return slideOutToDashBoard();
    }
}

void TrovaPub::backToRegion() {
    slide(myTween1, UI6_mc, offRight(), Ease::StrongIn, [this] {
        // Closing before the list returns ends the card's use of the row, which a later
        // showByRegione() may replace.
        UI6_mc.close();
        UI4_mc.show();
        slide(myTween1, UI4_mc, 0, Ease::StrongOut, [this] {
            sezione_aperta = Sezione::Regione;
            tools_mc.show();
            setActiveView();
        });
    });
}

void TrovaPub::backToCountry() {
    slide(myTween1, UI4_mc, offRight(), Ease::StrongIn, [this] {
        UI4_mc.hide();
        UI3_mc.show();
        slideFrom(myTween1, UI3_mc, offLeft(UI3_mc), 0, Ease::StrongIn, [this] {
            // Changed last, once the regions are in place, since myOnBack() picks its next step by
            // it.
            sezione_aperta = Sezione::Nazione;
            UI_mc.show();
            setActiveView();
        });
    });
}

void TrovaPub::myOnSwitchMap() {
    if (canITween()) target_map_mc.isOpen() ? closeMappa() : showMappa();
}

void TrovaPub::myOnChangeTextLocale_FocusIn() {
    // While a slide runs the map cannot open, so the field gives its focus back rather than take a
    // search with no map to show it.
    if (!target_map_mc.isOpen()) canITween() ? showMappa() : find_txt.blur();
}

void TrovaPub::showMappa() {
    // The search lies in the country's header, which therefore stands over the map from wherever it is opened.
    UI4_mc.hide();
    // Opening a region left UI3_mc beyond the left edge and hidden, so it has to be put back.
    UI3_mc.setX(0);
    UI3_mc.show();
    myTrovaPub_Home_mc.hide();
    countryHeader_.setFrame(2);
    switch_map_mc.setFrame(2);
    target_map_mc.showMappa();
}

void TrovaPub::closeMappa() {
    target_map_mc.closeMappa();
    find_txt.blur();
    switch_map_mc.setFrame(1);
    countryHeader_.setFrame(1);
    myTrovaPub_Home_mc.show();
    // From a region, for example, UI3_mc goes again and UI4_mc returns; in the card's section both
    // stay hidden.
    UI3_mc.setVisible(sezione_aperta == Sezione::Nazione);
    UI4_mc.setVisible(sezione_aperta == Sezione::Regione);
}

}  // namespace quorvo
