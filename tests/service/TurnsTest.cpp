/*
 * Checks with real threads that Turns limits how many callers are inside at once and serves them
 * in order of arrival. A Turn holds its place until it is destroyed, and the jthreads join at the
 * end of their block, so the results are read once all callers have finished.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "service/Turns.h"

namespace quorvo::service {
namespace {

TEST(Turns, LetNoMoreThroughAtOnceThanTheyAllowAndEveryoneInTheEnd) {
    Turns turns(3);
    std::atomic<int> inside = 0;
    std::atomic<int> most = 0;
    std::atomic<int> done = 0;
    {
        std::vector<std::jthread> callers;
        for (int caller = 0; caller < 12; ++caller) {
            callers.emplace_back([&] {
                for (int time = 0; time < 20; ++time) {
                    const Turns::Turn turn(turns);
                    const int now = ++inside;
                    // Raises the maximum to now; a failed exchange reloads seen, and the loop ends
                    // once another thread has stored as much.
                    for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
                    }
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                    --inside;
                    ++done;
                }
            });
        }
    }
    // Equality also shows that three do get in together.
    EXPECT_EQ(most, 3);
    EXPECT_EQ(done, 12 * 20);
}

TEST(Turns, ServeInTheOrderOfComing) {
    Turns turns(1);
    std::vector<int> served;
    std::mutex mutex;
    {
        // Holds the only place until all five callers are queued.
        std::optional<Turns::Turn> first(std::in_place, turns);
        std::vector<std::jthread> callers;
        for (int caller = 0; caller < 5; ++caller) {
            callers.emplace_back([&, caller] {
                const Turns::Turn turn(turns);
                const std::scoped_lock lock(mutex);
                served.push_back(caller);
            });
            // Time for each to come before the next.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        first.reset();
    }
    EXPECT_EQ(served, (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace quorvo::service
