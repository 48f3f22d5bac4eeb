#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Bytes.h"

namespace quorvo::amf {

struct Array;
struct Class;
struct Object;

struct Null {};
struct Undefined {};

struct Date {
    double ms = 0;
};

struct Xml {
    std::string text;
    /// The older of the format's two XML types.
    bool document = false;
};

/// An object of a registered class: the program's own struct, and the class that says which.
struct Instance {
    const Class* type = nullptr;
    std::shared_ptr<void> object;
};

using Blob = std::shared_ptr<const Bytes>;

/// A value of any AMF3 type; null unless told otherwise. Whatever has an identity is held by a pointer, never null.
struct Value {
    std::variant<Null, Undefined, bool, std::int32_t, double, std::string, Date, Blob, std::shared_ptr<const Xml>,
                 std::shared_ptr<Array>, std::shared_ptr<Object>, Instance>
        data;

    /// Null when the value is of another type.
    template <typename T>
    const T* as() const {
        return std::get_if<T>(&data);
    }
    const Array* array() const;
    const Object* object() const;
    /// True for undefined too.
    bool isNull() const { return data.index() <= 1; }
    /// For error messages: "a string", "a QuorvoAPI.i_User".
    std::string typeName() const;
};

using Properties = std::vector<std::pair<std::string, Value>>;

/// An array, or one of the format's other collections.
struct Array {
    enum class Kind { Plain, IntVector, UintVector, DoubleVector, ObjectVector, Dictionary };

    /// A dictionary's keys and values alternate.
    std::vector<Value> items;
    /// The associative part of a plain array.
    Properties named;
    Kind kind = Kind::Plain;
    /// A vector's length is fixed, or a dictionary's keys are weak.
    bool flag = false;
    /// The element class of an object vector.
    std::string elementClass;
};

/// An anonymous object, or one of a class that is not registered.
struct Object {
    std::string className;
    Properties sealed;
    bool dynamic = false;
    /// The members beyond the sealed ones; only a dynamic object has any.
    Properties extra;

    /// Null when there is no such member.
    const Value* find(std::string_view name) const;
    /// Empty when the member is missing or no string.
    std::string text(std::string_view name) const;
};

Value makeArray(std::vector<Value> items);
/// An anonymous object.
Value makeObject(Properties members);

}  // namespace quorvo::amf
