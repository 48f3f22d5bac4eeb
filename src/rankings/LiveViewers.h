#pragma once

#include "api/Security/vo/ClassificaLive.h"
#include "shell/TViewerBase.h"

// The lists of the teams that play live.

namespace quorvo {

/// The national champion, then the leading team of each region.
class ClassificheMobileSettimanali_Live_Viewer final : public TViewerBase {
public:
    explicit ClassificheMobileSettimanali_Live_Viewer(Layout layout) : TViewerBase(std::move(layout), {}) {}

    /// The first record is drawn as the champion.
    void showRecords(const RefList<i_classifiche_live_per_nazione>& myRecords);

    /// The tapped row's record, and whether it is the champion's row.
    Signal<const i_classifiche_live_per_nazione&, bool> OnClick;
};

/// The teams of one region, or the season's hall of fame.
class ClassificheMobileSettimanali_LiveRegione_Viewer final : public TViewerBase {
public:
    explicit ClassificheMobileSettimanali_LiveRegione_Viewer(Layout layout)
        : TViewerBase(std::move(layout), {.gap = 0}) {}

    void showRecords(const RefList<i_classifiche_live_per_squadra>& myRecords);
    void showRecordsStagionale(const RefList<i_gestionale_hof_stagionale>& myRecords);
};

/// The teams found by name, each with its statistics.
class ClassificheMobileSettimanali_SquadraFinder_Viewer final : public TViewerBase {
public:
    explicit ClassificheMobileSettimanali_SquadraFinder_Viewer(Layout layout) : TViewerBase(std::move(layout), {}) {}

    void showRecords(const RefList<i_Squadra>& myRecords);
};

}  // namespace quorvo
