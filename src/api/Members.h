/*
 * Turns a record's list of members into the `amf::Class` that the codec works from.
 * `QUORVO_RECORD` defines `wire()`, and each `FIELD` binds a member to a read and a write
 * function, which pick the `readField` or `writeField` overload for its type. Nested records come
 * back to `wire()`, and lists go element by element through the same overloads. Records and
 * vectors pass through `amf` as `shared_ptr<void>`, so each cast here must name the type that was
 * created.
 */
#pragma once

#include "amf/Reader.h"
#include "amf/Writer.h"
#include "api/Codec.h"

/// What a record's one list of members is made of. Only the source files that hold such lists include this.
namespace quorvo::members {

void readField(amf::Reader& reader, Text& field);
void readField(amf::Reader& reader, int& field);
void readField(amf::Reader& reader, double& field);
void readField(amf::Reader& reader, bool& field);
void readField(amf::Reader& reader, Date& field);
void readField(amf::Reader& reader, Blob& field);
void readField(amf::Reader& reader, Any& field);
std::shared_ptr<void> readInstance(amf::Reader& reader, const amf::Class& type);

void writeField(amf::Writer& writer, const Text& field);
void writeField(amf::Writer& writer, int field);
void writeField(amf::Writer& writer, double field);
void writeField(amf::Writer& writer, bool field);
void writeField(amf::Writer& writer, const Date& field);
void writeField(amf::Writer& writer, const Blob& field);
void writeField(amf::Writer& writer, const Any& field);

template <typename T>
void readField(amf::Reader& reader, Ref<T>& field) {
    // The field gets another record instead of having its old one filled, so other holders of the
    // old one see no change.
    field = std::static_pointer_cast<T>(readInstance(reader, T::wire()));
}

template <typename T>
void writeField(amf::Writer& writer, const Ref<T>& field) {
    if (!field) return writer.writeNull();
    writer.writeInstance(T::wire(), field);
}

template <typename T>
void readField(amf::Reader& reader, OnDemand<T>& field) {
    field = std::static_pointer_cast<T>(readInstance(reader, T::wire()));
}

template <typename T>
void writeField(amf::Writer& writer, const OnDemand<T>& field) {
    // `ref()` creates nothing, so a record that nobody reached into goes out as null; `*field`
    // would create an empty one and send that.
    writeField(writer, field.ref());
}

// The storage must be a `std::vector<T>` for this same `T`, as the cast checks nothing. Null gives
// an absent list, not an empty one.
template <typename T>
List<T> asList(std::shared_ptr<void> storage) {
    return List<T>::sharing(std::static_pointer_cast<std::vector<T>>(std::move(storage)));
}

// Reads only the elements, one after another, so the list's own marker and count must have been
// taken already.
template <typename T>
std::shared_ptr<void> readItems(amf::Reader& reader, std::size_t count) {
    auto items = std::make_shared<std::vector<T>>();
    items->reserve(count);
    for (; count > 0; --count) {
        T item{};
        readField(reader, item);
        addDecoded(*items, std::move(item));
    }
    return items;
}

// The three ways a list crosses into `amf`: elements read straight into a vector, a vector built
// from a generic array, and a vector turned back into a value. All three must keep to the same
// `T`, since only `void` pointers pass between them.
template <typename T>
inline constexpr amf::ListType listType{
    readItems<T>, [](const amf::Value& array) -> std::shared_ptr<void> { return fromValue<List<T>>(array).storage(); },
    [](const std::shared_ptr<void>& list) { return toValue(asList<T>(list)); }};

template <typename T>
void readField(amf::Reader& reader, List<T>& field) {
    field = asList<T>(reader.readList(listType<T>));
}

template <typename T>
void writeField(amf::Writer& writer, const List<T>& field) {
    // Tested first, as an absent list must go out as null while an empty one is still begun, with
    // size 0.
    if (!field.present()) return writer.writeNull();
    // The storage tells one list from another, being equal for two handles on the same list. When
    // this returns false, no elements may follow.
    if (!writer.beginList(field.storage(), field.size())) return;
    for (const T& item : field) writeField(writer, item);
}

// Must stay below the overloads: the argument types do not bring in this namespace, so a
// `readField` or `writeField` template declared further down would not be found. The member is a
// template argument, so the two lambdas capture nothing.
template <typename Record, auto field>
constexpr amf::Member member(std::string_view name, bool secret = false) {
    return {
        name, [](amf::Reader& reader, void* record) { readField(reader, static_cast<Record*>(record)->*field); },
        [](amf::Writer& writer, const void* record) { writeField(writer, static_cast<const Record*>(record)->*field); },
        secret};
}

// Runs once for each record, at the first `wire()` call, as the macro keeps the result in a
// static. The factory's pointer is untyped but still destroys a `Record`, because `make_shared`
// fixes the deleter.
template <typename Record>
amf::Class describe(std::string_view remoteName, std::initializer_list<amf::Member> members) {
    return {remoteName, sizeof(Record), []() -> std::shared_ptr<void> { return std::make_shared<Record>(); }, members};
}

}  // namespace quorvo::members

/// Defines `Record::wire()` from the record's remote type name and its members.
#define QUORVO_RECORD(Record, remoteName, ...)                                             \
    const amf::Class& Record::wire() {                                                     \
        using Self = Record;                                                               \
        static const amf::Class type = members::describe<Self>(remoteName, {__VA_ARGS__}); \
        return type;                                                                       \
    }

// Works only inside `QUORVO_RECORD`, which defines `Self`. The member's spelling becomes its wire
// name.
#define FIELD(field) members::member<Self, &Self::field>(#field)
/// A field whose wire name C++ reserves.
#define FIELD_AS(field, wireName) members::member<Self, &Self::field>(wireName)
/// A text that never goes into the database file.
#define SECRET(field) members::member<Self, &Self::field>(#field, true)
