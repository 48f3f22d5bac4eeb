#pragma once

#include <unordered_map>

#include "amf/Class.h"
#include "amf/Marker.h"
#include "amf/ObjectIndex.h"
#include "amf/Output.h"
#include "amf/Value.h"

namespace quorvo::amf {

/// Whether the members that a class marks secret are written, or the empty text in their place.
enum class Secrets { Written, Blanked };

/// Encodes AMF3 values under one set of reference tables. What is written must outlive the writer and its output.
class Writer {
public:
    explicit Writer(Output& output, Secrets secrets = Secrets::Written) : output_(output), secrets_(secrets) {}

    void write(const Value& value);

    // What lets a struct's members be written without passing through a `Value`.

    /// An object's address, which tells whether it has been written before.
    struct Identity {
        template <typename T>
        Identity(const std::shared_ptr<T>& pointer) : address(pointer.get()) {}
        const void* address;
    };

    void writeNull() { mark(Marker::Null); }
    void writeFlag(bool flag) { mark(flag ? Marker::True : Marker::False); }
    void writeInt(std::int32_t number);
    void writeReal(double number);
    void writeString(std::string_view text);
    void writeDate(double ms);
    void writeBytes(const Blob& bytes);
    void writeInstance(const Class& type, Identity object);
    /// True when the elements must follow; false when a reference has been written instead.
    bool beginList(Identity list, std::size_t count);

private:
    void mark(Marker marker) { output_.u8(static_cast<std::uint8_t>(marker)); }
    /// Writes the marker, and a reference when the object has been met. True when its content must follow.
    bool begin(Marker marker, Identity object);
    void stringBody(std::string_view text);
    void writeXml(const std::shared_ptr<const Xml>& xml);
    void writeArray(const std::shared_ptr<Array>& array);
    void vectorItem(Array::Kind kind, const Value& item);
    void writeObject(const std::shared_ptr<Object>& object);
    void classTraits(const Class& type);
    void objectTraits(const Object& object);
    void properties(const Properties& members);

    Output& output_;
    Secrets secrets_;
    struct KnownString {
        std::string_view text;
        std::size_t index = 0;
    };
    /// The latest string of each hash. One that has been pushed out is spelled out again, which costs a few bytes and
    /// spares the upkeep of a full table.
    std::vector<KnownString> strings_ = std::vector<KnownString>(2048);
    ObjectIndex objects_;
    /// Few enough for a linear search.
    std::vector<std::pair<const Class*, std::size_t>> classTraits_;
    std::unordered_map<std::string, std::size_t> objectTraits_;
    // The reader's tables also hold what is never looked up here.
    std::size_t stringCount_ = 0;
    std::size_t objectCount_ = 0;
    std::size_t traitsCount_ = 0;
};

Bytes encode(const Value& value, Secrets secrets = Secrets::Written);

}  // namespace quorvo::amf
