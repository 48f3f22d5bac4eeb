/*
 * Writes values as AMF3, either from a `Value` or straight from a registered class's struct. What
 * has an identity passes through `begin`, which writes a reference if the object was met before;
 * otherwise the caller goes on with a header and the content, which may lead back into `write`.
 * Objects, strings and traits are numbered separately, and a reference is nothing but such a
 * number. The three counters must therefore advance exactly as the reading side fills its tables,
 * or later references point at the wrong entry.
 */
#include "amf/Writer.h"

namespace quorvo::amf {

namespace {

/// Longer texts seldom repeat, and writing them out bounds how far a file can grow when it is read back.
constexpr std::size_t kLongestReferencedText = 64;

// Merges the lambdas given to `std::visit` into one callable, whose overloads then choose by the
// type that the value holds.
template <typename... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <typename... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

Marker markerOf(Array::Kind kind) {
    switch (kind) {
        case Array::Kind::IntVector: return Marker::IntVector;
        case Array::Kind::UintVector: return Marker::UintVector;
        case Array::Kind::DoubleVector: return Marker::DoubleVector;
        case Array::Kind::ObjectVector: return Marker::ObjectVector;
        case Array::Kind::Dictionary: return Marker::Dictionary;
        default: return Marker::Array;
    }
}

// The lowest bit tells content from a reference: a length of 5 becomes 11, while a reference to
// index 5 is written as 10.
std::size_t inlineHeader(std::size_t length) {
    return length << 1 | 1;
}

// From the lowest bit up: the object is inline, its traits are inline, it is not externalizable,
// and whether it is dynamic. The member count follows, so three members give 51, or 59 when
// dynamic.
std::size_t traitsHeader(std::size_t memberCount, bool dynamic) {
    return memberCount << 4 | (dynamic ? 0b1011 : 0b0011);
}

// The low bits 01 mean an inline object with known traits, so index 2 becomes 9.
std::size_t traitsReference(std::size_t index) {
    return index << 2 | 1;
}

}  // namespace

void Writer::write(const Value& value) {
    std::visit(
        Overloaded{[this](Null) { writeNull(); }, [this](Undefined) { mark(Marker::Undefined); },
                   [this](bool flag) { writeFlag(flag); }, [this](std::int32_t number) { writeInt(number); },
                   [this](double number) { writeReal(number); }, [this](const std::string& text) { writeString(text); },
                   [this](Date date) { writeDate(date.ms); }, [this](const Blob& bytes) { writeBytes(bytes); },
                   [this](const std::shared_ptr<const Xml>& xml) { writeXml(xml); },
                   [this](const std::shared_ptr<Array>& array) { writeArray(array); },
                   [this](const std::shared_ptr<Object>& object) { writeObject(object); },
                   [this](const Instance& instance) { writeInstance(*instance.type, instance.object); }},
        value.data);
}

void Writer::writeInt(std::int32_t number) {
    // An AMF3 integer has 29 bits including its sign, so 268435455 is the largest that fits.
    // Anything beyond is written as a real and comes back as one.
    if (number < -(1 << 28) || number >= 1 << 28) return writeReal(number);
    mark(Marker::Integer);
    // Keeps the low 29 bits in two's complement: -1 becomes 0x1FFFFFFF, from which the reader's
    // pair of shifts restores the sign.
    output_.u29(static_cast<std::uint32_t>(number) & 0x1FFFFFFF);
}

void Writer::writeReal(double number) {
    mark(Marker::Double);
    output_.f64(number);
}

void Writer::writeString(std::string_view text) {
    mark(Marker::String);
    stringBody(text);
}

void Writer::writeDate(double ms) {
    mark(Marker::Date);
    // A date is written in full each time, but it still takes a place in the reader's object
    // table, so it has to be counted.
    ++objectCount_;
    output_.u29(inlineHeader(0));
    output_.f64(ms);
}

void Writer::writeBytes(const Blob& bytes) {
    if (!begin(Marker::ByteArray, bytes)) return;
    output_.u29(inlineHeader(bytes->size()));
    // The bytes are not copied here, so the blob has to stay alive until the output has been
    // joined or sent.
    output_.borrow(*bytes);
}

void Writer::writeInstance(const Class& type, Identity object) {
    if (!begin(Marker::Object, object)) return;
    classTraits(type);
    for (const Member& member : type.members) {
        // The traits have already promised a value for this member, so a blanked secret still
        // needs something in its place; skipping it would shift all the members after it.
        if (member.secret && secrets_ == Secrets::Blanked) {
            writeString("");
        } else {
            member.write(*this, object.address);
        }
    }
}

bool Writer::beginList(Identity list, std::size_t count) {
    if (!begin(Marker::Array, list)) return false;
    output_.u29(inlineHeader(count));
    // The empty name ends the associative part, which a list does not have. The caller then writes
    // exactly `count` items, and none at all after a false.
    stringBody("");
    return true;
}

bool Writer::begin(Marker marker, Identity object) {
    mark(marker);
    // The object gets its index before its content is written, so it precedes whatever it holds.
    // After a false the reference is complete and nothing more may be written for it.
    if (const auto known = objects_.findOrAdd(object.address, objectCount_)) {
        output_.u29(*known << 1);
        return false;
    }
    ++objectCount_;
    return true;
}

void Writer::stringBody(std::string_view text) {
    // The empty string never enters the string table, so it neither counts nor is referred to.
    if (text.empty()) return output_.u29(inlineHeader(0));
    if (text.size() <= kLongestReferencedText) {
        // Each slot remembers one text, and a different text with the same slot replaces it. That
        // costs no more than writing the older one out again later.
        KnownString& known = strings_[std::hash<std::string_view>()(text) % strings_.size()];
        if (known.text == text) return output_.u29(known.index << 1);
        known = {text, stringCount_};
    }
    // Long texts count as well although they are never referred to, because the reader enters each
    // inline text into its table.
    ++stringCount_;
    output_.u29(inlineHeader(text.size()));
    output_.text(text);
}

void Writer::writeXml(const std::shared_ptr<const Xml>& xml) {
    if (!begin(xml->document ? Marker::XmlDocument : Marker::Xml, xml)) return;
    output_.u29(inlineHeader(xml->text.size()));
    // XML text belongs to the object table, not the string table, so it must not go through
    // `stringBody`, which would count it.
    output_.text(xml->text);
}

void Writer::writeArray(const std::shared_ptr<Array>& array) {
    if (!begin(markerOf(array->kind), array)) return;
    // A dictionary's length counts pairs: six items are three entries, and the header is 7.
    output_.u29(inlineHeader(array->items.size() / (array->kind == Array::Kind::Dictionary ? 2 : 1)));
    if (array->kind == Array::Kind::Plain) {
        properties(array->named);
    } else {
        output_.u8(array->flag);
    }
    if (array->kind == Array::Kind::ObjectVector) stringBody(array->elementClass);
    for (const Value& item : array->items) vectorItem(array->kind, item);
}

void Writer::vectorItem(Array::Kind kind, const Value& item) {
    switch (kind) {
        case Array::Kind::IntVector: return output_.u32(static_cast<std::uint32_t>(std::get<std::int32_t>(item.data)));
        // Unsigned items are held as reals, since values from 2147483648 up do not fit the signed
        // integer alternative. Vector numbers carry no marker, and an item of another type makes
        // `std::get` throw.
        case Array::Kind::UintVector: return output_.u32(static_cast<std::uint32_t>(std::get<double>(item.data)));
        case Array::Kind::DoubleVector: return output_.f64(std::get<double>(item.data));
        default: return write(item);
    }
}

void Writer::writeObject(const std::shared_ptr<Object>& object) {
    if (!begin(Marker::Object, object)) return;
    objectTraits(*object);
    for (const auto& [name, value] : object->sealed) write(value);
    if (object->dynamic) properties(object->extra);
}

void Writer::classTraits(const Class& type) {
    for (const auto& [known, index] : classTraits_) {
        if (known == &type) return output_.u29(traitsReference(index));
    }
    // Both kinds of traits draw on one counter, because registered classes and plain objects share
    // one table on the reading side.
    classTraits_.emplace_back(&type, traitsCount_++);
    output_.u29(traitsHeader(type.members.size(), false));
    stringBody(type.name);
    for (const Member& member : type.members) stringBody(member.name);
}

void Writer::objectTraits(const Object& object) {
    std::string key(1, object.dynamic ? 'd' : 's');
    bool referable = true;
    const auto addToKey = [&](const std::string& name) {
        referable = referable && name.size() <= kLongestReferencedText;
        // The length before each name keeps lists apart that would otherwise run together, such as
        // "ab", "c" and "a", "bc". A length too big for one byte does no harm, since such a key is
        // not used.
        key.append(1, static_cast<char>(name.size())).append(name);
    };
    addToKey(object.className);
    for (const auto& [name, value] : object.sealed) addToKey(name);
    if (referable) {
        const auto [entry, isNew] = objectTraits_.try_emplace(std::move(key), traitsCount_);
        if (!isNew) return output_.u29(traitsReference(entry->second));
    }
    // Traits with a long name are written out each time, yet they take an index like the others.
    ++traitsCount_;
    output_.u29(traitsHeader(object.sealed.size(), object.dynamic));
    stringBody(object.className);
    for (const auto& [name, value] : object.sealed) stringBody(name);
}

void Writer::properties(const Properties& members) {
    for (const auto& [name, value] : members) {
        stringBody(name);
        write(value);
    }
    stringBody("");
}

Bytes encode(const Value& value, Secrets secrets) {
    Output output;
    Writer(output, secrets).write(value);
    return output.joined();
}

}  // namespace quorvo::amf
