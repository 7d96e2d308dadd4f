/*
 * Holds the AMF3 reader and writer to exact bytes. One table runs in both directions, while the
 * other tests give the reader input of kinds that the table leaves out, such as references and
 * broken lengths. A refused input shows as an empty result from decode.
 */
#include "platform/services/amf3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumora::amf3 {
namespace {

using namespace std::string_literals;

TEST(Amf3, WritesAndReadsTheBytesThatTheFormatPrescribes) {
    // Integers take seven bits a byte, with the high bit set when more follow, and a fourth byte
    // carries eight: 0x80 becomes 0x81, 0. Lengths are doubled with the low bit set, so a list of
    // three begins 7.
    const std::vector<std::pair<Value, Bytes>> cases{
        {Value{}, {1}},
        {false, {2}},
        {true, {3}},
        {0x7f, {4, 0x7f}},
        {0x80, {4, 0x81, 0}},
        {0x4000, {4, 0x81, 0x80, 0}},
        {0x1fffff, {4, 0xff, 0xff, 0x7f}},
        {0x200000, {4, 0x80, 0xc0, 0x80, 0}},
        {0xfffffff, {4, 0xbf, 0xff, 0xff, 0xff}},
        {-1, {4, 0xff, 0xff, 0xff, 0xff}},
        {-0x10000000, {4, 0xc0, 0x80, 0x80, 0}},
        {1.5, {5, 0x3f, 0xf8, 0, 0, 0, 0, 0, 0}},
        {"é"s, {6, 5, 0xc3, 0xa9}},
        {List{true, 7, ""s}, {9, 7, 1, 3, 4, 7, 6, 1}},
        {Object{{"a", 1}, {"b", List{}}}, {10, 11, 1, 3, 'a', 4, 1, 3, 'b', 9, 1, 1, 1}},
    };
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(encode(value), bytes);
        EXPECT_EQ(decode(bytes), value);
        // No proper prefix may decode, so cut-off input never passes for a shorter value; length 0
        // covers empty input.
        for (std::size_t length = 0; length < bytes.size(); ++length)
            EXPECT_FALSE(decode(std::span(bytes).first(length)));
    }
    // 0x10000000 is one past the largest integer of 29 signed bits, so it is written as a double.
    EXPECT_EQ(encode(0x10000000), (Bytes{5, 0x41, 0xb0, 0, 0, 0, 0, 0, 0}));
}

TEST(Amf3, FollowsReferencesToTextsTraitsAndObjects) {
    // 0x13 announces a new object with new traits and one sealed member. Reference numbers are
    // doubled too, and the list is object 0, so the closing 2 means object 1. Empty texts take no
    // number, which makes "k" text 0.
    const Bytes bytes{9,  7,    1,                     // a list of three
                      10, 0x13, 1, 3, 'k', 6, 3, 'v',  // sealed member k = "v"
                      10, 1,    6, 0,                  // the same traits; the first text
                      10, 2};                          // the first object again
    const Object first{{"k", "v"s}};
    EXPECT_EQ(decode(bytes), Value(List{first, Object{{"k", "k"s}}, first}));
}

TEST(Amf3, RefusesWhatIsUnsoundOrWouldNeverEnd) {
    // A reader that recursed without a limit could exhaust the stack here before it reached the
    // missing end.
    Bytes nested;
    for (int i = 0; i < 100'000; ++i) nested.insert(nested.end(), {9, 3, 1});
    // Thirty lists in 209 bytes, of which the last would hold 2^29 empty lists if written out.
    Bytes doubling{9, 61, 1, 9, 1, 1};  // each list holds the one before it twice
    for (std::uint8_t before = 2; before < 60; before += 2)
        doubling.insert(doubling.end(), {9, 5, 1, 9, before, 9, before});

    // The short ones are a list that holds itself, references to a text and to traits that do not
    // exist, a list claiming 2^28 - 1 items, an externalizable object and an unknown marker.
    for (const Bytes& bytes : {nested, doubling, Bytes{9, 3, 1, 9, 0}, Bytes{6, 4}, Bytes{10, 5},
                               Bytes{9, 0xff, 0xff, 0xff, 0xff, 1}, Bytes{10, 7, 1}, Bytes{0x42}})
        EXPECT_FALSE(decode(bytes));
}

TEST(Amf3, ReadsAnyValueAsAWholeNumber) {
    // Fractions are cut toward zero, numbers out of range stop at the limits, and text counts only
    // when all of it is a number.
    const std::vector<std::pair<Value, std::int32_t>> cases{
        {-2.9, -2},  {1e300, INT32_MAX}, {-1e300, INT32_MIN}, {std::nan(""), 0}, {true, 1},
        {"42"s, 42}, {"42x"s, 0},        {"nan"s, 0},         {List{1}, 0}};
    for (const auto& [value, number] : cases) EXPECT_EQ(value.toInt(), number);
}

}  // namespace
}  // namespace lumora::amf3
