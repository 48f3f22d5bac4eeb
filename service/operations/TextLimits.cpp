#include "service/operations/TextLimits.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "amf/Reader.h"
#include "api/Codec.h"
#include "platform/Letters.h"
#include "questions/Text.h"
#include "service/storage/Nicknames.h"

namespace quorvo::service {

namespace {

/// The members of the records that operations take whose texts are not of kind `Other`.
constexpr std::pair<std::string_view, TextKind> memberKinds[] = {
    {"Id", TextKind::Id},        {"UserId", TextKind::Id},      {"userId", TextKind::Id},
    {"DomandaId", TextKind::Id}, {"PacchettoId", TextKind::Id}, {"ImageId", TextKind::Id},
};

TextKind kindOfMember(std::string_view name) {
    const auto* found = std::find_if(std::begin(memberKinds), std::end(memberKinds),
                                     [name](const auto& member) { return member.first == name; });
    return found == std::end(memberKinds) ? TextKind::Other : found->second;
}

constexpr char32_t textStyle = 0xFE0E;
constexpr char32_t emojiStyle = 0xFE0F;
constexpr char32_t joiner = 0x200D;
constexpr char32_t blankBraille = 0x2800;

bool has(char32_t point, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(point), property) != 0;
}

/// Controls, formats, private and unassigned characters, halves of surrogate pairs, the breaks of lines and
/// paragraphs, the marks that turn the direction of what follows or take no room, blanks other than the space, and
/// the empty Braille cell: in a name that others read they would hide or disguise what is written.
bool isHidden(char32_t point) {
    constexpr std::uint32_t hiddenCategories =
        U_GC_CC_MASK | U_GC_CF_MASK | U_GC_CO_MASK | U_GC_CN_MASK | U_GC_CS_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK;
    if ((U_GET_GC_MASK(static_cast<UChar32>(point)) & hiddenCategories) != 0) return true;
    if (has(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || has(point, UCHAR_BIDI_CONTROL)) return true;
    return (point != U' ' && has(point, UCHAR_WHITE_SPACE)) || point == blankBraille;
}

/// A picture of its own, which a joiner may bind to the next: not a digit, "#" or "*", which count as emoji too.
bool isPicture(char32_t point) {
    return has(point, UCHAR_EXTENDED_PICTOGRAPHIC);
}

/// The two styles choose how the emoji just before them is drawn, and a joiner binds the emoji on either side of it
/// into one picture, the one before with its skin tone or its style. Anywhere else they only hide.
bool drawsAnEmoji(const std::u32string& points, std::size_t at) {
    const char32_t point = points[at];
    if (point == textStyle || point == emojiStyle) return at > 0 && has(points[at - 1], UCHAR_EMOJI);
    if (point != joiner || at == 0 || at + 1 == points.size()) return false;
    std::size_t before = at - 1;
    if (points[before] == emojiStyle && before > 0) --before;
    const bool afterAnEmoji = isPicture(points[before]) || has(points[before], UCHAR_EMOJI_MODIFIER);
    return afterAnEmoji && isPicture(points[at + 1]);
}

/// The names of a player and of a town, which others see.
bool isShownToOthers(TextKind kind) {
    return kind == TextKind::Name || kind == TextKind::Nickname || kind == TextKind::Town;
}

bool showsWhatItSays(std::string_view text) {
    const std::u32string points = codePoints(text);
    for (std::size_t at = 0; at < points.size(); ++at) {
        if (isHidden(points[at]) && !drawsAnEmoji(points, at)) return false;
    }
    return true;
}

bool fits(std::string_view text, TextKind kind) {
    // Counting characters is only right once the text is known to be UTF-8.
    if (!questions::isUtf8(text) || characterCount(text) > longestText(kind)) return false;
    if (!isShownToOthers(kind)) return true;
    // What others see of a nickname is what is kept of it.
    return showsWhatItSays(kind == TextKind::Nickname ? keptNickname(text) : text);
}

bool membersFit(const amf::Properties& members) {
    return std::all_of(members.begin(), members.end(),
                       [](const auto& member) { return textsFit(member.second, kindOfMember(member.first)); });
}

}  // namespace

bool textsFit(const amf::Value& argument, TextKind kind) {
    if (const auto* text = argument.as<std::string>()) return fits(*text, kind);
    if (const amf::Array* array = argument.array()) {
        return std::all_of(array->items.begin(), array->items.end(),
                           [kind](const amf::Value& item) { return textsFit(item, kind); });
    }
    if (const amf::Object* object = argument.object()) return membersFit(object->sealed) && membersFit(object->extra);
    if (argument.as<amf::Instance>()) {
        // A record came straight into its struct. Read again without its class, it shows its members by name.
        static const amf::Registry noClasses;
        return textsFit(amf::decode(encodeValue(argument), noClasses), kind);
    }
    return true;
}

}  // namespace quorvo::service
