#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace quorvo {

/// Something that callbacks are tied to. When it goes, they fall silent, so none of them has to ask whether it is
/// there.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    /// Expires when the owner is destroyed or silenced.
    std::weak_ptr<const void> lifeline() const { return life_; }

    /// Drops every callback tied so far; those tied afterwards work. A member `Owner` that is renewed before each
    /// request therefore hears only the reply to the latest one.
    void renew() { life_ = std::make_shared<char>(); }

protected:
    /// Drops every callback, past and future, ahead of the destruction.
    void silence() { life_.reset(); }

private:
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

/// A function that runs only while its owner lives. An empty one does nothing.
template <typename... Args>
class Callback {
public:
    Callback() = default;
    Callback(const Owner& owner, std::function<void(Args...)> function)
        : lifeline_(owner.lifeline()), function_(std::move(function)) {}

    /// True when a function was handed over, whether or not its owner is still there.
    bool given() const { return static_cast<bool>(function_); }
    bool alive() const { return function_ && !lifeline_.expired(); }

    void operator()(Args... args) const {
        if (!alive()) return;
        // The function may replace or destroy this very callback.
        const auto running = function_;
        running(std::forward<Args>(args)...);
    }

private:
    std::weak_ptr<const void> lifeline_;
    std::function<void(Args...)> function_;
};

/// A pointer that does not own, and turns null when its object goes.
template <typename T>
class Watched {
public:
    Watched() = default;
    Watched(T* object) : object_(object) {
        if (object) lifeline_ = object->lifeline();
    }

    T* get() const { return lifeline_.expired() ? nullptr : object_; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> lifeline_;
};

}  // namespace quorvo
