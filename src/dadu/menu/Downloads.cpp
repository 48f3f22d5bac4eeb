/*
 * Applies the replies of the download before a game to the database, and gathers the ids that its
 * requests send. Packs are matched by Id and views are counted by question id, so the same
 * question may live in several packs. The functions change the objects they are given, and their
 * callers flush the database afterwards.
 */
#include "dadu/menu/Downloads.h"

#include <algorithm>
#include <unordered_map>

#include "shell/Formats.h"

namespace quorvo {

namespace {

constexpr std::size_t seenInNewArchive = 500;

bool isHeld(const QuorvoMobileDB& db, const i_DomandaPacchetti& pack) {
    // Packs without an id cannot be told apart.
    return pack.Id && std::any_of(db.myDomandeSettimanali.begin(), db.myDomandeSettimanali.end(),
                                  [&](const auto& held) { return held->Id == pack.Id; });
}

// Tallies the answers by question id, then goes once through the weekly and the installed packs to
// add each tally. Three answers to a question that stands at 4 bring it to 7, in each pack that
// lists it.
void countViews(const QuorvoMobileDB& db, const RefList<i_MobilePartiteSettimanali_Partita>& games) {
    std::unordered_map<Text, int> views;
    for (const auto& game : games) {
        for (const auto& answer : game->risposte) ++views[answer->DomandaId];
    }
    const auto raise = [&views](const Text& id, const Ref<i_Domanda>& question) {
        const auto found = views.find(id);
        // Skips a question that no game asked, and a weekly entry without its question.
        if (found == views.end() || !question) return;
        int& counter = question->myStat->numero_visualizzazioni_totali;
        // Added as doubles, because a sum of two ints beyond the range of int would be undefined;
        // wrapToInt then brings it back to an int.
        counter = wrapToInt(1.0 * counter + found->second);
    };
    for (const auto& pack : db.myDomandeSettimanali) {
        for (const auto& entry : pack->myDomandePacchettiDomanda) raise(entry->domandaId, entry->myDomanda);
    }
    for (const auto& pack : db.myPacchettiAcquistati) {
        for (const auto& question : pack->domande) raise(question->Id, question);
    }
}

}  // namespace

// The seed itself is reordered, so an archive later copied from it keeps the order of the ids that
// were sent.
List<Text> sortedSeedIds(QuorvoMobileDB& seed) {
    // As texts, which also gives a question without a level a place in the order.
    std::stable_sort(seed.myDomande.begin(), seed.myDomande.end(), [](const auto& a, const auto& b) {
        return shortestText(a->liv_diff) < shortestText(b->liv_diff);
    });
    auto ids = List<Text>::makeEmpty();
    for (const auto& question : seed.myDomande) ids.push_back(question->Id);
    return ids;
}

void storeArchive(QuorvoMobileDB& db, const RefList<i_Domanda>& questions) {
    db.myDomande = questions.toVector();
    for (std::size_t i = 0; i < questions.size(); ++i) {
        i_Domanda& question = *questions[i];
        // Statistics that came with the question are kept. Of 600 questions, those at 0 to 499 are
        // marked as seen and the last 100 are not.
        if (!question.myStat) question.myStat = makeRef<i_statistiche>();
        if (i < seenInNewArchive) question.markSeen();
    }
}

bool storeWeeklyPack(QuorvoMobileDB& db, const RefList<i_DomandaPacchetti>& packs) {
    // The test for an empty list must come first, since front() needs an element.
    if (packs.empty() || isHeld(db, *packs.front())) return false;
    for (const auto& question : packs.front()->questions()) {
        question->myStat = makeRef<i_statistiche>();
        question->markSeen();
    }
    db.addDomandeSettimanali(packs);
    return true;
}

List<Text> firstQuestionIds(const QuorvoMobileDB& db) {
    auto ids = List<Text>::makeEmpty();
    for (const auto& pack : db.myDomandeSettimanali) {
        // A pack without a first question adds no id, so the result can be shorter than the list
        // of packs.
        if (const auto first = pack->myDomandePacchettiDomanda.get(0)) ids.push_back(first->domandaId);
    }
    return ids;
}

void mergeResync(QuorvoMobileDB& db, const i_resyncDomande& resync) {
    // The caller compares this version with the one it asked with, and drops a reply that comes
    // after another has moved it on.
    db.resync_version = resync.version;
    for (const auto& pack : resync.myDomandePacchettiSettimanali) {
        // The check sees the packs just added, so an id repeated in the reply is stored once. A
        // pack without an id is added each time.
        if (!isHeld(db, *pack)) db.myDomandeSettimanali.push_back(pack);
    }
    // A new session is sent every game of the account again, this phone's own among them, whose questions were
    // counted when it was played.
    auto added = RefList<i_MobilePartiteSettimanali_Partita>::makeEmpty();
    for (const auto& game : resync.myPartiteSettimanali) {
        if (db.holdsGame(*game)) continue;
        db.myPartiteSettimanali.push_back(game);
        added.push_back(game);
    }
    // Comes after the packs are merged, so that the answers also count for questions that arrived
    // in this same reply.
    countViews(db, added);
}

}  // namespace quorvo
