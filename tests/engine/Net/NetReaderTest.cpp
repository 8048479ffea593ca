// SPDX-License-Identifier: MIT
#include "engine/Net/NetReader.h"
#include "engine/Net/NetWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads must follow the order of the writes, since the calls name a type but no field. Raw is the
// odd one out: Block is read back without a count, while Raw has to be told to take 1 byte.
TEST(NetReader, ReadsBackWhatTheWriterWrote)
{
    NetWriter writer;
    writer.U8(7)
        .U16(0xBEEF)
        .U32(4016509172u)
        .I32(-2)
        .Bool(true)
        .Text("ñandú")
        .Block(Bytes{1, 2, 3})
        .Raw(Bytes{9});
    NetReader reader(writer.bytes());
    std::uint8_t u8 = 0;
    std::uint16_t u16 = 0;
    std::uint32_t u32 = 0;
    std::int32_t i32 = 0;
    bool flag = false;
    std::string text;
    std::span<const std::uint8_t> block;
    Bytes raw;
    // The && chain stops at the first refused read, and the assertion then ends the test, so the
    // comparisons below never look at values that were not filled in.
    ASSERT_TRUE(reader.U8(u8) && reader.U16(u16) && reader.U32(u32) && reader.I32(i32) && reader.Bool(flag) &&
                reader.Text(text) && reader.Block(block) && reader.Raw(1, raw));
    EXPECT_TRUE(reader.finished());
    EXPECT_EQ(u8, 7);
    EXPECT_EQ(u16, 0xBEEF);
    EXPECT_EQ(u32, 4016509172u);
    EXPECT_EQ(i32, -2);
    EXPECT_TRUE(flag);
    EXPECT_EQ(text, "ñandú");
    // std::span has no equality operator, so the viewed bytes are copied into a vector to be
    // compared.
    EXPECT_EQ(Bytes(block.begin(), block.end()), (Bytes{1, 2, 3}));
    EXPECT_EQ(raw, Bytes{9});
}

// Every length a peer states is checked against what it sent; the first bad read poisons the rest.
TEST(NetReader, RefusesWhatDoesNotFitAndStaysRefused)
{
    struct Case {
        const char* what;
        Bytes bytes;
        std::function<bool(NetReader&)> read;
    };
    const Case cases[] = {
        {"a u32 with three bytes",
         {1, 2, 3},
         [](NetReader& r) {
             // Only the returned verdict matters here, so the lambda never looks at v.
             std::uint32_t v;
             return r.U32(v);
         }},
        {"a text longer than the packet",
         {0xFF, 0xFF, 'a'},
         [](NetReader& r) {
             std::string t;
             return r.Text(t);
         }},
        {"a text past its stated maximum",
         {3, 0, 'a', 'b', 'c'},
         [](NetReader& r) {
             // All three letters are present, so it is the limit of 2 passed by the caller that
             // has to refuse this text.
             std::string t;
             return r.Text(t, 2);
         }},
        {"a boolean that is neither 0 nor 1",
         {7},
         [](NetReader& r) {
             bool b;
             return r.Bool(b);
         }},
        {"raw bytes beyond the end",
         {1},
         [](NetReader& r) {
             Bytes b;
             return r.Raw(2, b);
         }},
        {"nothing at all",
         {},
         [](NetReader& r) {
             std::uint8_t v;
             return r.U8(v);
         }},
    };
    for (const Case& c : cases) {
        NetReader reader(c.bytes);
        EXPECT_FALSE(c.read(reader)) << c.what;
        // After the failed u32 there are still three bytes in the packet, so this one-byte read
        // would succeed if the reader did not remember its failure.
        std::uint8_t after = 0;
        EXPECT_FALSE(reader.U8(after)) << c.what << ": a read after a failure";
        // The empty packet has nothing left to read and still must not count as finished: a
        // failure outweighs having reached the end.
        EXPECT_FALSE(reader.finished()) << c.what;
    }
}

TEST(NetReader, AMessageWithBytesLeftOverIsNotFinished)
{
    Bytes bytes{5, 0};
    NetReader reader(bytes);
    std::uint8_t value = 0;
    // The read itself succeeds and takes one of the two bytes, so the leftover byte is the only
    // reason for not being finished.
    ASSERT_TRUE(reader.U8(value));
    EXPECT_FALSE(reader.finished());
}

} // namespace
} // namespace engine
