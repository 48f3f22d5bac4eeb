/*
 * Looks into decoded values and builds arrays and anonymous objects. The lookups answer a wrong
 * type or a missing member with null or an empty string, so callers can probe a value of unknown
 * shape without checking it first.
 */
#include "amf/Value.h"

#include <array>

#include "amf/Class.h"

namespace quorvo::amf {

const Array* Value::array() const {
    const auto* held = as<std::shared_ptr<Array>>();
    return held ? held->get() : nullptr;
}

const Object* Value::object() const {
    const auto* held = as<std::shared_ptr<Object>>();
    return held ? held->get() : nullptr;
}

std::string Value::typeName() const {
    if (const auto* instance = as<Instance>()) return "a " + std::string(instance->type->name);
    // The names follow the order of the alternatives in `Value::data`, so index 5 is "a string".
    // `Instance` comes last there and was handled above; a new alternative needs its name at the
    // same position.
    static constexpr std::array names{"null",   "undefined",    "a flag", "an integer", "a real",           "a string",
                                      "a date", "a byte array", "XML",    "an array",   "an unknown object"};
    return names.at(data.index());
}

const Value* Object::find(std::string_view name) const {
    // A sealed member hides an extra one of the same name, and among duplicates the first wins.
    for (const Properties* members : {&sealed, &extra}) {
        for (const auto& [key, value] : *members) {
            if (key == name) return &value;
        }
    }
    return nullptr;
}

std::string Object::text(std::string_view name) const {
    const Value* value = find(name);
    const auto* text = value ? value->as<std::string>() : nullptr;
    return text ? *text : std::string();
}

Value makeArray(std::vector<Value> items) {
    return {std::make_shared<Array>(Array{.items = std::move(items)})};
}

Value makeObject(Properties members) {
    return {std::make_shared<Object>(Object{.dynamic = true, .extra = std::move(members)})};
}

}  // namespace quorvo::amf
