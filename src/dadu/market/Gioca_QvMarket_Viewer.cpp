#include "dadu/market/Gioca_QvMarket_Viewer.h"

#include <algorithm>

#include "dadu/market/MarketRules.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

constexpr int sponsorCard = 2;
constexpr int tagWithText = 2;

}  // namespace

Gioca_QvMarket_Viewer_Item::Gioca_QvMarket_Viewer_Item(Layout layout) : TViewerItem(std::move(layout)) {}

void Gioca_QvMarket_Viewer_Item::showNameAndPicture(const Ref<i_MobilePacchetto>& pack) {
    record = pack;
    titolo_txt.setText(firstText(pack->nome));
    target_mc.clear();
    if (hasBytes(pack->Image)) target_mc.load(*pack->Image);
}

void Gioca_QvMarket_Viewer_Item::setData(int width, const Ref<i_MobilePacchetto>& pack, Action onClick) {
    showNameAndPicture(pack);
    if (pack->is_sponsor) setFrame(sponsorCard);
    showPriceTag();
    take<TextField>("descrizione_txt").setText(firstText(pack->descrizione_preAcquisto));
    take("testi_mc").scaleToWidth(width);
    onTap([onClick = std::move(onClick)] {
        sound_Avanti();
        onClick();
    });
}

void Gioca_QvMarket_Viewer_Item::setData(const Ref<i_MobilePacchetto>& pack) {
    showNameAndPicture(pack);
    take<TextField>("numero_domande_txt").setText(std::to_string(pack->numero_domande) + " domande");
}

void Gioca_QvMarket_Viewer_Item::showPriceTag() {
    if (isInstalled(database(), *record)) return setIsAcquistato();
    // A pack acquired on another device costs nothing on this one.
    if (!record->is_acquistato && record->prezzo > 0) setTagText(priceText(record->prezzo));
}

void Gioca_QvMarket_Viewer_Item::setIsAcquistato() {
    setTagText("ACQUISTATO");
}

void Gioca_QvMarket_Viewer_Item::setTagText(std::string_view text) {
    take("modalita_acquisto_mc").setFrame(tagWithText);
    take<TextField>("prezzo_txt").setText(text);
}

Gioca_QvMarket_Viewer::Gioca_QvMarket_Viewer(Layout layout) : TViewerBase(std::move(layout), {}) {}

void Gioca_QvMarket_Viewer::showRecords(const RefList<i_MobilePacchetto>& packs,
                                        const std::function<void(Card&)>& onClick) {
    fill<Card>(packs, [&](Card& card, const Ref<i_MobilePacchetto>& pack, int) {
        card.setData(rowWidth(), pack, [&card, onClick] { onClick(card); });
    });
}

Gioca_QvMarket_Viewer::Card* Gioca_QvMarket_Viewer::beside(const Card& card, int step) const {
    const std::vector<Card*> cards = rows<Card>();
    const auto index = std::find(cards.begin(), cards.end(), &card) - cards.begin() + step;
    return index >= 0 && index < std::ssize(cards) ? cards[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace quorvo
