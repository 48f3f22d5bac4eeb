/*
 * Moves the player between the ranking panels by sliding one off the stage and then the next one
 * in. A press passes through wire to a move such as toLive, which sets myPagina and calls
 * exchange; the position details leave myPagina alone. myPagina then decides what the back button
 * does, which weekly panel the details return to and whether arriving favourites still matter. The
 * slides share myTween1, so presses are ignored while a move cannot start.
 */
#include "rankings/ClassificheMobileSettimanali.h"

#include "rankings/LivePanels.h"
#include "rankings/PositionPanel.h"
#include "rankings/WeeklyPanels.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

using Classifiche = ClassificheMobileSettimanali;
using enum Classifiche::Pagina;

// UI4_mc is built with UI3_mc, so UI3_mc must stay declared before it: members are initialised in
// the order of their declaration.
Classifiche::ClassificheMobileSettimanali()
    : TNavigationBase("rankings/ClassificheMobileSettimanali"),
      UI_mc(take<NationalPanel>("UI_mc")),
      UI2_mc(take<FavouritesPanel>("UI2_mc")),
      UI3_mc(take<LeadersPanel>("UI3_mc")),
      UI4_mc(take<TeamsPanel>("UI4_mc", UI3_mc)),
      UI5_mc(take<PositionPanel>("UI5_mc")) {
    wire(UI_mc.header, {"preferiti_mc", "preferiti_cerchio_mc"}, &Classifiche::toFavourites);
    wire(UI_mc.header, {"live_mc", "live_cerchio_mc"}, &Classifiche::toLive);
    wire(UI2_mc.header, {"nazionale_mc", "nazionale_cerchio_mc"}, &Classifiche::fromFavourites);
    wire(UI3_mc.header, {"classifica_nazionale_mobile_mc", "classifica_nazionale_mobile_cerchio_mc"},
         &Classifiche::fromLive);
    wire(UI4_mc.header, {"classifica_nazionale_mobile_mc"}, &Classifiche::fromRegion);
    wire(UI5_mc.header, {"classifica_mobile_mc"}, &Classifiche::fromPosition);
    for (WeeklyPanel* panel : std::initializer_list<WeeklyPanel*>{&UI_mc, &UI2_mc}) {
        wire(panel->header, {"tuaPosizioneAttuale_mc"}, &Classifiche::toPosition);
        panel->mySelezionaSettimana.onClick.connect(*this, [this] { sound_Click(); });
    }
    UI2_mc.arrived.connect(*this, [this](const WeeklyRows& rows) {
        // Favourites that come after the player has moved on leave the national page alone.
        if (myPagina == ClassificaPreferitiMobile) UI_mc.followOwnRow(rows);
    });
    UI3_mc.myViewer_mc.OnClick.connect(
        *this, [this](const auto& record, bool is_campione) { OnClickClassificaLiveRegione(record, is_campione); });
    onPress(myBack_btn, [this] { myOnBack(); });
    setActiveView();
}

void Classifiche::setPacchetto(const std::string& pacchettoNome) {
    UI_mc.header.take<TextField>("nome_classifica_txt").setText("Classifica " + pacchettoNome);
    UI_mc.header.take("live_mc").hide();
}

void Classifiche::start() {
    calculateScaleFactorWH(take("background_legno_mc"));
    calculateScaleFactorW(myBack_btn);
    for (Clip* panel : std::initializer_list<Clip*>{&UI2_mc, &UI3_mc, &UI4_mc, &UI5_mc}) {
        panel->setX(offLeft(*panel));
        panel->hide();
    }
    UI_mc.mySelezionaSettimana.start();
    UI3_mc.startAnteprima();

    if (openedFromGame()) {
        // The way back from the favourites doubles as the opening move. UI2_mc is hidden by now,
        // so its slide is not seen, and UI_mc then comes to 0.
        fromFavourites();
    } else {
        // The weekly page stays where it is, and loads behind the live one.
        myPagina = ClassificaNazionaleLive;
        UI3_mc.open();
        UI3_mc.show();
        // The live panel slides in over the national page, which is hidden once it is covered.
        slide(myTween1, UI3_mc, 0, Ease::StrongIn, [this] { UI_mc.hide(); });
    }
    startSoundBase("SoundBase_Classifica");
}

void Classifiche::myOnBack() {
    // The back button does not go through wire, so it needs its own check for a move under way.
    if (!canITween()) return;
    sound_Indietro();
    myPagina == ClassificaNazionaleLiveRegione ? fromRegion() : leave();
}

void Classifiche::wire(Clip& header, std::initializer_list<std::string_view> controls, void (Classifiche::*move)()) {
    for (const std::string_view control : controls) {
        onPress(header.take(control), [this, move] {
            if (canITween()) (this->*move)();
        });
    }
}

// The caller places the incoming panel first, unless it still stands where its own exit left it.
// For example, toFavourites puts UI2_mc off right and sends UI_mc off left, so fromFavourites
// finds UI_mc waiting on the left. `between` runs when the outgoing panel is hidden and the
// incoming one has yet to move.
void Classifiche::exchange(Clip& out, double outX, Clip& in, Action between) {
    stage().setFocus(nullptr);
    in.show();
    slide(myTween1, out, outX, Ease::StrongIn, [this, &out, &in, between = std::move(between)] {
        // Off the stage, a spinner would still ask for frames.
        out.hide();
        if (between) between();
        slide(myTween1, in, 0, Ease::StrongIn);
    });
}

void Classifiche::toFavourites() {
    // The page is set before the weeks are asked for, because the arrived handler passes the
    // favourites on only while this page is current.
    myPagina = ClassificaPreferitiMobile;
    UI2_mc.setX(offRight());
    exchange(UI_mc, offLeft(UI_mc), UI2_mc);
    UI2_mc.mySelezionaSettimana.start();
}

void Classifiche::fromFavourites() {
    myPagina = ClassificaNazionaleMobile;
    exchange(UI2_mc, offRight(), UI_mc);
}

void Classifiche::toLive() {
    myPagina = ClassificaNazionaleLive;
    UI3_mc.setX(offLeft(UI3_mc));
    exchange(UI_mc, offRight(), UI3_mc);
    UI3_mc.open();
    myBack_btn.show();
}

void Classifiche::fromLive() {
    myPagina = ClassificaNazionaleMobile;
    myBack_btn.hide();
    exchange(UI3_mc, offLeft(UI3_mc), UI_mc);
}

Clip& Classifiche::weeklyPanel() const {
    if (myPagina == ClassificaPreferitiMobile) return UI2_mc;
    return UI_mc;
}

void Classifiche::toPosition() {
    // The national page's standing counts, also under the favourites.
    const auto& footer = UI_mc.tuaPosizioneAttuale_mc;
    if (!footer.iHavePlayed()) return;
    UI5_mc.setData(footer.standing().get());
    UI5_mc.setX(offRight());
    exchange(weeklyPanel(), offLeft(weeklyPanel()), UI5_mc);
}

void Classifiche::fromPosition() {
    // myPagina has not changed since toPosition, so weeklyPanel gives the same panel that made way
    // for the details.
    exchange(UI5_mc, offRight(), weeklyPanel());
}

void Classifiche::OnClickClassificaLiveRegione(const i_classifiche_live_per_nazione& record, bool is_campione) {
    if (!canITween()) return;
    myPagina = ClassificaNazionaleLiveRegione;
    is_campione ? UI4_mc.openHallOfFame() : UI4_mc.openRegion(record);
    // A region's header has its own way back.
    myBack_btn.setVisible(is_campione);
    UI4_mc.setX(offRight());
    exchange(UI3_mc, offLeft(UI3_mc), UI4_mc);
}

void Classifiche::fromRegion() {
    myPagina = ClassificaNazionaleLive;
    // The back button waits until the region panel is off the stage, so it does not appear beside
    // that panel's own way back.
    exchange(UI4_mc, offRight(), UI3_mc, [this] { myBack_btn.show(); });
}

void Classifiche::leave() {
    // The destination is worked out before the slide starts, and the callback holds that value
    // alone, so it reads nothing of this screen when it runs.
    slide(myTween1, *this, offRight(), Ease::StrongIn,
          [toGame = openedFromGame()] { toGame ? app().reOpenGiocaFromClassifica() : app().openDashBoard(); });
}

}  // namespace quorvo
