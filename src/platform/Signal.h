#pragma once

#include <vector>

#include "platform/Owner.h"

namespace quorvo {

/// An event with any number of listeners, called in the order in which they connected.
template <typename... Args>
class Signal {
public:
    void connect(const Owner& owner, std::function<void(Args...)> listener) {
        std::erase_if(listeners_, [](const auto& callback) { return !callback.alive(); });
        listeners_.emplace_back(owner, std::move(listener));
    }

    /// A listener may connect others or destroy the signal; those connected meanwhile hear the next event.
    void operator()(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& listener : listeners) listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners_;
};

}  // namespace quorvo
