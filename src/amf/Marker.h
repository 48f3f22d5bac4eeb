#pragma once

#include <cstdint>

namespace quorvo::amf {

/// The byte that opens an AMF3 value.
enum class Marker : std::uint8_t {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    IntVector,
    UintVector,
    DoubleVector,
    ObjectVector,
    Dictionary,
};

/// The byte that opens an AMF0 value, the older encoding in which packets are framed.
enum class Marker0 : std::uint8_t {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    EcmaArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0A,
    Date = 0x0B,
    LongString = 0x0C,
    XmlDocument = 0x0F,
    TypedObject = 0x10,
    Amf3 = 0x11,
};

}  // namespace quorvo::amf
