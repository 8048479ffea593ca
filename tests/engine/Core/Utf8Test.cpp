// SPDX-License-Identifier: MIT
#include "engine/Core/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Utf8, TruncateNeverEndsInsideACharacter)
{
    struct Case {
        std::string text;
        std::size_t maxBytes;
        std::string kept;
    };
    const Case cases[] = {
        {std::string(70, 'a'), 61, std::string(61, 'a')},
        {"short", 61, "short"},
        {"", 61, ""},
        {"ab\xC3\xA9", 3, "ab"},         // é straddles the cut
        {"ab\xC3\xA9", 4, "ab\xC3\xA9"}, // é ends exactly at the cut
        {"a\xE2\x82\xAC", 2, "a"},       // the cut falls after the lead of €
        {"a\xE2\x82\xAC", 3, "a"},       // ... and after its second byte
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 7, "\xF0\x9F\x98\x80"},
        {"ok\xC3", 61, "ok"}, // an unfinished character at the end of a peer's text
        {"ok\xE2\x82", 61, "ok"},
        {"\x80\x80", 61, "\x80\x80"}, // stray continuation bytes are not a character to cut
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(Utf8::Truncate(c.text, c.maxBytes)), c.kept)
            << c.text << " cut to " << c.maxBytes;
    }
}

} // namespace
} // namespace engine
