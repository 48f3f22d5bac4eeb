#pragma once

#include "store/QuorvoMobileDB.h"

// What the download before a game sends of the database, and what its replies do to it.

namespace quorvo {

/// Sorts the seed's questions by level, and lists their ids.
List<Text> sortedSeedIds(QuorvoMobileDB& seed);
/// The service's questions become the archive, the first 500 of them as already seen.
void storeArchive(QuorvoMobileDB& db, const RefList<i_Domanda>& questions);

/// Stores the first of the packs with its questions as seen. False when there is none, or it is held already.
bool storeWeeklyPack(QuorvoMobileDB& db, const RefList<i_DomandaPacchetti>& packs);

/// The service knows a weekly pack by its first question.
List<Text> firstQuestionIds(const QuorvoMobileDB& db);
/// Adds the packs and the games that the device lacks; the questions of those games have been seen once more.
void mergeResync(QuorvoMobileDB& db, const i_resyncDomande& resync);

}  // namespace quorvo
