#include "service/operations/TextLimits.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "amf/Reader.h"
#include "api/Codec.h"
#include "platform/Letters.h"
#include "questions/Text.h"
#include "service/operations/NameCharacters.h"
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

/// The names of a player and of a town, which others see.
bool isShownToOthers(TextKind kind) {
    return kind == TextKind::Name || kind == TextKind::Nickname || kind == TextKind::Town;
}

bool fits(std::string_view text, TextKind kind) {
    // Counting characters is only right once the text is known to be UTF-8.
    if (!questions::isUtf8(text) || characterCount(text) > longestText(kind)) return false;
    if (!isShownToOthers(kind)) return true;
    // A nickname's are asked where it is saved, which knows whether its account holds it already.
    if (kind == TextKind::Nickname) return true;
    return showsWhatItSays(text) && !hidesAMark(text);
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
