#pragma once

#include "amf/Class.h"
#include "amf/Error.h"
#include "api/Fields.h"

/// Between fields and AMF values, for whoever builds or takes apart a call; and between a record and its bytes.
namespace quorvo {

struct Envelope;

/// Every record that has a remote type name.
const amf::Registry& serviceTypes();
/// The envelope that a reply decoded with `serviceTypes()` holds; null when it holds none.
const Envelope* envelopeIn(const amf::Value& body);

amf::Value toValue(const std::string& text);
amf::Value toValue(const char* text);
amf::Value toValue(const Text& text);
amf::Value toValue(int number);
amf::Value toValue(double number);
amf::Value toValue(bool flag);
amf::Value toValue(const Date& date);
amf::Value toValue(const Blob& bytes);
amf::Value toValue(const Any& value);

template <typename T>
amf::Value toValue(const Ref<T>& record) {
    if (!record) return {};
    return {amf::Instance{&T::wire(), record}};
}

template <typename T>
amf::Value toValue(const List<T>& list) {
    if (!list.present()) return {};
    std::vector<amf::Value> items;
    items.reserve(list.size());
    for (const T& item : list) items.push_back(toValue(item));
    return amf::makeArray(std::move(items));
}

template <typename T>
amf::Value toArgument(const T& field) {
    return toValue(field);
}

/// A list that nobody added to is still absent, but as an argument it means the empty list.
template <typename T>
amf::Value toArgument(const List<T>& list) {
    return list.present() ? toValue(list) : amf::makeArray({});
}

/// The arguments of a call.
template <typename... Fields>
std::vector<amf::Value> toValues(const Fields&... fields) {
    return {toArgument(fields)...};
}

// Each `assign` turns null into the field's default, and throws `amf::TypeMismatch` for a value of another type.

void assign(Text& field, const amf::Value& value);
void assign(int& field, const amf::Value& value);
void assign(double& field, const amf::Value& value);
void assign(bool& field, const amf::Value& value);
void assign(Date& field, const amf::Value& value);
void assign(Blob& field, const amf::Value& value);
void assign(Any& field, const amf::Value& value);

/// The object of a value of that class; null for null.
std::shared_ptr<void> instanceOf(const amf::Class& type, amf::Value value);
/// The elements of a value that is an array.
const std::vector<amf::Value>& itemsOf(const amf::Value& value);

template <typename T>
void assign(Ref<T>& field, const amf::Value& value) {
    field = std::static_pointer_cast<T>(instanceOf(T::wire(), value));
}

/// Holes in a list of records are closed, so that nobody who walks it meets a null.
template <typename T>
void addDecoded(std::vector<T>& items, T item) {
    if constexpr (requires { T::element_type::wire(); }) {
        if (!item) return;
    }
    items.push_back(std::move(item));
}

template <typename T>
T fromValue(const amf::Value& value);

template <typename T>
void assign(List<T>& field, const amf::Value& value) {
    field = {};
    if (value.isNull()) return;
    std::vector<T>& items = field.items();
    for (const amf::Value& item : itemsOf(value)) addDecoded(items, fromValue<T>(item));
}

/// A value as a field type: `fromValue<List<Text>>(call.arguments[1])`.
template <typename T>
T fromValue(const amf::Value& value) {
    T field{};
    assign(field, value);
    return field;
}

Bytes encodeValue(const amf::Value& value);
/// The record of that class which the bytes hold; never null. Throws `amf::Error` when they hold anything else.
std::shared_ptr<void> decodeInstance(const amf::Class& type, ByteView bytes, const amf::Registry& registry);

/// Secret members included.
template <typename T>
Bytes encodeRecord(const Ref<T>& record) {
    return encodeValue(toValue(record));
}

template <typename T>
Ref<T> decodeRecord(ByteView bytes, const amf::Registry& registry = serviceTypes()) {
    return std::static_pointer_cast<T>(decodeInstance(T::wire(), bytes, registry));
}

}  // namespace quorvo
