#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvo::questions {

std::string_view trimmed(std::string_view text);

/// The number of characters, or nothing when the text is not UTF-8.
std::optional<std::size_t> characterCount(std::string_view text);

/// Lowers the plain and the accented Latin capitals.
std::string lowerCase(std::string_view text);

/// What stays of a sentence without case, spaces and punctuation: equal for two that read the same.
std::string wording(std::string_view text);

}  // namespace quorvo::questions
