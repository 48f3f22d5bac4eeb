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
/// The numbers of its characters.
std::u32string codePoints(std::string_view text);

/// What an edit that has made `after` of `before` leaves in a text of at most `longest` characters: of what it put in,
/// as much as fits, cut between two characters; what stood there before stays. `caret` is the byte just after what
/// was put in.
struct Edit {
    std::string text;
    std::size_t caret;
};
Edit keptWithin(std::string_view before, std::string_view after, std::size_t longest);

/// Without the blanks and line ends around it.
std::string_view trimmed(std::string_view text);

}  // namespace quorvo
