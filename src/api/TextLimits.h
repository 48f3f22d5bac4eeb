#pragma once

#include <array>
#include <cstddef>

namespace quorvo {

/// What a text that the app sends holds, which sets how long the service lets it be. The app's inputs stop there.
enum class TextKind { Id, DeviceId, Email, Password, Name, Nickname, PhoneNumber, Town, Search, SocialToken, Other };

struct TextLimit {
    TextKind kind;
    /// In characters, that is code points, not bytes.
    std::size_t longest;
};

inline constexpr std::size_t longestName = 100;
/// The social sign-up makes a nickname of a first name and a surname.
inline constexpr std::size_t longestNickname = 2 * longestName + 1;

/// How long each kind of text that an operation takes may be. Every one must be UTF-8 as well.
inline constexpr std::array<TextLimit, 11> textLimits{{
    // Of an account, a question, a pack, a pub, a gallery or a photo; and the codes: of a product, a picture format,
    // a weekday, a country, a region. A gallery's code holds the names of a country and a region, and the ids of
    // its photos add a number.
    {TextKind::Id, 128},
    // The app draws one of about 20 digits; an IMEI has 15, a UUID 36.
    {TextKind::DeviceId, 64},
    // The longest address that mail can carry.
    {TextKind::Email, 254},
    {TextKind::Password, 128},
    // A first name or a surname.
    {TextKind::Name, longestName},
    {TextKind::Nickname, longestNickname},
    // Fifteen digits at most, with room for a plus, spaces, dashes and brackets.
    {TextKind::PhoneNumber, 32},
    // The place that a player names, which may go on with a region and a country.
    {TextKind::Town, 100},
    // Part of a nickname or of a team's name.
    {TextKind::Search, longestNickname},
    // The social network's access token.
    {TextKind::SocialToken, 2048},
    // Any other text inside a record: the wording of an answer, the title of an advert.
    {TextKind::Other, 500},
}};

constexpr std::size_t longestText(TextKind kind) {
    for (const TextLimit& limit : textLimits) {
        if (limit.kind == kind) return limit.longest;
    }
    return 0;
}

static_assert(
    [] {
        for (int kind = 0; kind <= static_cast<int>(TextKind::Other); ++kind) {
            if (longestText(static_cast<TextKind>(kind)) == 0) return false;
        }
        return true;
    }(),
    "every kind of text has its limit");

}  // namespace quorvo
