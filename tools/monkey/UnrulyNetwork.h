#pragma once

#include <list>

#include "amf/Value.h"
#include "platform/Http.h"
#include "platform/Random.h"

namespace quorvo {

/// At random, delays replies, drops them, turns them into faults, cuts them short and leaves out their fields.
class UnrulyNetwork final : public Http, Owner {
public:
    explicit UnrulyNetwork(std::uint64_t seed) : random_(seed) {}

    /// For each start of the app; what was under way is forgotten.
    Http& connect(Http& network);
    /// The share of replies that something happens to.
    void setTrouble(double share) { trouble_ = share; }
    /// Hands over the delayed replies whose time has come.
    void deliverDue();
    int spoiled() const { return spoiled_; }

    void send(HttpRequest request, Callback<const HttpResponse&> done) override;
    bool busy() const override { return network_->busy(); }

private:
    struct Delayed {
        double dueMs;
        std::function<void()> deliver;
    };

    void spoil(HttpResponse& response, bool isCall, Random& random);
    static void leaveOutFields(amf::Value& value, double share, Random& random);

    SeededRandom random_;
    Http* network_ = nullptr;
    double trouble_ = 0;
    int spoiled_ = 0;
    std::list<Delayed> delayed_;
};

}  // namespace quorvo
