#pragma once

#include "platform/Letters.h"

namespace quorvo::service {

/// The form in which names are compared.
inline std::string folded(std::string_view text) {
    return lowerCase(trimmed(text));
}

}  // namespace quorvo::service
