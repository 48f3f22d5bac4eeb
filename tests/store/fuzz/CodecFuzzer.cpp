#include <cstdlib>

#include "amf/Reader.h"
#include "api/Codec.h"
#include "store/QuorvoMobileDB.h"

/// Whatever can be read can be written, and what was written reads back as the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorvo;
    amf::Value value;
    try {
        value = amf::decode({data, size}, databaseTypes());
    } catch (const amf::Error&) {
        return 0;
    }
    const Bytes written = encodeValue(value);
    if (encodeValue(amf::decode(written, databaseTypes())) != written) std::abort();
    return 0;
}
