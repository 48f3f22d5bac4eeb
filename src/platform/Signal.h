#pragma once

#include <algorithm>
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

    bool heard() const {
        return std::any_of(listeners_.begin(), listeners_.end(), [](const auto& callback) { return callback.alive(); });
    }

private:
    std::vector<Callback<Args...>> listeners_;
};

}  // namespace quorvo
