/*
 * Feeds request text to a RequestReader and checks the request it builds or the status it fails
 * with. The helper outcome reduces a run to one short string, so that tables of cases can be
 * compared, and post builds a request whose Content-Length fits its body. The main rule under test
 * is that the result depends on the bytes alone, not on how the network cuts them. The limits are
 * tried on both sides: 256 characters of path and 1,048,576 bytes of body.
 */
#include "service/http/RequestReader.h"

#include <gmock/gmock.h>

namespace quorvo::service {
namespace {

using State = RequestReader::State;

/// What the reader makes of the text, fed in pieces of `piece` bytes: "POST /path 5" for a request with a body of five
/// bytes, or the status of a failure.
std::string outcome(const std::string& text, std::size_t piece = std::string::npos) {
    RequestReader reader;
    // Feeding stops as soon as the reader completes or fails. With the default piece the first
    // round takes the whole text, and adding npos to 0 then ends the loop.
    for (std::size_t at = 0; at < text.size() && reader.state() == State::Reading; at += piece) {
        reader.take(std::string_view(text).substr(at, piece));
    }
    switch (reader.state()) {
        case State::Reading: return "reading";
        case State::Failed: return std::to_string(reader.failure());
        case State::Complete: break;
    }
    const WebRequest& request = reader.request();
    return request.method + " " + request.path + " " + std::to_string(request.body.size());
}

// The fields go before the computed Content-Length, so a case that passes its own sends two of
// them.
std::string post(const std::string& body, const std::string& fields = "") {
    return "POST /weborb.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\n" + fields +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

TEST(RequestReader, TakesARequestHoweverItsBytesAreCut) {
    // The bytes after the body must not end up in it: the size stays 5.
    const std::string request = post("hello") + "and what a pipelining client sends after it";
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, std::string::npos}) {
        EXPECT_EQ(outcome(request, piece), "POST /weborb.aspx 5") << piece;
    }
    // Every cut, one at a time.
    for (std::size_t cut = 0; cut < request.size(); ++cut) {
        RequestReader reader;
        reader.take(std::string_view(request).substr(0, cut));
        // For cuts beyond the body the reader is already complete, and this second take must leave
        // the request as it is. A cut of 0 tries an empty first piece.
        reader.take(std::string_view(request).substr(cut));
        ASSERT_EQ(reader.state(), State::Complete) << cut;
        EXPECT_EQ(std::string(reader.request().body.begin(), reader.request().body.end()), "hello") << cut;
    }
}

TEST(RequestReader, WaitsForTheWholeHeadAndBody) {
    EXPECT_EQ(outcome("GET /tiles/1/0/0.png HTTP/1.1\r\nHost: x\r\n"), "reading");
    // A single missing body byte keeps the reader waiting.
    EXPECT_EQ(outcome(post("hello").substr(0, post("hello").size() - 1)), "reading");
    EXPECT_EQ(outcome("GET /tiles/1/0/0.png HTTP/1.1\r\nHost: x\r\n\r\n"), "GET /tiles/1/0/0.png 0");
}

TEST(RequestReader, ReadsThePathAndTheFieldsThatMatter) {
    // The query is dropped and escapes are decoded. Field names match in either case, spaces
    // around a value are ignored, and a repeated length is accepted when both agree. The path
    // limit counts decoded characters: "/", one escape and 254 letters make 256, though 258 were
    // sent.
    const std::pair<std::string, std::string> cases[] = {
        {"GET /media/photo/localilogo/pub%2D1_250.jpeg?v=2 HTTP/1.1\r\n\r\n",
         "GET /media/photo/localilogo/pub-1_250.jpeg 0"},
        {"GET / HTTP/1.0\r\n\r\n", "GET / 0"},
        {post("ab", "content-length:  2 \r\n"), "POST /weborb.aspx 2"},
        {post("", "Connection: keep-alive\r\nAccept-Encoding: gzip, deflate\r\n"), "POST /weborb.aspx 0"},
        {"GET /" + std::string(255, 'a') + " HTTP/1.1\r\n\r\n", "GET /" + std::string(255, 'a') + " 0"},
        {"GET /%61" + std::string(254, 'a') + " HTTP/1.1\r\n\r\n", "GET /" + std::string(255, 'a') + " 0"},
    };
    for (const auto& [request, expected] : cases) EXPECT_EQ(outcome(request), expected) << request;
}

TEST(RequestReader, FailsWhatItCannotTakeWithItsStatus) {
    // Overlong input fails before its line has ended, so a client cannot make the reader store it
    // without limit. A length too large for 64 bits must give 413 instead of wrapping to a small
    // number. Lengths of 3 and 2 contradict each other and give 400.
    const std::pair<std::string, std::string> cases[] = {
        {"GET /" + std::string(256, 'a') + " HTTP/1.1\r\n\r\n", "414"},
        {"GET /" + std::string(9000, 'a'), "414"},
        {"GET /%61" + std::string(255, 'a') + " HTTP/1.1\r\n\r\n", "414"},
        {"GET / HTTP/1.1\r\n" + std::string(70'000, 'x'), "431"},
        {post("", "Content-Length: 1048577\r\n"), "413"},
        {post("", "Content-Length: 99999999999999999999999\r\n"), "413"},
        {post("ab", "Content-Length: 3\r\n"), "400"},
        {post("", "Content-Length: -1\r\n"), "400"},
        {post("", "Content-Length: 1x\r\n"), "400"},
        {post("", "Transfer-Encoding: chunked\r\n"), "501"},
        {post("", "No colon here\r\n"), "400"},
        {post("", "Spaced name : 1\r\n"), "400"},
        {"GET /%zz HTTP/1.1\r\n\r\n", "400"},
        {"GET /a%00b HTTP/1.1\r\n\r\n", "400"},
        {"GET /a%4 HTTP/1.1\r\n\r\n", "400"},
        {"GET http://127.0.0.1/ HTTP/1.1\r\n\r\n", "400"},
        {"GET / HTTP/2\r\n\r\n", "400"},
        {"GET /\r\n\r\n", "400"},
        {"\r\n\r\n", "400"},
    };
    for (const auto& [request, expected] : cases) {
        EXPECT_EQ(outcome(request), expected) << request.substr(0, 80);
        // Byte by byte, the status has to be the same as for the whole text.
        EXPECT_EQ(outcome(request, 1), expected) << request.substr(0, 80);
    }
    // Exactly 1 << 20 bytes is still accepted; the 413 case above asks for one more.
    EXPECT_EQ(outcome(post(std::string(1 << 20, 'x'))), "POST /weborb.aspx 1048576");
}

TEST(RequestReader, TellsWhenTheClientWaitsToBeToldToGoOn) {
    RequestReader reader;
    const std::string request = post("hello", "Expect: 100-continue\r\n");
    // Leaving off five characters cuts away exactly "hello", so the head is complete and the body
    // has not begun.
    reader.take(std::string_view(request).substr(0, request.size() - 5));
    EXPECT_TRUE(reader.awaitsContinue());
    EXPECT_EQ(reader.take("hello"), State::Complete);

    RequestReader empty;
    empty.take(post("", "Expect: 100-continue\r\n"));
    // Without a body there is nothing to wait for, and the request is already complete.
    EXPECT_FALSE(empty.awaitsContinue());
}

}  // namespace
}  // namespace quorvo::service
