#pragma once

#include "api/Entity/Mobile/Pacchetti/vo/MobilePacchetto.h"

namespace quorvo {

/// All that the finders know of a ticked pack card.
struct PackHandle {
    /// Never null.
    Ref<i_MobilePacchetto> record;
};

}  // namespace quorvo
