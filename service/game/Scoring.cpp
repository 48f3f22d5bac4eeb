/*
 * Scores one game from its answers and places a mean score in one of five categories.
 */
#include "service/game/Scoring.h"

#include <algorithm>
#include <array>

namespace quorvo::service {

GameResult scoreGame(std::span<const Answer> answers, int percentage) {
    constexpr int baseMs = 12000;
    GameResult result;
    int rightMs = 0;
    int run = 0;
    for (const Answer& answer : answers) {
        const int left = std::max(0, baseMs - answer.ms);
        if (answer.kind == 0) {
            result.score += left * percentage / 100;
            ++result.rightAnswers;
            rightMs += answer.ms;
            result.longestRun = std::max(result.longestRun, ++run);
        } else {
            // After 4000 ms 8000 are left: a wrong answer costs 4000, a missing one 800.
            result.score -= left / (answer.kind == -1 ? 10 : 2);
            run = 0;
        }
    }
    result.score = std::max(0, result.score);
    // Without right answers the divisor is 1 and the mean 0.
    result.meanRightMs = rightMs / std::max(1, result.rightAnswers);
    return result;
}

Category categoryOf(int meanScore) {
    constexpr std::array floors{0, 40'000, 75'000, 110'000, 145'000};
    for (int number = 0; number < 4; ++number) {
        const int floor = floors[number];
        const int next = floors[number + 1];
        // A mean of 92,500 lies between 75,000 and 110,000: category 2, with 17,500 * 100 / 35,000
        // = 50 per cent done.
        if (meanScore < next) return {number, (meanScore - floor) * 100 / (next - floor)};
    }
    return {4, 100};
}

}  // namespace quorvo::service
