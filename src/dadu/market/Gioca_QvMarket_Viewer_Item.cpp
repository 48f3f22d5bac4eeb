/*
 * Fills the card of a pack in either of its two layouts. Both forms of setData store the record,
 * name and picture first; the row then adds its price tag, description and tap, the detail head
 * its number of questions. The price tag reads the stored record, so it cannot be shown before
 * that step.
 */
#include "dadu/market/Gioca_QvMarket_Viewer_Item.h"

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
    // The detail page's card is filled again for another pack, so the old picture must go even
    // when the new pack has none.
    target_mc.clear();
    if (hasBytes(pack->Image)) target_mc.load(*pack->Image);
}

void Gioca_QvMarket_Viewer_Item::setData(int width, const Ref<i_MobilePacchetto>& pack, Action onClick) {
    showNameAndPicture(pack);
    if (pack->is_sponsor) setFrame(sponsorCard);
    showPriceTag();
    // Looked up here and not held as a member, because the two layouts share just the name and the
    // picture.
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
    // An installed pack reads "ACQUISTATO", and one at 2.5 that is not acquired reads "2,50 €". A
    // free one, or one acquired but not stored here, keeps the tag as it is.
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

}  // namespace quorvo
