#pragma once

#include <string_view>

namespace quorvo::service {

/// Whether a name that others read shows what it says, in UTF-8. It holds no character that hides or turns the text
/// or shows nothing; joiners only where a script or an emoji joins by them; and marks as a script writes them, none
/// twice in a row and at most four together. Whether a mark is hidden by its letter is `hidesAMark`'s to say.
bool showsWhatItSays(std::string_view name);

}  // namespace quorvo::service
