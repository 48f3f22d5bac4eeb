/*
 * Decodes AMF0 by descending from marker to marker, and hands over to `read` wherever a marker
 * announces AMF3. Objects and arrays are read inside `remember`, which bounds their nesting and
 * gives them a place in the AMF0 reference table.
 */
#include "amf/Reader.h"

namespace quorvo::amf {

Value Reader::readAmf0() {
    const auto marker = static_cast<Marker0>(input_.u8());
    switch (marker) {
        case Marker0::Amf3: return read();
        case Marker0::Number: return {input_.f64()};
        case Marker0::Boolean: return {input_.u8() != 0};
        case Marker0::String: return {std::string(input_.text(input_.u16()))};
        case Marker0::LongString: return {std::string(input_.text(input_.u32()))};
        case Marker0::XmlDocument:
            return {std::make_shared<const Xml>(Xml{std::string(input_.text(input_.u32())), true})};
        case Marker0::Null: return {};
        case Marker0::Undefined: return {Undefined{}};
        case Marker0::Date: {
            const Date date{input_.f64()};
            input_.u16();  // A time zone, which the format reserves and nobody fills.
            return {date};
        }
        case Marker0::Reference: return recall(amf0Objects_, input_.u16()).value;
        case Marker0::Object:
        case Marker0::TypedObject:
        case Marker0::EcmaArray:
        // A container takes its place before its content is read, so an outer object has a lower
        // index than the ones inside it.
        case Marker0::StrictArray: return remember(amf0Objects_, [&] { return amf0Container(marker); }).value;
        default: input_.fail("unknown AMF0 type marker");
    }
}

Value Reader::amf0Container(Marker0 marker) {
    if (marker == Marker0::StrictArray) {
        const std::size_t count = input_.u32();
        // The count comes straight from the input and can be as high as 4294967295, so it has to
        // pass this check before `reserve` acts on it.
        announce(count);
        std::vector<Value> items;
        items.reserve(count);
        for (std::size_t i = 0; i < count; ++i) items.push_back(readAmf0());
        return makeArray(std::move(items));
    }
    auto object = std::make_shared<Object>();
    if (marker == Marker0::TypedObject) object->className = input_.text(input_.u16());
    if (marker == Marker0::EcmaArray) input_.u32();  // Only a hint: the end marker decides.
    object->dynamic = true;
    object->extra = amf0Properties();
    return {std::move(object)};
}

Properties Reader::amf0Properties() {
    Properties found;
    // An empty name ends the list and the end marker follows it, so an object without members
    // takes three bytes here: a zero length of two bytes, then the marker.
    for (auto name = input_.text(input_.u16()); !name.empty(); name = input_.text(input_.u16())) {
        spend(sizeof(Properties::value_type));
        found.emplace_back(name, readAmf0());
    }
    if (static_cast<Marker0>(input_.u8()) != Marker0::ObjectEnd) input_.fail("an AMF0 object lacks its end marker");
    return found;
}

}  // namespace quorvo::amf
