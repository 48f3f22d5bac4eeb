#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Signal.h"

namespace quorvo {

struct SocialProfile {
    std::string id;
    std::optional<std::string> first_name;
    std::optional<std::string> last_name;
    std::optional<std::string> email;
    /// The names of the two places.
    std::optional<std::string> hometown;
    std::optional<std::string> location;
};

struct FeedPost {
    std::string name;
    std::string caption;
    std::string message;
    std::string description;
    std::string link;
    std::string picture;
};

/// Login and sharing through the social network. Its answers come as later events.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;
    virtual bool isSupported() const = 0;
    virtual void initialise(std::string_view appId) = 0;
    virtual bool isAuthenticated() const = 0;
    /// Ends in `loggedIn` or `failed`.
    virtual void authenticate(std::string_view permissions) = 0;
    /// Ends in `profilesReceived`, with the player's own first, or in `failed`.
    virtual void requestMyProfile() = 0;
    virtual std::string accessToken() const = 0;
    virtual void showFeedDialog(const FeedPost& post) = 0;

    Signal<> loggedIn;
    /// Logged out, login cancelled or failed, request failed.
    Signal<> failed;
    Signal<const std::vector<SocialProfile>&> profilesReceived;
};

}  // namespace quorvo
