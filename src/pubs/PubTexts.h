#pragma once

#include "api/vo/Locale.h"

// The texts and addresses that are made of a pub's fields. The fields come from outside, so each is escaped for
// wherever it goes.

namespace quorvo {

/// The days on which it plays, as "Mar-Ven" or in full; or why it does not.
std::string getSiGiocaIl(const i_gestionale_locali& pub, bool completo = false);
/// "Via dei Curiosi 1 - Milano"
std::string addressLine(const i_gestionale_locali& pub);
/// The phone number without its separators.
std::string numberToCall(const i_gestionale_locali& pub);
std::string phoneAddress(std::string_view number);
std::string logoAddress(std::string_view website, const i_gestionale_locali& pub);

/// Whose info window a text is for.
enum class InfoKind { RegionChild, SearchResult, Card };

/// The HTML in the info window of a pub's marker.
std::string infoText(const i_gestionale_locali& pub, InfoKind kind, int stageWidth);

}  // namespace quorvo
