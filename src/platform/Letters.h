#pragma once

#include <string>
#include <string_view>

// Texts as people read them. All are in UTF-8.

namespace quorvo {

/// These two know the accented letters of Western Europe.
std::string lowerCase(std::string_view text);
std::string upperCase(std::string_view text);

/// Characters, not bytes.
std::size_t characterCount(std::string_view text);

/// Without the blanks and line ends around it.
std::string_view trimmed(std::string_view text);

}  // namespace quorvo
