#pragma once

#include <string_view>

#include "platform/Signal.h"

namespace quorvo {

/// The ad network's banner, at the bottom of the screen.
class Adverts {
public:
    virtual ~Adverts() = default;
    virtual void initialise(std::string_view accountId) = 0;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;

    /// What became of an advert, in words for the log.
    Signal<std::string_view> happened;
};

}  // namespace quorvo
