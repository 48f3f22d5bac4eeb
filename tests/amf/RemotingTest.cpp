/*
 * Checks the packet codec against packets written out as hex, in both directions. Requests and
 * replies are compared with hand-built bytes, and malformed or cut-off packets must end in Error.
 * Values after marker 11 are AMF3 and the others AMF0, so the two encodings meet within one
 * packet.
 */
#include "amf/Remoting.h"

#include <gtest/gtest.h>

#include "amf/Error.h"
#include "support/fakes/Hex.h"

namespace quorvo::amf {
namespace {

using namespace std::string_literals;

// The lengths count the marker too: the header value fills 9 bytes and the argument array 12. In
// each, 0600 points at string 0, which is "u", so both arguments share one string table.
TEST(Remoting, ACallMatchesBytesWorkedOutByHand) {
    // "u" is spelled out again in the body, and then referred to from the next argument.
    const Bytes bytes =
        hex("0003  0001 0001'H' 00 00000009 11 0A0B01 03'u' 0600 01"
            "0001 0003'D.m' 0002'/1' 0000000C 0A 00000002 11 0603'u' 11 0600");
    EXPECT_EQ(encodeRequest({{{"H", false, makeObject({{"u", {"u"s}}})}}, {{"D.m", "/1", {{"u"s}, {"u"s}}}}}), bytes);

    const Request request = decodeRequest(bytes, {});
    EXPECT_EQ(request.header("H")->text("u"), "u");
    EXPECT_EQ(request.calls.at(0).target, "D.m");
    EXPECT_EQ(*request.calls.at(0).arguments.at(1).as<std::string>(), "u");
    // No proper prefix may pass for a shorter packet, wherever the cut falls.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW(decodeRequest(ByteView(bytes).first(size), {}), Error);
    }
}

TEST(Remoting, TheArgumentsMayBeOneAmf3ArrayButNothingElse) {
    const std::string call = "0003 0000 0001 0001'm' 0002'/1' FFFFFFFF";
    EXPECT_EQ(*decodeRequest(hex(call + "11 09 03 01 04 07"), {}).calls.at(0).arguments.at(0).as<int>(), 7);
    EXPECT_THROW(decodeRequest(hex(call + "11 04 07"), {}), Error);
    // Reference 0 is the array being read, which would make it contain itself.
    EXPECT_THROW(decodeRequest(hex(call + "0A 00000001 07 0000"), {}), Error);
    EXPECT_THROW(decodeRequest(hex(call + "0A FFFFFFFF"), {}), Error);
}

TEST(Remoting, RepliesAreResultsOrFaultsInEitherEncoding) {
    EXPECT_EQ(encodeReplies({{"/2", false, {true}}}),
              hex("0003 0000 0001 000B'/2/onResult' 0004'null' 00000002 11 03"));

    // The first body answers neither onResult nor onStatus, so it yields no reply. Its length is
    // given as unknown, so its value must still be read to find where the second body starts.
    const auto replies = decodeReplies(hex("0000 0000 0002 000B'/1/onOthers' 0000 FFFFFFFF 05"
                                           "000B'/1/onStatus' 0004'null' FFFFFFFF"
                                           "03 0004'code' 02 0001'X' 0004'line' 00 3FF8000000000000 0000 09"),
                                       {});
    ASSERT_EQ(replies.size(), 1);
    EXPECT_TRUE(replies[0].isFault);
    EXPECT_EQ(replies[0].responseName, "/1");
    EXPECT_EQ(replies[0].body.object()->text("code"), "X");
}

TEST(Remoting, EachBodyHasItsOwnReferences) {
    // String 0 exists only in the first body, so the second body's 0600 points at nothing.
    EXPECT_THROW(decodeReplies(hex("0003 0000 0002 000B'/1/onResult' 0000 00000004 11 0603'a'"
                                   "000B'/2/onResult' 0000 00000003 11 0600"),
                               {}),
                 Error);
}

}  // namespace
}  // namespace quorvo::amf
