#pragma once

#include "api/Security/vo/ClassificaLive.h"
#include "shell/TViewerBase.h"

namespace quorvo {

/// The teams that played in a pub this month, best first.
class TrovaPub_Home_Regione_Item_SchedaLocale_Classifiche final : public TViewerBase {
public:
    explicit TrovaPub_Home_Regione_Item_SchedaLocale_Classifiche(Layout layout);
    void showClassifica(const RefList<i_classifiche_live_per_squadra>& teams);
};

}  // namespace quorvo
