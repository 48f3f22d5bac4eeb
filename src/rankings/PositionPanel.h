#pragma once

#include "rankings/RankingPanel.h"

namespace quorvo {

struct i_ClassificaMobileSingle;

/// The details of the player's own standing.
class PositionPanel final : public RankingPanel {
public:
    using RankingPanel::RankingPanel;

    /// Null shows blanks.
    void setData(const i_ClassificaMobileSingle* own);
};

}  // namespace quorvo
