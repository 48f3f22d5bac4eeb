#pragma once

#include <string>
#include <string_view>

namespace quorvo::questions {

/// Strictly: no character at more length than it needs, no surrogate, nothing beyond U+10FFFF.
bool isUtf8(std::string_view text);

/// What stays of a sentence without case, spaces and punctuation: equal for two that read the same.
std::string wording(std::string_view text);

}  // namespace quorvo::questions
