/*
 * Fills the list of a country's regions, one row for each group that groupByRegion makes, and
 * passes a tap on with the row itself.
 */
#include "pubs/TrovaPub_Home.h"

#include "platform/display/TextField.h"

namespace quorvo {

void TrovaPub_Home_Item::setData(int width, Pubs pubs, const Signal<TrovaPub_Home_Item&>& OnClick) {
    // Kept first, because the lines below and the receiver of the tap read it from the row.
    myLocaliByRegione = std::move(pubs);
    const std::string name = regionName(myLocaliByRegione);
    // A state that is there but empty still makes a group, which needs a name.
    take<TextField>("regione_txt").setText(name.empty() ? "no geocode state" : name);
    take<TextField>("nregione_txt").setText(std::to_string(myLocaliByRegione.size()));
    scaleToWidth(width);
    onTap([this, &OnClick] {
        sound_Avanti();
        OnClick(*this);
    });
}

TrovaPub_Home::TrovaPub_Home(Layout layout) : TViewerBase(std::move(layout), {}) {
    setWindow(width(), height());
}

void TrovaPub_Home::showByRegione(const RefList<i_gestionale_locali>& pubs) {
    fill<TrovaPub_Home_Item>(groupByRegion(pubs),
                             [this](auto& row, const Pubs& group, int) { row.setData(rowWidth(), group, OnClick); });
}

}  // namespace quorvo
