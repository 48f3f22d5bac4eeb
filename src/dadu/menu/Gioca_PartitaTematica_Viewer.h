#pragma once

#include "platform/display/Picture.h"
#include "platform/display/TextField.h"
#include "shell/TViewerBase.h"
#include "store/PackHandle.h"

namespace quorvo {

/// The card of one pack, with the check box that puts it into the game.
class Gioca_PartitaTematica_Viewer_Item final : public TViewerItem {
public:
    Gioca_PartitaTematica_Viewer_Item();

    /// The counts are those of this moment; the card does not follow them.
    void setData(int width, const Ref<i_MobilePacchetto>& pack);
    bool isSelezionato() const { return check_mc.frame() == 2; }
    void setAsSelezionato() { check_mc.setFrame(2); }

    Ref<i_MobilePacchetto> record;

private:
    Clip& testi_mc = take("testi_mc");
    TextField& titolo_txt = take<TextField>("titolo_txt");
    TextField& descrizione_postAcquisto_txt = take<TextField>("descrizione_postAcquisto_txt");
    TextField& domande_totali_txt = take<TextField>("domande_totali_txt");
    TextField& domande_inedite_txt = take<TextField>("domande_inedite_txt");
    TextField& domande_estratte_txt = take<TextField>("domande_estratte_txt");
    Picture& target_mc = take<Picture>("target_mc");
    Clip& check_mc = take("check_mc");
};

/// The packs that the player can choose from.
class Gioca_PartitaTematica_Viewer final : public TViewerBase {
public:
    explicit Gioca_PartitaTematica_Viewer(Layout layout) : TViewerBase(std::move(layout), {}) {}

    /// A pack that was ticked before the fill is ticked after it.
    void showRecords(const std::vector<Ref<i_MobilePacchetto>>& packs);
    /// In list order.
    std::vector<PackHandle> ticked() const;
};

}  // namespace quorvo
