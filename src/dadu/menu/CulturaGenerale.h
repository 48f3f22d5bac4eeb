#pragma once

#include "store/QuorvoMobileDB.h"

namespace quorvo {

inline constexpr std::string_view culturaGeneraleCode = "CulturaGenerale";

/// The pack that stands for the archive and the weekly packs; it shares their questions and sets each back to "seen
/// once". Until there is an archive it holds the questions of the seed, which may be null.
Ref<i_MobilePacchetto> buildCulturaGenerale(const QuorvoMobileDB& db, const QuorvoMobileDB* seed);

}  // namespace quorvo
