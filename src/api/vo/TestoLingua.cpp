/*
 * Picks or builds the single text the app uses from a localised list.
 */
#include "api/vo/TestoLingua.h"

#include "api/Members.h"

namespace quorvo {

std::string firstText(const LocalisedText& texts) {
    const Ref<i_TestoLingua> first = texts.get(0);
    // Covers both a missing first element and one whose testo is null.
    return first ? orEmpty(first->testo) : std::string();
}

LocalisedText localised(std::string testo) {
    // Leaves autotraduzione false.
    return {makeRef<i_TestoLingua>({.lingua = "it", .testo = std::move(testo)})};
}

QUORVO_RECORD(i_TestoLingua, "QuorvoOnLine.i_TestoLingua", FIELD(lingua), FIELD(testo), FIELD(autotraduzione))

}  // namespace quorvo
