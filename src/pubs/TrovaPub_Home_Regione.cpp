/*
 * Fills the list of a region's pubs in county order and passes a tap on with the row, whose pub
 * the card then reads.
 */
#include "pubs/TrovaPub_Home_Regione.h"

#include "pubs/PubTexts.h"

namespace quorvo {

void TrovaPub_Home_Regione_Item::setData(int width, Ref<i_gestionale_locali> pub,
                                         const Signal<TrovaPub_Home_Regione_Item&>& OnClick) {
    take<TextField>("nome_txt").setText(orEmpty(pub->nome_locale));
    take<TextField>("provincia_txt").setText(orEmpty(pub->provincia));
    take<TextField>("giorni_txt").setText(getSiGiocaIl(*pub));
    take<TextField>("telefono_txt").setText("Tel. " + orEmpty(pub->telefono));
    indirizzo_txt.setText(addressLine(*pub));
    setFrame(pub->stato_serate == kSeratePlaying ? "playing" : "waiting");
    // Moved last, because the lines above still read pub.
    myLocaliByRegione = std::move(pub);
    scaleToWidth(width);
    // The signal is captured by reference and belongs to the list, which must therefore outlive
    // the tap.
    onTap([this, &OnClick] {
        sound_Avanti();
        OnClick(*this);
    });
}

TrovaPub_Home_Regione::TrovaPub_Home_Regione(Layout layout) : TViewerBase(std::move(layout), {}) {
    setWindow(width(), height());
}

void TrovaPub_Home_Regione::showByRegione(Pubs& pubs) {
    sortByCounty(pubs);
    fill<TrovaPub_Home_Regione_Item>(
        pubs, [this](auto& row, const auto& pub, int) { row.setData(rowWidth(), pub, OnClick); });
}

}  // namespace quorvo
