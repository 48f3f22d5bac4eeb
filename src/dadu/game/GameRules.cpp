/*
 * Decides what a game shows, without keeping any state between calls: chance comes from the random
 * source passed in, history from the caller's lists. A question's answers are first cut to the
 * number of keys and then, if the question asks for it, shuffled. The times are turned from
 * seconds or milliseconds into limits and texts.
 */
#include "dadu/game/GameRules.h"

#include <algorithm>
#include <array>
#include <utility>

#include "shell/Formats.h"
#include "store/QuorvoMobileDB.h"

namespace quorvo {

namespace {

using Answers = std::vector<Ref<i_DomandaRisposte>>;

// Only the first right answer is kept and later ones are dropped. Without a right one, up to five
// wrong ones fill the list.
Answers rightOneAndFourWrong(Random& random, const Answers& all) {
    Answers kept;
    Answers wrong;
    for (const auto& risposta : all) {
        if (!isRight(*risposta)) {
            wrong.push_back(risposta);
        } else if (kept.empty()) {
            kept.push_back(risposta);
        }
    }
    while (kept.size() < answerKeys && !wrong.empty()) {
        // The product is cut to an index: with six wrong answers, a draw of 0.5 gives 3. Erasing
        // the pick keeps it from being chosen twice.
        const auto next = wrong.begin() + static_cast<int>(random.next() * static_cast<double>(wrong.size()));
        kept.push_back(*next);
        wrong.erase(next);
    }
    return kept;
}

// Takes at most five answers, as `placed` has one flag per key; arrangeAnswers() cuts the list
// before calling.
Answers inRandomOrder(Random& random, const Answers& answers) {
    Answers order;
    std::array<bool, answerKeys> placed{};
    while (order.size() < answers.size()) {
        const std::size_t index = randomPick(random, answers.size());
        // The exchange returns the old flag, so an index drawn before is skipped and the loop
        // draws again.
        if (!std::exchange(placed.at(index), true)) order.push_back(answers[index]);
    }
    return order;
}

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

Ref<i_Domanda> drawQuestion(Random& random, const RefList<i_Domanda>& prepared, const RefList<i_Domanda>& drawn) {
    const auto isDrawn = [&](const Ref<i_Domanda>& domanda) {
        return std::any_of(drawn.begin(), drawn.end(), [&](const auto& other) { return other->Id == domanda->Id; });
    };
    // Without this exit the loop would never end once all prepared ids are drawn.
    if (std::all_of(prepared.begin(), prepared.end(), isDrawn)) return nullptr;
    while (true) {
        const Ref<i_Domanda>& domanda = prepared[randomPick(random, prepared.size())];
        if (!isDrawn(domanda)) return domanda;
    }
}

double limitSeconds(const i_Domanda& domanda) {
    constexpr double usual = 12;
    // Beyond a day, a game's milliseconds would no longer fit their field.
    constexpr double longest = 24 * 60 * 60;
    // Both bounds are included: 0.001 s is one whole millisecond, while 0 or a negative value
    // gives 12.
    return domanda.tempo_domanda >= 0.001 && domanda.tempo_domanda <= longest ? domanda.tempo_domanda : usual;
}

bool isRight(const i_DomandaRisposte& risposta) {
    return risposta.tipologia_risposta == kRightAnswer;
}

Answers arrangeAnswers(Random& random, const i_Domanda& domanda) {
    Answers answers = domanda.inc_DomandaRisposte.toVector();
    if (answers.size() > answerKeys) answers = rightOneAndFourWrong(random, answers);
    return domanda.frullatore ? inRandomOrder(random, answers) : answers;
}

Blob chooseAdvert(Random& random, QuorvoMobileDB& database, const std::vector<PackHandle>& ticked) {
    if (database.myADV.empty()) return nullptr;
    const auto pack = ticked.empty() ? nullptr : ticked[randomPick(random, ticked.size())].record;
    if (!pack || !pack->is_sponsor) return database.getNextADV(random)->ImageRaw;
    const std::array spots{pack->ImageAdv1, pack->ImageAdv2, pack->ImageAdv3};
    return spots.at(randomPick(random, spots.size()));
}

std::string gameTimeText(int ms) {
    return twoDigits(ms / 60'000) + ":" + fixedText(ms % 60'000 / 1000.0, 1);
}

std::string totalTimeText(int ms) {
    // Fractions are cut, not rounded: 65,900 ms gives 1 minute and 65 % 60 = 5 seconds.
    return twoDigits(ms / 60'000) + ":" + twoDigits(ms / 1000 % 60);
}

}  // namespace quorvo
