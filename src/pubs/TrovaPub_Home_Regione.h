#pragma once

#include "platform/display/TextField.h"
#include "pubs/Regions.h"
#include "shell/TViewerBase.h"

namespace quorvo {

/// A pub: its name, its evenings and how to reach it.
class TrovaPub_Home_Regione_Item final : public TViewerItem {
public:
    TrovaPub_Home_Regione_Item() : TViewerItem("pubs/TrovaPub_Home_Regione_Item") {}
    void setData(int width, Ref<i_gestionale_locali> pub, const Signal<TrovaPub_Home_Regione_Item&>& OnClick);
    std::string address() const { return indirizzo_txt.text(); }

    /// The card replaces it with the pub's full record.
    Ref<i_gestionale_locali> myLocaliByRegione;

private:
    TextField& indirizzo_txt = take<TextField>("indirizzo_txt");
};

/// The pubs of one region.
class TrovaPub_Home_Regione final : public TViewerBase {
public:
    explicit TrovaPub_Home_Regione(Layout layout);
    /// Leaves `pubs` in the order shown.
    void showByRegione(Pubs& pubs);

    Signal<TrovaPub_Home_Regione_Item&> OnClick;
};

}  // namespace quorvo
