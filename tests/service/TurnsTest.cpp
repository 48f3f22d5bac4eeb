#include <gtest/gtest.h>

#include <atomic>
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
                    for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
                    }
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                    --inside;
                    ++done;
                }
            });
        }
    }
    EXPECT_EQ(most, 3);
    EXPECT_EQ(done, 12 * 20);
}

}  // namespace
}  // namespace quorvo::service
