#pragma once

#include "service/pictures/Emblem.h"

namespace quorvo::service {

/// A team's square avatar; `style` chooses among the shields, divisions and colours.
Drawing drawCrest(Emblem emblem, int style);

/// A pub's square logo.
Drawing drawPubLogo(Emblem emblem, std::string_view name, int style);

}  // namespace quorvo::service
