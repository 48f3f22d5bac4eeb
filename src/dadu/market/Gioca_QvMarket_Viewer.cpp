/*
 * Builds a card for each pack, wiring its tap to the caller's handler, and finds a card's
 * neighbour by position among the rows.
 */
#include "dadu/market/Gioca_QvMarket_Viewer.h"

#include <algorithm>

namespace quorvo {

Gioca_QvMarket_Viewer::Gioca_QvMarket_Viewer(Layout layout) : TViewerBase(std::move(layout), {}) {}

void Gioca_QvMarket_Viewer::showRecords(const RefList<i_MobilePacchetto>& packs,
                                        const std::function<void(Card&)>& onClick) {
    fill<Card>(packs, [&](Card& card, const Ref<i_MobilePacchetto>& pack, int) {
        // The handler is copied into the card's action, because the caller's function may be gone
        // when the tap comes.
        card.setData(rowWidth(), pack, [&card, onClick] { onClick(card); });
    });
}

Gioca_QvMarket_Viewer::Card* Gioca_QvMarket_Viewer::beside(const Card& card, int step) const {
    const std::vector<Card*> cards = rows<Card>();
    // With three cards, +1 from the last gives 3 and -1 from the first gives -1, both null. The
    // card must be one of this list's rows.
    const auto index = std::find(cards.begin(), cards.end(), &card) - cards.begin() + step;
    return index >= 0 && index < std::ssize(cards) ? cards[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace quorvo
