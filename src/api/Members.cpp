/*
 * Reads and writes single fields by their type, for the functions that each member entry holds. A
 * reader tries the marker it expects and decodes straight into the field; any other marker goes to
 * `Reader::read`, and `assign` fits the resulting `Value` to the field. Absent texts, dates and
 * blobs are written as null.
 */
#include "api/Members.h"

namespace quorvo::members {

using amf::Marker;

namespace {

/// The common forms of a field are read straight from the input; any other goes through a `Value`.
template <typename Field>
void readOther(amf::Reader& reader, Field& field) {
    // `read` takes a whole value with its marker, so this may only run while that marker is still
    // unread.
    assign(field, reader.read());
}

}  // namespace

void readField(amf::Reader& reader, Text& field) {
    if (reader.accept(Marker::Null)) return field.reset();
    if (!reader.accept(Marker::String)) return readOther(reader, field);
    field.emplace(reader.stringBody());
}

void readField(amf::Reader& reader, int& field) {
    // A whole number that arrives as a double, such as 12.0, misses this marker and is converted
    // by `assign`.
    if (!reader.accept(Marker::Integer)) return readOther(reader, field);
    field = reader.integerBody();
}

void readField(amf::Reader& reader, double& field) {
    if (!reader.accept(Marker::Double)) return readOther(reader, field);
    field = reader.input().f64();
}

void readField(amf::Reader& reader, bool& field) {
    // AMF3 gives false and true a marker each. Only false is read directly; true takes the general
    // path.
    if (!reader.accept(Marker::False)) return readOther(reader, field);
    field = false;
}

void readField(amf::Reader& reader, Date& field) {
    // Only null is settled here; a date itself goes through a `Value`.
    if (reader.accept(Marker::Null)) return field.reset();
    readOther(reader, field);
}

void readField(amf::Reader& reader, Blob& field) {
    readOther(reader, field);
}

void readField(amf::Reader& reader, Any& field) {
    field = reader.read();
}

// The result has lost its type, so the caller must cast it to the very record that `type`
// describes.
std::shared_ptr<void> readInstance(amf::Reader& reader, const amf::Class& type) {
    return reader.readInstance(type);
}

void writeField(amf::Writer& writer, const Text& field) {
    if (!field) return writer.writeNull();
    writer.writeString(*field);
}

void writeField(amf::Writer& writer, int field) {
    writer.writeInt(field);
}
void writeField(amf::Writer& writer, double field) {
    writer.writeReal(field);
}
void writeField(amf::Writer& writer, bool field) {
    writer.writeFlag(field);
}

void writeField(amf::Writer& writer, const Date& field) {
    if (!field) return writer.writeNull();
    writer.writeDate(field->ms);
}

void writeField(amf::Writer& writer, const Blob& field) {
    if (!field) return writer.writeNull();
    writer.writeBytes(field);
}

void writeField(amf::Writer& writer, const Any& field) {
    writer.write(field);
}

}  // namespace quorvo::members
