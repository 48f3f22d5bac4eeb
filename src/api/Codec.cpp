#include "api/Codec.h"

#include <cmath>

#include "amf/Reader.h"
#include "amf/Writer.h"

namespace quorvo {

namespace {

[[noreturn]] void mismatch(const amf::Value& value, std::string_view expected) {
    throw amf::TypeMismatch("expected " + std::string(expected) + ", found " + value.typeName());
}

/// Null for null.
template <typename T>
const T* expect(const amf::Value& value, std::string_view expected) {
    const T* held = value.as<T>();
    if (!held && !value.isNull()) mismatch(value, expected);
    return held;
}

}  // namespace

amf::Value toValue(const std::string& text) {
    return {text};
}
amf::Value toValue(const char* text) {
    return {std::string(text)};
}
amf::Value toValue(const Text& text) {
    return text ? toValue(*text) : amf::Value();
}
amf::Value toValue(int number) {
    return {number};
}
amf::Value toValue(double number) {
    return {number};
}
amf::Value toValue(bool flag) {
    return {flag};
}
amf::Value toValue(const Date& date) {
    return date ? amf::Value{amf::Date{date->ms}} : amf::Value();
}
amf::Value toValue(const Blob& bytes) {
    return bytes ? amf::Value{bytes} : amf::Value();
}
amf::Value toValue(const Any& value) {
    return value;
}

void assign(Text& field, const amf::Value& value) {
    const auto* text = expect<std::string>(value, "a string");
    field = text ? Text(*text) : Text();
}

void assign(int& field, const amf::Value& value) {
    field = wrapToInt(fromValue<double>(value));
}

void assign(double& field, const amf::Value& value) {
    if (const auto* integer = value.as<std::int32_t>()) {
        field = *integer;
        return;
    }
    const auto* real = expect<double>(value, "a number");
    field = real ? *real : kNaN;
}

void assign(bool& field, const amf::Value& value) {
    const auto* flag = expect<bool>(value, "a flag");
    field = flag && *flag;
}

void assign(Date& field, const amf::Value& value) {
    // A hundred million days either side of the epoch. Beyond them, and as NaN, a date names no moment.
    constexpr double kFarthestMs = 8.64e15;
    const auto* date = expect<amf::Date>(value, "a date");
    field = date && std::abs(date->ms) <= kFarthestMs ? Date(Moment(date->ms)) : Date();
}

void assign(Blob& field, const amf::Value& value) {
    const auto* bytes = expect<Blob>(value, "a byte array");
    field = bytes ? *bytes : nullptr;
}

void assign(Any& field, const amf::Value& value) {
    field = value;
}

std::shared_ptr<void> instanceOf(const amf::Class& type, amf::Value value) {
    if (value.isNull()) return nullptr;
    auto* instance = std::get_if<amf::Instance>(&value.data);
    if (!instance || instance->type != &type) mismatch(value, "a " + std::string(type.name));
    return std::move(instance->object);
}

const std::vector<amf::Value>& itemsOf(const amf::Value& value) {
    const amf::Array* array = value.array();
    if (!array || array->kind == amf::Array::Kind::Dictionary) mismatch(value, "an array");
    return array->items;
}

Bytes encodeValue(const amf::Value& value) {
    return amf::encode(value);
}

std::shared_ptr<void> decodeInstance(const amf::Class& type, ByteView bytes, const amf::Registry& registry) {
    std::shared_ptr<void> object = instanceOf(type, amf::decode(bytes, registry));
    if (!object) mismatch({}, "a " + std::string(type.name));
    return object;
}

}  // namespace quorvo
