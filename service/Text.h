#pragma once

#include <string>
#include <string_view>

namespace quorvo::service {

/// Without the blanks around it.
std::string trimmed(std::string_view text);

/// The form in which names are compared: trimmed, and in lower case as far as Latin-1 goes.
std::string folded(std::string_view text);

}  // namespace quorvo::service
