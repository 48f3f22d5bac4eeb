#pragma once

#include "platform/Owner.h"

namespace quorvo {

/// What stands behind a share button: posts the news of a won bonus on the social network. A member of its screen.
class BonusShare {
public:
    /// What follows the login that a press had to start.
    enum class AfterLogin { Post, WaitForAnotherPress };

    explicit BonusShare(AfterLogin afterLogin);

    /// Does nothing on a device without the social network.
    void share();

private:
    const AfterLogin afterLogin_;
    /// Hears the end of the one login that the last press started, and of no later one.
    Owner login_;
};

}  // namespace quorvo
