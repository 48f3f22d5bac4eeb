#pragma once

#include <functional>
#include <string>

#include "platform/Clock.h"
#include "platform/Http.h"

namespace quorvo {

/// What a proxy needs to reach the service. Each proxy keeps a copy.
struct ServiceContext {
    Http& http;
    const Clock& clock;
    std::string gatewayUrl;
    std::string developerToken;
    std::string servicePassword;
    /// Asked at each call; "" while the device has no account.
    std::function<std::string()> sessionToken;
    /// Told when the service refuses the session token that the device still holds: the session is over. The call's
    /// own responder hears the refusal first.
    std::function<void()> sessionEnded;
};

}  // namespace quorvo
