/*
 * Decides what counts as installed and turns prices into text. A pack is installed when it is both
 * flagged as acquired and stored in the database, and installing brings about the two together.
 */
#include "dadu/market/MarketRules.h"

#include <algorithm>

#include "shell/Formats.h"

namespace quorvo {

namespace {

bool isStored(const QuorvoMobileDB& db, const i_MobilePacchetto& pack) {
    // Compared by Id and not by object, so another copy of the same pack counts as stored.
    return std::any_of(db.myPacchettiAcquistati.begin(), db.myPacchettiAcquistati.end(),
                       [&](const auto& stored) { return stored->Id == pack.Id; });
}

}  // namespace

std::string priceText(double euro) {
    std::string text = fixedText(euro, 2);
    std::replace(text.begin(), text.end(), '.', ',');
    return text + " €";
}

bool isInstalled(const QuorvoMobileDB& db, const i_MobilePacchetto& pack) {
    return pack.is_acquistato && isStored(db, pack);
}

void installPack(QuorvoMobileDB& db, const Ref<i_MobilePacchetto>& pack, const RefList<i_Domanda>& questions) {
    // Set before the check below, so that a copy of a pack stored earlier is flagged too.
    pack->is_acquistato = true;
    if (isStored(db, *pack)) return;
    for (const auto& question : questions) question->myStat = makeRef<i_statistiche>();
    pack->domande = questions;
    db.myPacchettiAcquistati.push_back(pack);
}

}  // namespace quorvo
