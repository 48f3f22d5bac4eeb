#pragma once

#include <string>
#include <string_view>

namespace quorvo {

/// Prepares the service's HTML for the text display.
struct HTMLTextUtils {
    /// Turns named character references into numeric ones ("&eacute;" into "&#233;") and leaves all else alone.
    static std::string formatHTMLTokens(std::string_view text);
};

}  // namespace quorvo
