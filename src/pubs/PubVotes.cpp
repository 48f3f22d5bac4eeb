/*
 * Shows a vote at once and takes it back if the service refuses it. Each vote gets a number when
 * sent, and settle uses it to sort out answers that come in any order. When none is outstanding,
 * the marks either stand or return to the last ones taken. The answer callbacks share ownership of
 * this state, so it outlives the PubVotes object while they wait.
 */
#include "pubs/PubVotes.h"

#include <algorithm>

#include "shell/QuorvoMobile.h"

namespace quorvo {

PubVotes::PubVotes() : votes_(std::make_shared<ByPub>()) {}

void PubVotes::Votes::write(const Rating& marks, const Ref<Rating>& entry) {
    copyMarks(marks, *entry);
    // Each entry is remembered once, so that a refusal can be undone wherever the vote was
    // written.
    if (std::ranges::find(entries, entry) == entries.end()) entries.push_back(entry);
}

Rating PubVotes::marksFor(i_gestionale_locali& pub, const Text& userId) {
    const Ref<Rating> listed = findRating(pub.myGestionale_locali_statistiche, userId);
    const auto votes = votes_->find(pub.Id);
    if (votes == votes_->end()) return listed ? *listed : Rating();
    // A list fetched since the vote may hold older marks, so the shown ones are written over them.
    if (listed) votes->second.write(votes->second.shown, listed);
    return votes->second.shown;
}

void PubVotes::send(i_gestionale_locali& pub, const Text& userId, const Rating& vote,
                    const Callback<const std::string&>& refused) {
    const Ref<Rating> listed = findRating(pub.myGestionale_locali_statistiche, userId);
    const auto [found, first] = votes_->try_emplace(pub.Id);
    Votes& votes = found->second;
    // Copies the marks from before the first vote, to fall back on. It must precede the write
    // below, which overwrites that entry.
    if (first && listed) copyMarks(*listed, votes.taken);

    const int number = ++votes.sent;
    ++votes.unanswered;
    votes.shown = vote;
    if (listed) votes.write(vote, listed);
    for (const auto& stored : database().myLocali) {
        if (stored->Id != pub.Id) continue;
        // The stored pub may have no entry by this user yet, and may be another object than the
        // one passed in.
        ensureRating(stored->myGestionale_locali_statistiche, userId);
        votes.write(vote, findRating(stored->myGestionale_locali_statistiche, userId));
    }

    const auto answer = [byPub = votes_, id = pub.Id, number, vote, refused](bool taken, const std::string& code) {
        const auto votes = byPub->find(id);
        if (votes == byPub->end() || !settle(votes->second, number, vote, taken, code)) return;
        // The stored pub may have been written with the vote that was not taken.
        app().flushDatabase();
        // The latest vote's code, since the answer that settles the matter may belong to an
        // earlier one.
        refused(votes->second.code);
    };
    app().myLocali.votaLocale(pub.Id, vote.cucina, vote.impiantovideo, vote.servizio, vote.audio, vote.prezzi,
                              vote.presentatore, vote.tecnico,
                              {app(),
                               [answer](const Ref<RisultatoBoolean>& reply) {
                                   answer(!reply->failed() && reply->result, reply->errorCode());
                               },
                               [answer](const Fault&) { answer(false, ""); }});
}

bool PubVotes::settle(Votes& votes, int number, const Rating& vote, bool taken, const std::string& code) {
    --votes.unanswered;
    // If vote 2 is taken and the answer to vote 1 comes later, vote 1 does not replace it.
    if (taken && number > votes.takenVote) {
        votes.taken = vote;
        votes.takenVote = number;
    }
    if (number == votes.sent) {
        votes.latestRefused = !taken;
        votes.code = code;
    }
    // A later vote still on its way decides; one that was taken holds all seven marks.
    if (votes.unanswered > 0 || !votes.latestRefused) return false;
    votes.latestRefused = false;
    votes.shown = votes.taken;
    for (const auto& entry : votes.entries) copyMarks(votes.taken, *entry);
    return true;
}

}  // namespace quorvo
