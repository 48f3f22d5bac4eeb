/*
 * Stands between the app and another Http: requests go on unchanged, and only their replies are
 * spoiled, delayed or both. Delayed replies wait in a list until `deliverDue` finds their time
 * reached on the stage's clock. No timer does this, so the owner has to keep calling it. `connect`
 * must come before `send` or `busy`, as there is no network until then.
 */
#include "UnrulyNetwork.h"

#include "amf/Remoting.h"
#include "platform/display/Stage.h"

namespace quorvo {

Http& UnrulyNetwork::connect(Http& network) {
    network_ = &network;
    delayed_.clear();
    return *this;
}

// The trouble is copied when the request leaves, so a later `setTrouble` does not touch what is
// under way.
void UnrulyNetwork::send(HttpRequest request, Callback<const HttpResponse&> done) {
    // Each request has its own dice, so that the order in which replies arrive does not change their fate.
    const auto arrived = [this, done, isCall = request.body.has_value(), trouble = trouble_,
                          seed = static_cast<std::uint64_t>(random_.next() * 0x1p53)](HttpResponse response) {
        SeededRandom random(seed);
        if (!response.failure && random.next() < trouble) spoil(response, isCall, random);
        // Drawn apart from the spoiling: at a trouble of 0.5, a quarter of the sound replies are
        // both spoiled and late, and a quarter pass untouched.
        if (random.next() >= trouble) return done(response);
        delayed_.push_back({stage().clock().elapsedMs() + random.next() * 8000, [done, response] { done(response); }});
    };
    network_->send(std::move(request), {*this, arrived});
}

void UnrulyNetwork::deliverDue() {
    for (auto reply = delayed_.begin(); reply != delayed_.end();) {
        if (reply->dueMs > stage().clock().elapsedMs()) {
            ++reply;
            continue;
        }
        // Delivering may lead to new requests and so to new entries; a list keeps `reply` valid
        // when one is appended.
        reply->deliver();
        reply = delayed_.erase(reply);
    }
}

void UnrulyNetwork::spoil(HttpResponse& response, bool isCall, Random& random) {
    ++spoiled_;
    const double dice = random.next();
    // For a call, 15% are dropped, 15% cut short, 15% made faults and the rest only lose fields.
    // Without a request body there is nothing to decode, so all but the dropped are cut short.
    if (dice < 0.15) {
        response = {.failure = "dropped"};
    } else if (dice < 0.3 || !isCall) {
        response.body.resize(static_cast<std::size_t>(random.next() * static_cast<double>(response.body.size())));
    } else {
        // Without a registry every record is read as a plain object, whose members can be taken away.
        auto replies = amf::decodeReplies(response.body, amf::Registry());
        for (amf::Reply& reply : replies) {
            if (dice < 0.45) reply = amf::faultReply(reply.responseName, "Server.Processing", "at random");
            leaveOutFields(reply.body, random.next() * 0.4, random);
        }
        response.body = amf::encodeReplies(replies);
    }
}

void UnrulyNetwork::leaveOutFields(amf::Value& value, double share, Random& random) {
    if (const auto* array = value.as<std::shared_ptr<amf::Array>>()) {
        if (random.next() < share / 4) (*array)->items.clear();
        for (amf::Value& item : (*array)->items) leaveOutFields(item, share, random);
    } else if (const auto* object = value.as<std::shared_ptr<amf::Object>>()) {
        // Members are removed before the descent, so only those that stay are searched further.
        std::erase_if((*object)->sealed, [&](const auto&) { return random.next() < share; });
        for (auto& member : (*object)->sealed) leaveOutFields(member.second, share, random);
    }
}

}  // namespace quorvo
