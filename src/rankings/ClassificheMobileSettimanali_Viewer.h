#pragma once

#include "rankings/RankingRules.h"
#include "shell/TViewerBase.h"

namespace quorvo {

/// The players of a weekly ranking, each with the star that makes a favourite.
class ClassificheMobileSettimanali_Viewer final : public TViewerBase {
public:
    explicit ClassificheMobileSettimanali_Viewer(Layout layout) : TViewerBase(std::move(layout), {}) {}

    /// The favourites' rows leave out the games played.
    void showRecords(const WeeklyRows& myRecords, bool solo_preferiti = false);
};

/// True for the row of the player who holds the phone.
bool isOwnRow(const i_ClassificaMobileSingle& row);

}  // namespace quorvo
