#include "amf/Remoting.h"
#include "api/Codec.h"

/// Whatever the bytes, both ends of a call read them or throw `amf::Error`.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorvo;
    try {
        amf::decodeReplies({data, size}, serviceTypes());
        amf::encodeRequest(amf::decodeRequest({data, size}, serviceTypes()));
    } catch (const amf::Error&) {
    }
    return 0;
}
