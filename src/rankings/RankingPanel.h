#pragma once

#include "api/Responder.h"
#include "shell/TViewerBase.h"

namespace quorvo {

/// One of the five stage-sized panels that slide through the rankings screen.
class RankingPanel : public Clip {
public:
    explicit RankingPanel(Layout layout);

    /// Holds the title, the keys and the footer.
    Clip& header = take("UI2_mc");

protected:
    /// Gives the list the room between the header and the footer.
    void place(TViewerBase& list, const Clip& footer, int gapAbove) const;
    /// Empties the list and has it say that its rows are on their way.
    static void startLoading(TViewerBase& list);
    /// What a call that was to fill the list does when it fails: the list says that the service could not be reached.
    static std::function<void(const Fault&)> failedIn(TViewerBase& list);
    static LocalTime today() { return toLocalTime(stage().clock().now()); }
};

}  // namespace quorvo
