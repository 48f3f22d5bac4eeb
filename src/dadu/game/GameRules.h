#pragma once

#include <string>
#include <vector>

#include "platform/Random.h"
#include "store/PackHandle.h"

// What a game decides by itself: the next question, its limit and its answers, the advert after it, the times shown.

namespace quorvo {

struct QuorvoMobileDB;

/// The keys A to E.
inline constexpr std::size_t answerKeys = 5;

/// One of the prepared questions whose id is not among the drawn ones; null when none is left.
Ref<i_Domanda> drawQuestion(Random& random, const RefList<i_Domanda>& prepared, const RefList<i_Domanda>& drawn);

/// The time to answer. A question without a usable limit gets the usual twelve seconds.
double limitSeconds(const i_Domanda& domanda);

/// The answers for the keys, from A on. Of more than five, the right one and four wrong ones are kept.
std::vector<Ref<i_DomandaRisposte>> arrangeAnswers(Random& random, const i_Domanda& domanda);
bool isRight(const i_DomandaRisposte& risposta);

/// The picture to show after a question: a sponsor's or a stored spot. Null while no spot is stored.
Blob chooseAdvert(Random& random, QuorvoMobileDB& database, const std::vector<PackHandle>& ticked);

/// The running game time, to the tenth: "01:5.3".
std::string gameTimeText(int ms);
/// A finished game's time, in whole seconds: "01:05".
std::string totalTimeText(int ms);

}  // namespace quorvo
