/*
 * Shows one card per pack and lets the player tick those that go into the game. A card keeps its
 * pack in record and its tick in the frame of check_mc, so the tick has no other store. A refill
 * therefore has to read the ticks through ticked() first and put them back card by card.
 */
#include "dadu/menu/Gioca_PartitaTematica_Viewer.h"

#include "dadu/menu/CulturaGenerale.h"

namespace quorvo {

Gioca_PartitaTematica_Viewer_Item::Gioca_PartitaTematica_Viewer_Item() : TViewerItem("dadu/PackCard") {
    // Frame 2 is ticked and frame 1 is not, so each press flips the choice.
    onPress(check_mc, [this] { check_mc.setFrame(isSelezionato() ? 1 : 2); });
}

void Gioca_PartitaTematica_Viewer_Item::setData(int width, const Ref<i_MobilePacchetto>& pack) {
    record = pack;
    titolo_txt.setText(firstText(pack->nome));
    descrizione_postAcquisto_txt.setText(firstText(pack->descrizione_postAcquisto));
    const int total = pack->calcolaDomandeTotali();
    const int unseen = pack->calcolaDomandeInedite();
    domande_totali_txt.setText(std::to_string(total));
    domande_inedite_txt.setText(std::to_string(unseen));
    // Questions already drawn are worked out, not asked for: 200 in total with 150 unseen gives
    // 50.
    domande_estratte_txt.setText(std::to_string(total - unseen));
    testi_mc.scaleToWidth(width);

    // One product has its icon in the layout; another pack shows its own image if it has bytes,
    // and otherwise nothing is loaded.
    if (pack->codice_prodotto_market == culturaGeneraleCode) {
        take("Gioca_Tematica_Icone_CulturaGenerale").show();
    } else if (hasBytes(pack->Image)) {
        target_mc.load(*pack->Image);
    }
}

void Gioca_PartitaTematica_Viewer::showRecords(const std::vector<Ref<i_MobilePacchetto>>& packs) {
    const std::vector<PackHandle> before = ticked();
    fill<Gioca_PartitaTematica_Viewer_Item>(packs, [&](auto& card, const Ref<i_MobilePacchetto>& pack, int) {
        card.setData(rowWidth(), pack);
        // Packs are matched by Id, so a tick survives even when the new list holds other objects
        // for the same packs.
        const auto isThis = [&](const PackHandle& other) { return other.record->Id == pack->Id; };
        if (std::any_of(before.begin(), before.end(), isThis)) card.setAsSelezionato();
    });
}

std::vector<PackHandle> Gioca_PartitaTematica_Viewer::ticked() const {
    std::vector<PackHandle> packs;
    for (const auto* card : rows<Gioca_PartitaTematica_Viewer_Item>()) {
        if (card->isSelezionato()) packs.push_back({card->record});
    }
    return packs;
}

}  // namespace quorvo
