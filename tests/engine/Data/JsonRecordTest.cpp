// SPDX-License-Identifier: MIT
#include "engine/Data/JsonRecord.h"

#include <gtest/gtest.h>

#include <array>

namespace engine {
namespace {

enum class Kind { Guest, Player, Admin };
// The argument's value is never used; its type alone picks the overload. A new enumerator needs an
// entry here to have a name.
constexpr auto EnumMembers(Kind)
{
    return std::array{EnumMember{Kind::Guest, "Guest"}, EnumMember{Kind::Player, "Player"},
                      EnumMember{Kind::Admin, "Admin"}};
}

struct Stat {
    int max = 0;
    int value = 0;
    // Pairs each JSON name with a pointer to its member. The list must come after the members,
    // because a static initializer inside a class sees only names already declared.
    static constexpr auto fields = std::tuple{Field{"max", &Stat::max}, Field{"value", &Stat::value}};
};

struct Item {
    std::string name;
    int amount = 0;
    static constexpr auto fields = std::tuple{Field{"name", &Item::name}, Field{"amount", &Item::amount}};
};

// Declared deliberately out of alphabetical order, so writing by name order would show.
struct Save {
    unsigned level = 1;
    int coins = 300;
    float scale = 1.0f;
    bool sleeping = false;
    std::string lastSaveDate;
    Kind kind = Kind::Guest;
    // Differs on purpose from Stat's own zeros, so a partly read record shows which default was
    // kept.
    Stat health{100, 100};
    std::vector<Item> items;
    std::vector<std::string> tags;
    Vector3 spawn{0, 0, 0};
    Color skirt = Color::White();
    static constexpr auto fields = std::tuple{Field{"level", &Save::level},
                                              Field{"coins", &Save::coins},
                                              Field{"scale", &Save::scale},
                                              Field{"sleeping", &Save::sleeping},
                                              Field{"lastSaveDate", &Save::lastSaveDate},
                                              Field{"kind", &Save::kind},
                                              Field{"health", &Save::health},
                                              Field{"items", &Save::items},
                                              Field{"tags", &Save::tags},
                                              Field{"spawn", &Save::spawn},
                                              Field{"skirt", &Save::skirt}};
};

// A derived record extends its base's list instead of repeating it.
struct Priced : Item {
    int gems = 0;
    // The base's fields come first, so the written order is name, amount, gems. Pointers to Item's
    // members also work on a Priced object.
    static constexpr auto fields = std::tuple_cat(Item::fields, std::tuple{Field{"gems", &Priced::gems}});
};

// The reply envelope: a second document travels as the text of `data`.
struct Envelope {
    bool success = false;
    std::string message;
    std::string data;
    static constexpr auto fields =
        std::tuple{Field{"success", &Envelope::success}, Field{"message", &Envelope::message},
                   Field{"data", &Envelope::data}};
};

TEST(JsonRecord, WritesFieldsByNameInDeclarationOrder)
{
    Save save;
    save.kind = Kind::Admin;
    save.scale = 1.1f;
    save.items = {{"food_apple", 3}};
    save.tags = {"a"};
    // Floats are written in short form, so 1.1f becomes 1.1 rather than the digits of its double
    // value, and whole floats keep a decimal part, as in 0.0. The enum is written as its name, not
    // its number.
    EXPECT_EQ(JsonRecord::ToText(save),
              R"({"level":1,"coins":300,"scale":1.1,"sleeping":false,"lastSaveDate":"","kind":"Admin",)"
              R"("health":{"max":100,"value":100},"items":[{"name":"food_apple","amount":3}],"tags":["a"],)"
              R"("spawn":{"x":0.0,"y":0.0,"z":0.0},"skirt":{"r":1.0,"g":1.0,"b":1.0,"a":1.0}})");

    Priced priced;
    priced.name = "hat";
    priced.gems = 2;
    EXPECT_EQ(JsonRecord::ToText(priced), R"({"name":"hat","amount":0,"gems":2})");
}

TEST(JsonRecord, RoundTripsEveryKindOfField)
{
    Save save;
    // Lies above 2147483647, the largest signed 32-bit value, so a detour through int would lose
    // it.
    save.level = 4000000000u;
    save.coins = -5;
    save.scale = 0.3f;
    save.sleeping = true;
    // Holds a narrow no-break space, a character outside ASCII that must come back unchanged.
    save.lastSaveDate = "6/15/2024, 1:45:30\u202fPM";
    save.kind = Kind::Player;
    save.health = {97, 12};
    save.items = {{"a", 1}, {"ñ", 2}};
    save.tags = {"x", ""};
    save.spawn = {1.5f, -2, 3};
    save.skirt = {0.25f, 0.5f, 0.75f, 1};
    ReadReport report;
    Result<Save> back = JsonRecord::FromText<Save>(JsonRecord::ToText(save), &report);
    ASSERT_TRUE(back.ok());
    EXPECT_TRUE(report.clean());
    // Save declares no equality operator, so the two texts stand in for comparing each listed
    // field. A loss made by the writer itself would look the same on both sides, which is why
    // scale and level are also compared as values.
    EXPECT_EQ(JsonRecord::ToText(*back), JsonRecord::ToText(save));
    EXPECT_EQ(back->scale, 0.3f);
    EXPECT_EQ(back->level, 4000000000u);
}

TEST(JsonRecord, MissingFieldsKeepDefaults)
{
    Result<Save> save =
        JsonRecord::FromText<Save>(R"({"coins": 12, "health": {"value": 5}, "unknown": [1]})");
    ASSERT_TRUE(save.ok());
    EXPECT_EQ(save->coins, 12);
    EXPECT_EQ(save->level, 1u);
    // The nested record is filled in place: max keeps the 100 that Save gives it, not the 0 a
    // fresh Stat would have. The unknown field is ignored.
    EXPECT_EQ(save->health.max, 100);
    EXPECT_EQ(save->health.value, 5);
    EXPECT_EQ(save->kind, Kind::Guest);
    EXPECT_TRUE(save->items.empty());
    EXPECT_EQ(save->lastSaveDate, "");
}

TEST(JsonRecord, WrongTypedFieldsKeepDefaultsAndAreReported)
{
    ReadReport report;
    Result<Save> save = JsonRecord::FromText<Save>(
        R"({"level": -1, "coins": "many", "scale": "big", "sleeping": 1, "lastSaveDate": null,
            "kind": "admin", "health": {"max": 1e40, "value": 7}, "items": [{"name": "ok", "amount": 2.5}, 3],
            "tags": "x", "spawn": {"x": true, "y": 2}})",
        &report);
    // Wrong fields do not fail the read; each keeps its default and is listed in the report, while
    // its neighbours are still taken.
    ASSERT_TRUE(save.ok());
    EXPECT_EQ(save->level, 1u);
    EXPECT_EQ(save->coins, 300);
    EXPECT_EQ(save->scale, 1.0f);
    EXPECT_FALSE(save->sleeping);
    EXPECT_EQ(save->kind, Kind::Guest) << "member names match case-sensitively";
    // 1e40 is a valid JSON number but does not fit an int, so max stays 100 while value beside it
    // is read as 7.
    EXPECT_EQ(save->health.max, 100);
    EXPECT_EQ(save->health.value, 7);
    ASSERT_EQ(save->items.size(), 1u) << "an element that is not a record is left out";
    EXPECT_EQ(save->items[0].name, "ok");
    // 2.5 is not cut to 2: an int field accepts whole numbers only, so amount keeps its default of
    // 0 and the item itself stays.
    EXPECT_EQ(save->items[0].amount, 0);
    EXPECT_EQ(save->spawn.y, 2.0f);
    // Entries follow the order in which the fields are declared, not the order in the text. Nested
    // ones carry their full path, and list indexes count the source elements, so the skipped 3 is
    // items[1].
    EXPECT_EQ(report.wrongFields,
              (std::vector<std::string>{"level", "coins", "scale", "sleeping", "lastSaveDate", "kind",
                                        "health.max", "items[0].amount", "items[1]", "tags", "spawn.x"}));
}

TEST(JsonRecord, AFloatPastItsRangeKeepsItsDefaultInsteadOfBecomingInfinite)
{
    // A stored interface scale of 1e81 became an infinite scale, which a save then wrote as null.
    for (std::string_view number :
         {"1e39", "-3.5e38", "1002100555555555555555555555555555555555555555555555550"}) {
        ReadReport report;
        Result<Save> save = JsonRecord::FromText<Save>("{\"scale\":" + std::string(number) + "}", &report);
        // The largest float is about 3.4028e38. All three numbers lie beyond it but fit a double,
        // so the check has to happen when narrowing to float. The last is written as plain digits,
        // which a parser may treat differently from an exponent.
        ASSERT_TRUE(save.ok()) << number;
        EXPECT_EQ(save->scale, 1.0f) << number;
        EXPECT_EQ(report.wrongFields, std::vector<std::string>{"scale"}) << number;
    }
    // Just inside the limit, so the range check must not turn it away.
    Result<Save> largest = JsonRecord::FromText<Save>(R"({"scale":3.4e38})");
    ASSERT_TRUE(largest.ok());
    EXPECT_FLOAT_EQ(largest->scale, 3.4e38f);
}

TEST(JsonRecord, TextThatIsNotAnObjectFailsWithoutThrowing)
{
    // Covers empty and broken text as well as valid JSON whose top level is an array, text, number
    // or null, since a record can only be read from an object.
    for (std::string_view text :
         {"", "   ", "{", "[1,2]", "\"text\"", "42", "null", "{\"a\":}", "<html>404</html>"}) {
        EXPECT_FALSE(JsonRecord::FromText<Save>(text).ok()) << text;
    }
}

TEST(JsonRecord, NothingButWhiteSpaceMayFollowTheValue)
{
    using namespace std::string_literals;
    struct Case {
        // A std::string built with the s suffix keeps its full length; a plain character pointer
        // would end at the first zero byte and hide the cases below.
        std::string text;
        bool accepted;
    };
    for (const Case& c :
         {Case{"{\"a\":1}\0<script>junk"s, false}, Case{"{\"a\":1}\0"s, false}, Case{"{\"a\":1} x"s, false},
          Case{"{\"a\":1}{}"s, false}, Case{"{\"a\":\"x\0y\"}"s, false}, Case{"\0{\"a\":1}"s, false},
          Case{" {\"a\":1} \t\r\n"s, true}}) {
        // A parser that takes a zero byte for the end of input would accept the first two cases.
        // Spaces, tabs and line ends around the object are fine.
        EXPECT_EQ(JsonRecord::ParseObject(c.text).ok(), c.accepted) << c.text;
        // Item has no field "a", but unknown fields are ignored, so success here depends on the
        // text alone.
        EXPECT_EQ(JsonRecord::FromText<Item>(c.text).ok(), c.accepted) << c.text;
    }
    // Parse also accepts values other than objects, and the same rule about trailing text holds
    // for it.
    EXPECT_FALSE(JsonRecord::Parse("[1]\0[2]"s).ok());
    EXPECT_TRUE(JsonRecord::Parse("[1] "s).ok());
}

TEST(JsonRecord, ADocumentTravelsAsAStringField)
{
    Item inner{"coins_pack", 5};
    Envelope envelope{true, "", JsonRecord::ToText(inner)};
    std::string wire = JsonRecord::ToText(envelope);
    // The inner document's quotes are escaped because it is an ordinary string to the envelope.
    EXPECT_EQ(wire, R"({"success":true,"message":"","data":"{\"name\":\"coins_pack\",\"amount\":5}"})");

    Result<Envelope> received = JsonRecord::FromText<Envelope>(wire);
    ASSERT_TRUE(received.ok());
    // Reading the envelope has already undone the escaping, so data is the exact inner text and
    // needs a second read of its own.
    Result<Item> item = JsonRecord::FromText<Item>(received->data);
    ASSERT_TRUE(item.ok());
    EXPECT_EQ(item->name, "coins_pack");
    EXPECT_EQ(item->amount, 5);
}

TEST(JsonRecord, InvalidUtf8IsWrittenWithoutThrowing)
{
    Item item{std::string("bad\xff"), 1};
    // The byte FF cannot occur in UTF-8, so it is replaced by U+FFFD, whose three bytes are EF BF
    // BD.
    EXPECT_EQ(JsonRecord::ToText(item), "{\"name\":\"bad\xef\xbf\xbd\",\"amount\":1}");
}

TEST(EnumNames, MapBothWaysAndRejectUnknownNames)
{
    EXPECT_EQ(EnumName(Kind::Player), "Player");
    EXPECT_EQ(EnumFromName<Kind>("Admin"), Kind::Admin);
    EXPECT_EQ(EnumFromName<Kind>("admin"), std::nullopt);
    EXPECT_EQ(EnumFromName<Kind>(""), std::nullopt);
    // A value outside the member list yields an empty name, while an unknown name gives nullopt in
    // the other direction.
    EXPECT_EQ(EnumName(static_cast<Kind>(9)), "");
}

} // namespace
} // namespace engine
