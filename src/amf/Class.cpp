/*
 * Finds a member by scanning its class in declared order and a class by its remote name in the
 * map; both give null for an unknown name, which the reader relies on to skip or keep generic
 * data.
 */
#include "amf/Class.h"

namespace quorvo::amf {

const Member* Class::find(std::string_view memberName) const {
    for (const Member& member : members) {
        if (member.name == memberName) return &member;
    }
    return nullptr;
}

const Class* Registry::find(std::string_view name) const {
    const auto found = classes_.find(name);
    return found == classes_.end() ? nullptr : found->second;
}

}  // namespace quorvo::amf
