#pragma once

#include <string>
#include <string_view>

#include "platform/Random.h"

namespace quorvo {

/// True when some stretch of the text reads `[a-z0-9._-]+@[a-z0-9.-]+\.[a-z]{2,4}`; what stands around it is free.
bool isValidEmail(std::string_view text);

/// The password of an account made from a social profile: one to six digits.
std::string drawPassword(Random& secureRandom);

}  // namespace quorvo
