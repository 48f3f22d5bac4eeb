#pragma once

#include "pubs/Regions.h"
#include "shell/TViewerBase.h"

namespace quorvo {

/// A region and the number of its pubs.
class TrovaPub_Home_Item final : public TViewerItem {
public:
    TrovaPub_Home_Item() : TViewerItem("pubs/TrovaPub_Home_Item") {}
    void setData(int width, Pubs pubs, const Signal<TrovaPub_Home_Item&>& OnClick);

    Pubs myLocaliByRegione;
};

/// The regions of one country.
class TrovaPub_Home final : public TViewerBase {
public:
    explicit TrovaPub_Home(Layout layout);
    void showByRegione(const RefList<i_gestionale_locali>& pubs);

    Signal<TrovaPub_Home_Item&> OnClick;
};

}  // namespace quorvo
