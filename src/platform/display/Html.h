#pragma once

#include <string>
#include <string_view>

namespace quorvo {

/// Keeps the text and its simple formatting (emphasis, breaks, paragraphs, lists, a font's size and colour) and drops
/// every other tag and attribute, so that what remains cannot load or link to anything.
std::string simpleHtml(std::string_view html);

/// Makes a plain text safe to put into HTML.
std::string escapeHtml(std::string_view text);

}  // namespace quorvo
