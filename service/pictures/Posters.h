#pragma once

#include "service/pictures/Emblem.h"

namespace quorvo::service {

/// A business that advertises, as its posters show it.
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
