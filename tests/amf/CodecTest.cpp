/*
 * Checks the AMF3 reader and writer against bytes written out by hand and against each other.
 * Strings, objects and traits met again are written as references into tables, so both sides must
 * fill these in the same order; most of the cases turn on that. The rest feed the reader input
 * that is cut short, inconsistent, too deep or too large, and expect an Error that says so.
 */
#include <gmock/gmock.h>

#include "amf/Error.h"
#include "amf/Reader.h"
#include "amf/Writer.h"
#include "support/fakes/Hex.h"

namespace quorvo::amf {
namespace {

using testing::HasSubstr;
using namespace std::string_literals;

// Only the codec's own Error is turned into text; any other exception escapes and fails the test.
std::string errorOf(const Bytes& bytes) {
    try {
        decode(bytes, {});
        return "no error";
    } catch (const Error& error) {
        return error.what();
    }
}

// Two points have the same class and member names, so the second one can refer to the traits of
// the first.
Value point(int x, const std::string& label) {
    return {std::make_shared<Object>(Object{.className = "P", .sealed = {{"x", {x}}, {"s", {label}}}})};
}

TEST(Amf3, MatchesBytesWorkedOutByHand) {
    const Value shared = point(1, "x");
    // Integers take seven bits per byte, with the high bit set while more follow: 0x80 becomes 81
    // 00. A fourth byte carries eight bits, which makes 29 in all; beyond the signed range, as for
    // 1 << 28, the value goes out as a double. Lengths are doubled plus one, the odd bit meaning
    // "written out here": the two bytes of "ì" give 05. An even number is a reference, so 04 after
    // 0A is object 2.
    const std::pair<Value, const char*> cases[] = {
        {{Undefined{}}, "00"},
        {{}, "01"},
        {{false}, "02"},
        {{true}, "03"},
        {{0x7F}, "04 7F"},
        {{0x80}, "04 81 00"},
        {{0x3FFF}, "04 FF 7F"},
        {{0x4000}, "04 81 80 00"},
        {{0x1FFFFF}, "04 FF FF 7F"},
        {{0x200000}, "04 80 C0 80 00"},
        {{(1 << 28) - 1}, "04 BF FF FF FF"},
        {{-1}, "04 FF FF FF FF"},
        {{-(1 << 28)}, "04 C0 80 80 00"},
        {{1 << 28}, "05 41B0000000000000"},
        {{-(1 << 28) - 1}, "05 C1B0000001000000"},
        {{1.5}, "05 3FF8000000000000"},
        {{"ì"s}, "06 05 C3AC"},
        {{Date{1000}}, "08 01 408F400000000000"},
        {{std::make_shared<const Bytes>(Bytes{0, 255})}, "0C 05 00FF"},
        // The empty string takes no place in the table.
        {makeArray({{""s}, {"a"s}, {"b"s}, {"b"s}, {""s}}), "09 0B 01  06 01  06 03'a'  06 03'b'  06 02  06 01"},
        {makeObject({{"a", {1}}}), "0A 0B 01  03'a' 04 01  01"},
        // All names come before the values, and share the table of strings; the date takes a place among the objects.
        {makeArray({{Date{}}, shared, point(2, "P"), shared}),
         "09 09 01  08 01 0000000000000000  0A 23 03'P' 03'x' 03's' 04 01 06 02  0A 01 04 02 06 00  0A 04"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(encode(value), hex(text)) << text;
        EXPECT_EQ(encode(decode(hex(text), {})), hex(text)) << text;
    }
    // The 29-bit pattern has its top bit set and must come back negative, not as 1 << 28.
    EXPECT_EQ(*decode(hex("04 C0 80 80 00"), {}).as<int>(), -(1 << 28));
}

TEST(Amf3, PassesOnTheTypesThatTheAppNeverReads) {
    for (const char* text : {"0B 09'<a/>'", "07 09'<a/>'", "09 03 03'k' 03 01 02", "0D 03 01 FFFFFFFE",
                             "0E 03 00 FFFFFFFE", "0F 03 00 3FF8000000000000", "10 03 00 03'*' 01",
                             "11 03 01 04 01 06 03'v'", "0A 1B 03'C' 03'a' 01 03'b' 03 01"}) {
        EXPECT_EQ(encode(decode(hex(text), {})), hex(text)) << text;
    }
}

TEST(Amf3, LongTextsAndPicturesKeepTheTablesInStep) {
    const Value text{std::string(100, 't')};
    const Value picture{std::make_shared<const Bytes>(5000, 7)};
    // Should a long text or picture be left out of its table on one side only, the later
    // references would point at the wrong entries; the second "a" has to resolve to string 1.
    const Value read = decode(encode(makeArray({text, picture, text, {"a"s}, picture, {"a"s}})), {});
    const auto& items = read.array()->items;
    EXPECT_EQ(*items[2].as<std::string>(), std::string(100, 't'));
    EXPECT_EQ(*items[5].as<std::string>(), "a");
    EXPECT_EQ(**items[1].as<Blob>(), Bytes(5000, 7));
    // Compares the shared pointers, not the contents: the second picture is the same block of
    // bytes.
    EXPECT_EQ(*items[4].as<Blob>(), *items[1].as<Blob>());
}

TEST(Amf3, EveryObjectMetAgainIsAReferenceInALargeValueAndOnlyWithinItsOwnWrite) {
    std::vector<Value> points;
    for (int i = 0; i < 5000; ++i) points.push_back(point(i, "p"));
    std::vector<Value> twice = points;
    // Copying a Value copies its shared pointer, so the second half names the same 5000 objects
    // and is written as references.
    twice.insert(twice.end(), points.begin(), points.end());
    const Value value = makeArray(twice);
    const Bytes bytes = encode(value);
    // A writer after the first starts from nothing.
    EXPECT_EQ(encode(value), bytes);
    const Value read = decode(bytes, {});
    const auto& items = read.array()->items;
    ASSERT_EQ(items.size(), 10'000);
    for (const std::size_t i : {0, 1023, 4999}) {
        EXPECT_EQ(*items[i].object()->sealed[0].second.as<int>(), static_cast<int>(i));
        EXPECT_EQ(items[i + 5000].object(), items[i].object()) << i;
    }
}

TEST(Amf3, BadInputSaysWhatAndWhere) {
    // FFFFFFFF announces a length of 268435455, far beyond the bytes that follow. In the last row
    // an array of one item refers to object 0, which is the array itself, still being read.
    const std::pair<const char*, const char*> cases[] = {
        {"", "ends too early at byte 0"},
        {"12", "unknown type marker at byte 1"},
        {"01 01", "follows the end at byte 1"},
        {"06 FFFFFFFF 'a'", "ends too early at byte 5"},
        {"0C FFFFFFFF", "ends too early"},
        {"09 FFFFFFFF 01", "ends too early"},
        {"0A FFFFFFF3 01", "ends too early"},
        {"06 00", "unknown string at byte 2"},
        {"0A 00", "unknown object"},
        {"0A 01", "unknown traits"},
        {"0A 07 03'E'", "encoding of its own"},
        {"09 03 01 09 00", "contains itself"},
    };
    for (const auto& [text, message] : cases) EXPECT_THAT(errorOf(hex(text)), HasSubstr(message)) << text;

    const Bytes whole = encode(makeArray({point(300, "label"), {Date{}}, makeObject({{"k", {1.5}}})}));
    // Cuts the bytes at every length from none to one short of the whole; wherever the cut falls,
    // the reader must report the end.
    for (auto end = whole.begin(); end != whole.end(); ++end) {
        EXPECT_THAT(errorOf({whole.begin(), end}), HasSubstr("ends too early"));
    }
}

TEST(Amf3, RefusesDeepNestingWrittenOutOrByReference) {
    Output nested;
    // These three bytes open an array of one item, so the input also ends inside the innermost
    // array. The depth has to be noticed before that end is reached.
    for (int i = 0; i < 100'000; ++i) nested.append(hex("09 03 01"));
    EXPECT_THAT(errorOf(nested.joined()), HasSubstr("too deeply"));

    // Each array holds the one before it: flat on the wire, but freeing it would recurse.
    std::vector<Value> chain{makeArray({})};
    for (int i = 0; i < 500; ++i) chain.push_back(makeArray({chain.back()}));
    EXPECT_THAT(errorOf(encode(makeArray(chain))), HasSubstr("too deeply"));
}

TEST(Amf3, RefusesALongStringReferredToAMillionTimes) {
    Output bomb;
    bomb.u8(0x09);
    // Counts the long string and the million references to it. 0x0600 is a string marker with
    // reference 0, so about 2 MB of input stand for some 100 GB of text if each reference were a
    // copy.
    bomb.u29(2 * 1'000'001 + 1);
    bomb.append(hex("01 06"));
    bomb.u29(2 * 100'000 + 1);
    bomb.text(std::string(100'000, 'x'));
    for (int i = 0; i < 1'000'000; ++i) bomb.u16(0x0600);
    EXPECT_THAT(errorOf(bomb.joined()), HasSubstr("too much memory"));
}

}  // namespace
}  // namespace quorvo::amf
