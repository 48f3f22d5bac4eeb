#pragma once

#include "dadu/market/Gioca_QvMarket_Viewer_Item.h"

namespace quorvo {

/// The market's list of packs.
class Gioca_QvMarket_Viewer final : public TViewerBase {
public:
    using Card = Gioca_QvMarket_Viewer_Item;

    explicit Gioca_QvMarket_Viewer(Layout layout);
    void showRecords(const RefList<i_MobilePacchetto>& packs, const std::function<void(Card&)>& onClick);
    /// The card `step` places after that one; null beyond either end.
    Card* beside(const Card& card, int step) const;
};

}  // namespace quorvo
