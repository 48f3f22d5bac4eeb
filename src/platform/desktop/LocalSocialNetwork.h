#pragma once

#include "platform/Random.h"
#include "platform/SocialNetwork.h"

namespace quorvo {

/// Stands in for the social network, and says so: the login asks who the player is, a post is only shown.
class LocalSocialNetwork final : public SocialNetwork, Owner {
public:
    /// How many characters the login's inputs take.
    struct Longest {
        /// The first name and the surname together.
        std::size_t name;
        std::size_t email;
        std::size_t town;
    };

    LocalSocialNetwork(Random& secureRandom, Longest longest) : random_(secureRandom), longest_(longest) {}

    bool isSupported() const override { return true; }
    void initialise(std::string_view) override {}
    bool isAuthenticated() const override { return profile_.has_value(); }
    void authenticate(std::string_view permissions) override;
    void requestMyProfile() override;
    std::string accessToken() const override { return token_; }
    void showFeedDialog(const FeedPost& post) override;

private:
    void logIn(std::string_view name, std::string_view email, std::string_view town);
    std::string randomDigits();

    Random& random_;
    const Longest longest_;
    std::optional<SocialProfile> profile_;
    std::string token_;
};

}  // namespace quorvo
