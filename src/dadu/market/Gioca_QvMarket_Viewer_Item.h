#pragma once

#include "api/Entity/Mobile/Pacchetti/vo/MobilePacchetto.h"
#include "platform/display/Picture.h"
#include "platform/display/TextField.h"
#include "shell/TViewerBase.h"

namespace quorvo {

/// The card of a pack: a row of the market's list, or the head of its detail page. The two layouts have
/// the name and the picture in common.
class Gioca_QvMarket_Viewer_Item final : public TViewerItem {
public:
    explicit Gioca_QvMarket_Viewer_Item(Layout layout = "dadu/market/Gioca_QvMarket_Viewer_Item");

    /// As a row of the list.
    void setData(int width, const Ref<i_MobilePacchetto>& pack, Action onClick);
    /// On the detail page.
    void setData(const Ref<i_MobilePacchetto>& pack);
    void setIsAcquistato();

    Ref<i_MobilePacchetto> record;

private:
    void showNameAndPicture(const Ref<i_MobilePacchetto>& pack);
    void showPriceTag();
    void setTagText(std::string_view text);

    TextField& titolo_txt = take<TextField>("titolo_txt");
    Picture& target_mc = take<Picture>("target_mc");
};

}  // namespace quorvo
