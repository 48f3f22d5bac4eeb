/*
 * Requests pile up in `exchanges`, where the test inspects them and answers them in the order it
 * likes.
 */
#pragma once

#include <algorithm>
#include <deque>

#include "platform/Http.h"

namespace quorvo {

/// Holds every request until the test answers it.
class HeldHttp final : public Http {
public:
    struct Exchange {
        HttpRequest request;
        Callback<const HttpResponse&> done;

        // `done` is emptied before it runs, so `busy` no longer counts this exchange during the
        // callback.
        void answer(const HttpResponse& response) { std::exchange(done, {})(response); }
    };
    // A deque, since appending leaves references to earlier elements valid when an answer sends
    // another request.
    std::deque<Exchange> exchanges;

    void send(HttpRequest request, Callback<const HttpResponse&> done) override {
        exchanges.push_back({std::move(request), std::move(done)});
    }
    bool busy() const override {
        return std::any_of(exchanges.begin(), exchanges.end(), [](const Exchange& held) { return held.done.given(); });
    }
};

}  // namespace quorvo
