// The database's operations that draw questions from the ticked packs.

#include <algorithm>
#include <cmath>
#include <tuple>

#include "store/QuorvoMobileDB.h"

namespace quorvo {

namespace {

/// Least seen first. A key drawn beforehand settles ties: a comparison that threw dice would be no ordering at all.
void sortDomandeMenoUsciteEConParolaChiave(const RefList<i_Domanda>& questions, Random& random) {
    // Holds the view count and the random key of a question, so that both stay fixed for the whole
    // sort.
    struct Ranked {
        int views;
        double key;
        Ref<i_Domanda> question;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(questions.size());
    // A braced list is evaluated from left to right, so the views are read before the reference is
    // moved out. The list's slots stay moved-from until the transform below fills them again in
    // the new order.
    for (auto& question : questions) ranked.push_back({question->views(), random.next(), std::move(question)});
    std::sort(ranked.begin(), ranked.end(),
              [](const Ranked& a, const Ranked& b) { return std::tie(a.views, a.key) < std::tie(b.views, b.key); });
    std::transform(ranked.begin(), ranked.end(), questions.begin(),
                   [](Ranked& entry) { return std::move(entry.question); });
}

// An equal id excludes in either mode. With `byKeyword`, one common keyword is enough: a candidate
// with {a, b} is excluded by a drawn question with {b, c}. A candidate without keywords is
// compared by id alone.
bool isExcluded(const i_Domanda& candidate, const RefList<i_Domanda>& escludi, bool byKeyword) {
    const std::vector<Text> keywords = byKeyword ? candidate.getParolaChiaveEsclusioneArray() : std::vector<Text>();
    return std::any_of(escludi.begin(), escludi.end(), [&](const auto& drawn) {
        if (drawn->Id == candidate.Id) return true;
        if (keywords.empty()) return false;
        const std::vector<Text> others = drawn->getParolaChiaveEsclusioneArray();
        return std::find_first_of(keywords.begin(), keywords.end(), others.begin(), others.end()) != keywords.end();
    });
}

// Rounds halves up: 30 percent of 25 is 7.5 and gives 8. Each share is rounded by itself, so
// shares need not add up to the total: three packs at 33.3 percent of 10 give 3 each, 9 together.
int shareOf(int total, double percent) {
    return wrapToInt(std::floor(total / 100.0 * percent + 0.5));
}

// What one draw looks for. `count` is an upper limit, and zero or less takes nothing.
struct Wanted {
    bool seen;
    int level;
    int count;
    bool keywordsApart;
};

// The level must match exactly; there is no falling back to a neighbouring one.
bool fits(const i_Domanda& question, bool seen, int level) {
    return (seen ? question.views() > 0 : question.isNew()) && question.liv_diff == level;
}

// Walks the pack in its new order and takes what fits until the count is reached. A pack that runs
// out gives a shorter list, so callers must check the size of the result.
RefList<i_Domanda> take(const Wanted& wanted, const i_MobilePacchetto& pack, RefList<i_Domanda>* escludi,
                        Random& random) {
    sortDomandeMenoUsciteEConParolaChiave(pack.domande, random);
    RefList<i_Domanda> ownExclusions;
    // Without a list from the caller a local one stands in, so the questions of this one draw are
    // still kept apart by keyword.
    RefList<i_Domanda>& drawn = escludi ? *escludi : ownExclusions;
    auto taken = RefList<i_Domanda>::makeEmpty();
    for (const auto& question : pack.domande) {
        if (static_cast<int>(taken.size()) >= wanted.count) break;
        if (!fits(*question, wanted.seen, wanted.level) || isExcluded(*question, drawn, wanted.keywordsApart)) continue;
        // The result shares its records with the pack, so the stamp shows in the pack's question
        // too.
        question->PacchettoId = pack.Id;
        taken.push_back(question);
        // Joining the exclusions at once makes the next candidates of this loop, and later draws
        // given the same list, avoid this question.
        drawn.push_back(question);
    }
    return taken;
}

}  // namespace

RefList<i_Domanda> QuorvoMobileDB::findDomandeForPartitaTematicaEdite(Random& random, int livello, int totale_domande,
                                                                      const PackHandle& pacchetto,
                                                                      double percentuale_per_pacchetto,
                                                                      RefList<i_Domanda>* escludi,
                                                                      bool parola_chiave_esclusione) {
    const int count = shareOf(totale_domande, percentuale_per_pacchetto);
    return take({.seen = true, .level = livello, .count = count, .keywordsApart = parola_chiave_esclusione},
                *pacchetto.record, escludi, random);
}

RefList<i_Domanda> QuorvoMobileDB::findDomandeForPartitaTematicaInedite(Random& random, int livello, int totale_domande,
                                                                        const PackHandle& pacchetto,
                                                                        double percentuale_per_pacchetto,
                                                                        RefList<i_Domanda>* escludi,
                                                                        bool parola_chiave_esclusione) {
    const int count = shareOf(totale_domande, percentuale_per_pacchetto);
    return take({.seen = false, .level = livello, .count = count, .keywordsApart = parola_chiave_esclusione},
                *pacchetto.record, escludi, random);
}

// Uses the same tests as `take`, but neither sorts nor stamps nor adds to `escludi`. As keywords
// are ignored, true does not promise that a draw with keywords kept apart will find a question.
bool QuorvoMobileDB::holdCandidate(const std::vector<PackHandle>& packs, bool seen, const RefList<i_Domanda>& escludi) {
    for (const PackHandle& pack : packs) {
        for (const auto& question : pack.record->domande) {
            // `fits` tests one level at a time, hence the loop. A question of level 0 or 5 never
            // counts as a candidate.
            for (const int level : {1, 2, 3, 4}) {
                if (fits(*question, seen, level) && !isExcluded(*question, escludi, false)) return true;
            }
        }
    }
    return false;
}

int QuorvoMobileDB::calcolaDomandePacchettiSelezionatiInedite(const std::vector<PackHandle>& myPacchettiSelected) {
    int total = 0;
    for (const PackHandle& pack : myPacchettiSelected) total += pack.record->calcolaDomandeInedite();
    return total;
}

// Seen questions are what remains after the new ones: packs with 40 questions, 15 of them new,
// give 25.
int QuorvoMobileDB::calcolaDomandePacchettiSelezionatiEdite(const std::vector<PackHandle>& myPacchettiSelected) {
    int total = 0;
    for (const PackHandle& pack : myPacchettiSelected) total += pack.record->calcolaDomandeTotali();
    return total - calcolaDomandePacchettiSelezionatiInedite(myPacchettiSelected);
}

}  // namespace quorvo
