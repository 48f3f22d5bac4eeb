#pragma once

#include "amf/Class.h"
#include "amf/Output.h"
#include "amf/Value.h"

/// Remoting packets, for both ends of a call. The decoders throw `Error`.
namespace quorvo::amf {

inline constexpr std::string_view kContentType = "application/x-amf";

struct Header {
    std::string name;
    bool mustUnderstand = false;
    Value value;
};

struct Call {
    /// The destination, a point and the method.
    std::string target;
    /// What the reply will be addressed to: "/1", "/2", …
    std::string responseName;
    std::vector<Value> arguments;
};

struct Request {
    std::vector<Header> headers;
    std::vector<Call> calls;

    /// The value of a header when it is an untyped object; otherwise null.
    const Object* header(std::string_view name) const;
};

struct Reply {
    std::string responseName;
    bool isFault = false;
    Value body;
};

/// A fault in the form that gateways use: an untyped object with "level", "code" and "description".
Reply faultReply(std::string responseName, std::string code, std::string description);

Bytes encodeRequest(const Request& request);
Request decodeRequest(ByteView bytes, const Registry& registry);

/// The replies as one packet, for gateways that tests and tools stand in for; the service joins its `EncodedReplies`
/// only once it has room for them.
Bytes encodeReplies(const std::vector<Reply>& replies);

/// Replies encoded with their byte arrays borrowed, so that the size of the packet is known before it is copied into
/// one block. The replies must outlive it.
class EncodedReplies {
public:
    explicit EncodedReplies(const std::vector<Reply>& replies);

    std::size_t size() const;
    /// The memory that the encoding holds of its own, beside the replies and before it is joined.
    std::size_t held() const;
    Bytes joined() const;

private:
    std::vector<Output> parts_;
};
/// Messages that are neither a result nor a fault are left out.
std::vector<Reply> decodeReplies(ByteView bytes, const Registry& registry);

}  // namespace quorvo::amf
