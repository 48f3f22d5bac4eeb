/*
 * Frames AMF3 values into remoting packets and takes such packets apart again. A packet is a
 * version, the counted headers and the counted messages; requests and replies share this layout
 * and differ in what the message names and bodies hold. Encoding starts with `beginPacket` and
 * appends the messages, while decoding goes through `readPacket` and then reshapes its messages
 * into calls or replies. References never cross from one header value or body to another, which
 * both directions rely on.
 */
#include "amf/Remoting.h"

#include <limits>

#include "amf/Error.h"
#include "amf/Reader.h"
#include "amf/Writer.h"

namespace quorvo::amf {

namespace {

constexpr std::uint16_t kVersion = 3;
constexpr std::string_view kOnResult = "/onResult";
constexpr std::string_view kOnStatus = "/onStatus";

struct Message {
    std::string target;
    std::string responseName;
    Value body;
};

struct Packet {
    std::vector<Header> headers;
    std::vector<Message> messages;
};

// Counts and name lengths take 16 bits: 65535 still fits, and 65536 throws instead of wrapping to
// 0.
void writeCount(Output& output, std::size_t count) {
    if (count > std::numeric_limits<std::uint16_t>::max()) throw Error("too much for one packet");
    output.u16(static_cast<std::uint16_t>(count));
}

void writeName(Output& output, std::string_view name) {
    writeCount(output, name.size());
    output.text(name);
}

/// Completes a header's value or a message's body with AMF3 values.
void writeValues(Output& content, std::span<const Value> values) {
    // One writer serves all the values, so a later argument can refer to an object or string of an
    // earlier one. The next header or body gets a new writer, whose indexes start again at 0.
    Writer writer(content);
    for (const Value& value : values) {
        content.u8(static_cast<std::uint8_t>(Marker0::Amf3));
        writer.write(value);
    }
}

std::size_t sizeOf(const Output& output) {
    std::size_t size = 0;
    for (const ByteView piece : output.pieces()) size += piece.size();
    return size;
}

/// Completes a header's value or a message's body with AMF3 values, and writes it behind its length.
void writeContent(Output& output, Output content, std::span<const Value> values) {
    writeValues(content, values);
    const Bytes bytes = content.joined();
    output.u32(static_cast<std::uint32_t>(bytes.size()));
    output.append(bytes);
}

Output beginPacket(const std::vector<Header>& headers, std::size_t messageCount) {
    Output output;
    output.u16(kVersion);
    writeCount(output, headers.size());
    for (const Header& header : headers) {
        writeName(output, header.name);
        output.u8(header.mustUnderstand);
        // A header's value has nothing before it, so its content starts out empty, whereas the
        // body of a call starts with an array's marker and count.
        writeContent(output, {}, {&header.value, 1});
    }
    writeCount(output, messageCount);
    return output;
}

Packet readPacket(ByteView bytes, const Registry& registry) {
    Reader reader(bytes, registry, Reader::kPacket);
    Input& input = reader.input();
    const auto name = [&] { return std::string(input.text(input.u16())); };
    const auto content = [&] {
        input.u32();  // The length, which peers are free to give as unknown.
        // Reference indexes count from the start of each header value or body, so entries left
        // from the previous one would make them point at the wrong objects.
        reader.forgetReferences();
        return reader.readAmf0();
    };

    // Lower versions pass as well, since the layout is read the same way and the markers tell
    // where AMF3 begins.
    if (input.u16() > kVersion) input.fail("not a remoting packet");
    Packet packet;
    // Braces evaluate their elements from left to right, which is what makes these reads follow
    // the order of the bytes. Parentheses would not promise that.
    for (int left = input.u16(); left > 0; --left) packet.headers.push_back({name(), input.u8() != 0, content()});
    for (int left = input.u16(); left > 0; --left) packet.messages.push_back({name(), name(), content()});
    input.expectEnd();
    return packet;
}

}  // namespace

const Object* Request::header(std::string_view name) const {
    // The first header of that name decides: if its value is no untyped object the result is null,
    // even when a later header of the same name holds one.
    for (const Header& candidate : headers) {
        if (candidate.name == name) return candidate.value.object();
    }
    return nullptr;
}

Reply faultReply(std::string responseName, std::string code, std::string description) {
    return {std::move(responseName), true,
            makeObject({{"level", {std::string("error")}},
                        {"code", {std::move(code)}},
                        {"description", {std::move(description)}}})};
}

Bytes encodeRequest(const Request& request) {
    Output output = beginPacket(request.headers, request.calls.size());
    for (const Call& call : request.calls) {
        writeName(output, call.target);
        writeName(output, call.responseName);
        // The arguments travel as an AMF0 array whose items are AMF3 values. Only the marker and
        // the count are written here; `writeContent` adds the items, so the count has to match
        // what it is given.
        Output array;
        array.u8(static_cast<std::uint8_t>(Marker0::StrictArray));
        array.u32(static_cast<std::uint32_t>(call.arguments.size()));
        writeContent(output, std::move(array), call.arguments);
    }
    return output.joined();
}

Request decodeRequest(ByteView bytes, const Registry& registry) {
    Packet packet = readPacket(bytes, registry);
    Request request{.headers = std::move(packet.headers)};
    for (Message& message : packet.messages) {
        const Array* arguments = message.body.array();
        if (!arguments) throw Error("the body of a call is " + message.body.typeName() + ", not an array");
        request.calls.push_back({std::move(message.target), std::move(message.responseName), arguments->items});
    }
    return request;
}

Bytes encodeReplies(const std::vector<Reply>& replies) {
    return EncodedReplies(replies).joined();
}

// Framing and content alternate in `parts_`: the packet's start with the first reply's names and
// length, the first body, the next names and length, and so on. Two replies make five parts, the
// last of them empty; without replies the only part is the packet's start.
EncodedReplies::EncodedReplies(const std::vector<Reply>& replies) {
    Output framing = beginPacket({}, replies.size());
    for (const Reply& reply : replies) {
        // A reply to "/1" is addressed to "/1/onResult", or to "/1/onStatus" for a fault.
        // `decodeReplies` tells the two apart by this ending.
        writeName(framing, reply.responseName + std::string(reply.isFault ? kOnStatus : kOnResult));
        writeName(framing, "null");
        Output content;
        writeValues(content, {&reply.body, 1});
        // The length precedes the body, so the body is encoded first and measured piece by piece,
        // without joining it.
        framing.u32(static_cast<std::uint32_t>(sizeOf(content)));
        parts_.push_back(std::move(framing));
        parts_.push_back(std::move(content));
        // The old framing has been moved from, so the next reply needs a new one.
        framing = Output();
    }
    parts_.push_back(std::move(framing));
}

std::size_t EncodedReplies::size() const {
    std::size_t size = 0;
    for (const Output& part : parts_) size += sizeOf(part);
    return size;
}

std::size_t EncodedReplies::held() const {
    // Capacity rather than size, because the vector's spare slots take memory too.
    std::size_t held = parts_.capacity() * sizeof(Output);
    for (const Output& part : parts_) held += part.held();
    return held;
}

Bytes EncodedReplies::joined() const {
    Bytes whole;
    whole.reserve(size());
    for (const Output& part : parts_) {
        for (const ByteView piece : part.pieces()) whole.insert(whole.end(), piece.begin(), piece.end());
    }
    return whole;
}

std::vector<Reply> decodeReplies(ByteView bytes, const Registry& registry) {
    Packet packet = readPacket(bytes, registry);
    std::vector<Reply> replies;
    for (Message& message : packet.messages) {
        const bool isFault = message.target.ends_with(kOnStatus);
        if (!isFault && !message.target.ends_with(kOnResult)) continue;
        // The ending was checked above, so the last slash is the one that starts it: "/1/onResult"
        // gives back "/1".
        replies.push_back({message.target.substr(0, message.target.rfind('/')), isFault, std::move(message.body)});
    }
    return replies;
}

}  // namespace quorvo::amf
