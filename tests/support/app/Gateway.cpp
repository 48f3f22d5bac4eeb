/*
 * Every request goes through `send`, which records it, picks the order for its method and answers
 * from that order or hands it to the network. Whatever answers, the response passes through the
 * one closure `deliver`, which applies a change and then completes the call or queues it in
 * `held_`. `release` empties that queue.
 */
#include "support/app/Gateway.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace quorvo {

std::vector<Gateway::Call> Gateway::calls(std::string_view method) const {
    std::vector<Call> found;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found), [&](auto& c) { return c.method == method; });
    return found;
}

void Gateway::drop(const std::string& method) {
    orders_[method] = {.drop = true};
}

void Gateway::fault(const std::string& method) {
    answerWith(method, amf::faultReply("", "Server.Processing", "ordered by the test"));
}

void Gateway::answerWith(const std::string& method, amf::Reply reply) {
    orders_[method] = {.reply = std::move(reply)};
}

void Gateway::release(const std::string& method, bool latestFirst) {
    // The replies are moved out and the entry erased before any of them runs, so a call that one
    // of them sets off is no longer held and cannot touch the list being walked.
    auto replies = std::move(held_[method]);
    held_.erase(method);
    if (latestFirst) std::reverse(replies.begin(), replies.end());
    for (const auto& deliver : replies) deliver();
}

void Gateway::send(HttpRequest request, Callback<const HttpResponse&> done) {
    amf::Call call;
    std::string method;
    if (request.body) {
        call = amf::decodeRequest(*request.body, serviceTypes()).calls.at(0);
        // "a.b.getX" gives "getX". With no dot `rfind` returns npos, and npos + 1 is 0, so the
        // whole target is taken.
        method = call.target.substr(call.target.rfind('.') + 1);
        calls_.push_back({method, call.arguments});
    } else {
        fetched_.push_back(request.url);
    }

    // Copied at sending: a later order or `restore` leaves this request alone. `held_`, by
    // contrast, is looked up when the reply arrives.
    const Order order = orders_.contains(method) ? orders_[method] : Order{};
    const auto deliver = [this, method, done, change = order.change](HttpResponse response) {
        if (change && !response.failure) {
            auto replies = amf::decodeReplies(response.body, serviceTypes());
            change(replies.at(0).body);
            response.body = amf::encodeReplies(replies);
        }
        if (!held_.contains(method)) return done(response);
        held_[method].emplace_back([done, response] { done(response); });
    };

    if (offline_ || order.drop) {
        stage().later({*this, [deliver] { deliver({.failure = "no connection"}); }});
    } else if (order.packet) {
        stage().later({*this, [deliver, body = order.packet(call.responseName)] { deliver({.body = body}); }});
    } else if (order.reply) {
        const Bytes body = amf::encodeReplies({{call.responseName, order.reply->isFault, order.reply->body}});
        stage().later({*this, [deliver, body] { deliver({.body = body}); }});
    } else {
        network_->send(std::move(request), {*this, deliver});
    }
}

}  // namespace quorvo
