// SPDX-License-Identifier: MIT
#include "engine/Net/FormEncoding.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Checks FormEncoding in both directions: fields are encoded, searched for raw spaces and decoded
// back to the same list, then compared with fixed strings, and broken percent escapes must be
// refused.
TEST(FormEncoding, RoundTripsReservedCharactersSpacesAndUtf8InOrder)
{
    std::vector<FormFields> cases = {
        {{"token", "abc"}, {"name", "Game"}, {"type", "GameData"}},
        {{"data", R"({"coins":300,"text":"a&b=c+d%e f"})"}},
        {{"a b", "x&y=z+%"}, {"&=", "=&"}, {"+", "%25"}},
        {{"nickname", "Ñandú 日本 🐾"}, {"empty", ""}, {"", "no name"}},
        {{"z", "1"}, {"a", "2"}, {"z", "3"}}, // order and repeats are kept
    };
    for (const FormFields& fields : cases) {
        std::string body = FormEncoding::Encode(fields);
        EXPECT_EQ(body.find(' '), std::string::npos) << body;
        Result<FormFields> back = FormEncoding::Decode(body);
        ASSERT_TRUE(back.ok()) << body;
        EXPECT_EQ(back.value(), fields) << body;
    }
    // Pins the exact text, since a round trip would also pass with a private encoding. The ñ
    // becomes its two UTF-8 bytes, and ~ is escaped while * - . _ are not.
    EXPECT_EQ(FormEncoding::Encode({{"a b", "x&y=z+%"}, {"ñ", "*-._~"}}),
              "a+b=x%26y%3Dz%2B%25&%C3%B1=*-._%7E");
    EXPECT_EQ(FormEncoding::Encode({}), "");
}

TEST(FormEncoding, MalformedEscapesFailToDecode)
{
    for (std::string_view body : {"a=%", "a=%4", "a=%zz", "%g1=b", "a=b&c=%2"}) {
        EXPECT_FALSE(FormEncoding::Decode(body).ok()) << body;
    }
    // A name without an equals sign decodes to an empty value.
    EXPECT_EQ(FormEncoding::Decode("a=%41%42&b").value(), (FormFields{{"a", "AB"}, {"b", ""}}));
}

} // namespace
} // namespace engine
