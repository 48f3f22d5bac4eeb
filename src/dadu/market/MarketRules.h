#pragma once

#include "store/QuorvoMobileDB.h"

namespace quorvo {

/// "2,50 €"
std::string priceText(double euro);

/// True when the service counts the pack as the player's and this device holds it.
bool isInstalled(const QuorvoMobileDB& db, const i_MobilePacchetto& pack);

/// Marks the pack as acquired and adds it, with every question new, to the installed ones. One that is there already
/// stays as it is, with what the player has seen of it.
void installPack(QuorvoMobileDB& db, const Ref<i_MobilePacchetto>& pack, const RefList<i_Domanda>& questions);

}  // namespace quorvo
