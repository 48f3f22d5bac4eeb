#pragma once

#include <vector>

#include "api/vo/Domanda.h"
#include "platform/Random.h"

// Which answers of a question are shown, and what the chosen one counts as.

namespace quorvo {

/// The keys A to E.
inline constexpr std::size_t answerKeys = 5;

/// The answers for the keys, from A on. Of more than five, the right one and four wrong ones are kept.
std::vector<Ref<i_DomandaRisposte>> arrangeAnswers(Random& random, const i_Domanda& domanda);

bool isRight(const i_DomandaRisposte& risposta);
/// The kind that the game's record gives to that answer; null stands for a time-out.
int recordedKind(const Ref<i_DomandaRisposte>& risposta);

}  // namespace quorvo
