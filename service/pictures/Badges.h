#pragma once

#include "service/pictures/Emblem.h"

namespace quorvo::service {

/// A team's square avatar; `style` chooses among the shields, divisions and colours.
Drawing drawCrest(Emblem emblem, int style);

/// A pub's square logo.
Drawing drawPubLogo(Emblem emblem, std::string_view name, int style);

struct Brand {
    std::string_view name;
    std::string_view trade;
    std::string_view slogan;
    Emblem emblem;
    Colour ground;
    Colour accent;
};

/// A square advert, like those of the sponsor packs.
Drawing drawPoster(const Brand& brand);

}  // namespace quorvo::service
