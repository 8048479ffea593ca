// SPDX-License-Identifier: MIT
#include "server/FieldRules.h"
#include "server/FormFields.h"

#include <gtest/gtest.h>

namespace backend {
namespace {

using namespace std::string_literals;

// The server must accept exactly what the game's forms let through.
TEST(FieldRules, MatchTheGameFormChecks)
{
    struct Case {
        // A plain function pointer lets one table hold all the rules, and none of them needs an
        // object.
        bool (*rule)(std::string_view);
        // An owning string keeps NUL bytes inside the text. The rows that contain one also need
        // the s suffix: without it the literal would end at the first NUL, and {"a":1} followed by
        // junk would be tested as valid JSON.
        std::string text;
        bool accepted;
    };
    // Rows sit in pairs around a boundary. Nicknames of 32 characters pass and 33 fail; "Abcdefg1"
    // has the eight characters a password needs and "Abcdef1" only seven. "Ñandú2024x" fails while
    // the same text with a final X passes, so Ñ does not count as the capital letter.
    const std::vector<Case> cases{
        {FieldRules::IsNickname, "Al", true},
        {FieldRules::IsNickname, "a.b_c-9", true},
        {FieldRules::IsNickname, "A", false},
        {FieldRules::IsNickname, "Al B", false},
        {FieldRules::IsNickname, "Añа", false},
        {FieldRules::IsNickname, std::string(32, 'n'), true},
        {FieldRules::IsNickname, std::string(33, 'n'), false},
        {FieldRules::IsEmail, "a@b.c", true},
        {FieldRules::IsEmail, "@a@b.c", true},
        {FieldRules::IsEmail, "josé@correo.es", true},
        {FieldRules::IsEmail, "a@b", false},
        {FieldRules::IsEmail, "a@.c", false},
        {FieldRules::IsEmail, "a@b.", false},
        {FieldRules::IsEmail, "@b.c", false},
        {FieldRules::IsEmail, "a b@c.d", false},
        {FieldRules::IsEmail, "a@b.c\n", false},
        {FieldRules::IsPassword, "Abcdefg1", true},
        {FieldRules::IsPassword, "Ñandú2024X", true},
        {FieldRules::IsPassword, "Ñandú2024x", false},
        {FieldRules::IsPassword, "Abcdef1", false},
        {FieldRules::IsPassword, "Abcdefgh", false},
        {FieldRules::IsPassword, "abcdefg1", false},
        {FieldRules::IsPassword, "ABCDEFG1", false},
        {FieldRules::IsPassword, "Abcd\nefg1", false},
        {FieldRules::IsJsonText, " {\"a\":[1,\"\\u0000\"]}\r\n", true},
        {FieldRules::IsJsonText, "{\"a\":1}\0<script>junk"s, false},
        {FieldRules::IsJsonText, "{\"a\":1}\0"s, false},
        {FieldRules::IsJsonText, "{\"a\":1} x", false},
        {FieldRules::IsJsonText, "{\"a\":\"\0\"}"s, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rule(c.text), c.accepted) << c.text;
    }
}

TEST(FormFields, DecodesTheBodyAndRefusesAmbiguousOrBrokenOnes)
{
    engine::Result<FormFields> fields =
        FormFields::Parse("name=Pibo+the%20pet&data=%7B%22%C3%B1%22%3A1%7D&flag&&x=");
    // Fatal, because the lines below read through fields, which holds no value after a failed
    // parse.
    ASSERT_TRUE(fields.ok());
    EXPECT_EQ(fields->Text("name", 100), "Pibo the pet");
    EXPECT_EQ(fields->Text("data", 100), "{\"ñ\":1}");
    // The decoded text {"ñ":1} has 7 characters but 8 bytes, as ñ takes two in UTF-8. A limit of 7
    // therefore accepts it, and a limit of 6 gives nullopt rather than a shortened text.
    EXPECT_EQ(fields->Text("data", 6), std::nullopt) << "limits count characters";
    EXPECT_EQ(fields->Text("data", 7), "{\"ñ\":1}");
    EXPECT_EQ(fields->Text("flag", 100), std::nullopt) << "an empty field counts as missing";
    EXPECT_EQ(fields->Text("x", 100), std::nullopt);
    EXPECT_EQ(fields->Text("absent", 100), std::nullopt);

    // In order: an escape cut short, one that is not hexadecimal, a name given twice, and three
    // byte sequences that are not valid UTF-8 (a lead byte alone, an encoded surrogate, an
    // overlong form).
    for (const char* bad : {"a=%4", "a=%zz", "a=1&a=2", "a=%C3", "a=%ED%A0%80", "a=%C0%AF"}) {
        EXPECT_FALSE(FormFields::Parse(bad).ok()) << bad;
    }
}

} // namespace
} // namespace backend
