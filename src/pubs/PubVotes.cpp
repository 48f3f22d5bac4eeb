#include "pubs/PubVotes.h"

#include "shell/QuorvoMobile.h"

namespace quorvo {

Rating PubVotes::marksFor(i_gestionale_locali& pub, const Text& userId) {
    const Ref<Rating> listed = findRating(pub.myGestionale_locali_statistiche, userId);
    const auto latest = latest_.find(pub.Id);
    if (latest == latest_.end()) return listed ? *listed : Rating();
    if (listed) copyMarks(latest->second, *listed);
    return latest->second;
}

void PubVotes::record(i_gestionale_locali& pub, const Text& userId, const Rating& vote) {
    latest_[pub.Id] = vote;
    if (const Ref<Rating> listed = findRating(pub.myGestionale_locali_statistiche, userId)) copyMarks(vote, *listed);
    for (const auto& stored : database().myLocali) {
        if (stored->Id == pub.Id) copyMarks(vote, ensureRating(stored->myGestionale_locali_statistiche, userId));
    }
}

}  // namespace quorvo
