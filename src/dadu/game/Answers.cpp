#include "dadu/game/Answers.h"

#include <array>
#include <utility>

#include "api/Entity/Mobile/PartiteSettimanali/vo/Partita.h"

namespace quorvo {

namespace {

using Answers = std::vector<Ref<i_DomandaRisposte>>;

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
        const auto next = wrong.begin() + static_cast<int>(random.next() * static_cast<double>(wrong.size()));
        kept.push_back(*next);
        wrong.erase(next);
    }
    return kept;
}

Answers inRandomOrder(Random& random, const Answers& answers) {
    Answers order;
    std::array<bool, answerKeys> placed{};
    while (order.size() < answers.size()) {
        const std::size_t index = randomPick(random, answers.size());
        if (!std::exchange(placed.at(index), true)) order.push_back(answers[index]);
    }
    return order;
}

}  // namespace

Answers arrangeAnswers(Random& random, const i_Domanda& domanda) {
    Answers answers = domanda.inc_DomandaRisposte.toVector();
    if (answers.size() > answerKeys) answers = rightOneAndFourWrong(random, answers);
    return domanda.frullatore ? inRandomOrder(random, answers) : answers;
}

bool isRight(const i_DomandaRisposte& risposta) {
    return risposta.tipologia_risposta == kRightAnswer;
}

int recordedKind(const Ref<i_DomandaRisposte>& risposta) {
    if (!risposta) return kNoAnswer;
    const int kind = wrapToInt(risposta->tipologia_risposta);
    // An answer of no kind at all is shown as wrong, so it must not be recorded as right.
    return kind == kRightAnswer && !isRight(*risposta) ? 1 : kind;
}

}  // namespace quorvo
