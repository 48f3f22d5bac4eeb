/*
 * Builds a pack from copies of the seed's questions and adds it to the live data.
 */
#include "dadu/PlayTest.h"

#include "shell/QuorvoMobile.h"

namespace quorvo {

Ref<i_MobilePacchetto> PlayTest::installPack(const std::string& id, int unseen, int seen) {
    auto pack = makeRef<i_MobilePacchetto>();
    pack->Id = id;
    pack->nome = localised("Pacchetto " + id);
    pack->descrizione_postAcquisto = localised("Domande per chi ne sa sempre una in più.");
    const RefList<i_Domanda>& seed = app().myDatabaseMaster()->myDomande;
    for (int i = 0; i < unseen + seen; ++i) {
        // The modulo starts the seed over when the pack is larger than it.
        const auto question = makeRef(*seed[i % seed.size()]);
        question->Id = id + "-" + std::to_string(i);
        // Fresh statistics keep markSeen() from counting on the seed's question.
        question->myStat = makeRef<i_statistiche>();
        if (i >= unseen) question->markSeen();
        pack->domande.push_back(question);
    }
    live().myPacchettiAcquistati.push_back(pack);
    return pack;
}

}  // namespace quorvo
