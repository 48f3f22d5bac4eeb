#pragma once

#include "api/vo/Locale.h"
#include "shell/TViewerBase.h"

namespace quorvo {

/// The notes tab: what the pub says of itself. It is a list of one row, so that long notes scroll.
class TrovaPub_Home_Regione_Item_SchedaLocale_NoteLocale final : public TViewerBase {
public:
    explicit TrovaPub_Home_Regione_Item_SchedaLocale_NoteLocale(Layout layout);
    void setData(const i_gestionale_locali& pub);
};

}  // namespace quorvo
