/*
 * Checks that callbacks bound to an Owner fall silent once it is renewed or destroyed, and that a
 * Signal can be destroyed by its own listener during a call.
 */
#include "platform/Owner.h"

#include <gtest/gtest.h>

#include "platform/Signal.h"

namespace quorvo {
namespace {

TEST(Owner, CallbacksDieWithItAndWithARenewal) {
    auto owner = std::make_unique<Owner>();
    int calls = 0;
    const Callback<> overtaken(*owner, [&] { calls += 100; });
    owner->renew();
    const Callback<> latest(*owner, [&] { ++calls; });
    const Watched<Owner> watched = owner.get();

    overtaken();
    latest();
    owner.reset();
    latest();

    // The overtaken callback would have added 100, and the call after the reset a second 1.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(watched.get(), nullptr);
}

TEST(Owner, AListenerMayDestroyTheSignalAndALaterListener) {
    Owner first;
    auto second = std::make_unique<Owner>();
    auto signal = std::make_unique<Signal<int>>();
    int heard = 0;
    signal->connect(first, [&](int value) {
        signal.reset();
        second.reset();
        // Written after both resets, so the running callback's captures must still be alive here.
        heard = value;
    });
    signal->connect(*second, [&](int) { heard = -1; });

    (*signal)(7);

    EXPECT_EQ(heard, 7);
}

}  // namespace
}  // namespace quorvo
