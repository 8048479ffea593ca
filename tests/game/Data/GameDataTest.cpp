// SPDX-License-Identifier: MIT
#include "game/Data/GameData.h"

#include "engine/Core/Random.h"
#include "engine/Data/JsonRecord.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// A new game with 300 coins and no gems. The maxima of the pet's needs are drawn at random, so a
// test that compares exact text has to call PinNeeds afterwards.
GameData NewGame()
{
    return GameData(300, 0, CharacterGameData("Pibo"));
}

// Replaces the random needs with full ones of maximum 100 to 104, in the order health, fun,
// energy, food, hygiene. Since no two are equal, two needs swapped in the written text would show
// up in the comparison.
void PinNeeds(CharacterGameData& pet)
{
    int max = 100;
    for (CharacterStatGameData* need : {&pet.health, &pet.fun, &pet.energy, &pet.food, &pet.hygiene}) {
        *need = CharacterStatGameData(max++);
    }
}

TEST(GameData, NewGameIsFullAndEmpty)
{
    // Collects the maxima of all 40 seeds, 200 draws in all. The range 80 to 120 has 41 values, so
    // asking for more than 20 different ones leaves room for repeats and still fails if the draws
    // hardly vary.
    std::set<int> maxima;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::Seed(seed);
        const GameData game = NewGame();
        // These are the values a new game sets itself. A record read from text lacking the same
        // keys has level 0 and 0 coins instead, as MissingKeysLeaveZeroesAndEmptyTexts shows.
        EXPECT_EQ(game.level, 1u);
        EXPECT_EQ(game.xp, 0u);
        EXPECT_EQ(game.coins, 300);
        EXPECT_EQ(game.gems, 0);
        EXPECT_EQ(game.gifts, 0);
        EXPECT_EQ(game.openedGifts, 0);
        EXPECT_TRUE(game.purchases.empty() && game.consumables.empty() && game.rooms.empty());
        EXPECT_EQ(game.character.name, "Pibo");
        EXPECT_EQ(game.character.body.skin, "skin_brown");
        EXPECT_TRUE(game.character.body.cloth.empty() && game.character.body.complements.empty());
        EXPECT_TRUE(game.lastSaveDate.empty() && game.lastGiftAdDate.empty() &&
                    game.lastMinigameDate.empty());
        const CharacterGameData& pet = game.character;
        for (const CharacterStatGameData& need : {pet.health, pet.fun, pet.energy, pet.food, pet.hygiene}) {
            // A new pet's needs start full, whatever maximum was drawn.
            EXPECT_EQ(need.value, need.max);
            EXPECT_GE(need.max, 80);
            EXPECT_LE(need.max, 120);
            maxima.insert(need.max);
        }
    }
    // Both ends of the range are drawn, and the five needs do not share one draw.
    EXPECT_GT(maxima.size(), 20u);
}

// Seeding twice with 11 replays the same sequence, so the five plain draws must equal the maxima
// the pet's constructor draws. Another order of the needs, or an extra draw before or between
// them, would shift the sequence and break the match.
TEST(GameData, NewGameDrawsTheNeedsInOrderFromTheSharedGenerator)
{
    engine::Random::Seed(11);
    int draws[5];
    for (int& draw : draws) {
        // The upper bound is exclusive: 121 lets the highest maximum be 120, the limit checked in
        // NewGameIsFullAndEmpty.
        draw = engine::Random::Range(80, 121);
    }
    engine::Random::Seed(11);
    const CharacterGameData pet("Pibo");
    EXPECT_EQ(pet.health.max, draws[0]);
    EXPECT_EQ(pet.fun.max, draws[1]);
    EXPECT_EQ(pet.energy.max, draws[2]);
    EXPECT_EQ(pet.food.max, draws[3]);
    EXPECT_EQ(pet.hygiene.max, draws[4]);
}

// Compares the whole written text, so the names of the keys, their order and the lack of spaces
// are all fixed here. Renaming or moving a field in the record changes the text and fails this
// test.
TEST(GameData, NewGameGoldenText)
{
    GameData game = NewGame();
    PinNeeds(game.character);
    // Empty lists and empty dates are written out too, not left out. Each need has its maximum
    // before its value, and the character comes before the purchases.
    const std::string expected =
        R"({"level":1,"xp":0,"coins":300,"gems":0,"gifts":0,"openedGifts":0,"lastGiftAdDate":"",)"
        R"("character":{"name":"Pibo","health":{"max":100,"value":100},"fun":{"max":101,"value":101},)"
        R"("energy":{"max":102,"value":102},"food":{"max":103,"value":103},"hygiene":{"max":104,"value":104},)"
        R"("body":{"skin":"skin_brown","cloth":[],"complements":[]}},)"
        R"("purchases":[],"consumables":[],"rooms":[],"lastMinigameDate":"","lastSaveDate":""})";
    EXPECT_EQ(engine::JsonRecord::ToText(game), expected);
}

// Fills the nested lists with one entry each, so every kind of list entry is written and read back
// at least once.
TEST(GameData, FilledRecordGoldenTextAndRoundTrip)
{
    GameData game = NewGame();
    PinNeeds(game.character);
    game.level = 4;
    game.xp = 17;
    // A negative balance has to survive the round trip as it is, without being raised to zero.
    game.coins = -5;
    // The value now differs from the maximum of 101, so a reader that filled one from the other
    // would be noticed.
    game.character.fun.value = 3;
    game.character.body.cloth.push_back({"cloth_shirt"});
    game.character.body.complements.push_back({"Hat", "complement_cap"});
    game.purchases.emplace_back("furniture_bed");
    game.consumables.emplace_back("food_apple");
    game.consumables.back().amount = 2;
    game.rooms.emplace_back("room_home");
    game.rooms.back().floor = "floor_wood";
    game.rooms.back().slots.emplace_back("slot_sofa", "furniture_sofa");
    game.lastSaveDate = "2024-06-15T13:45:30";

    const std::string text = engine::JsonRecord::ToText(game);
    // Only the part from the pet's body to the end is compared letter by letter. The room's wall
    // was never set and is still written, as an empty text.
    const std::string nested =
        R"("body":{"skin":"skin_brown","cloth":[{"value":"cloth_shirt"}],)"
        R"("complements":[{"type":"Hat","value":"complement_cap"}]}},)"
        R"("purchases":[{"name":"furniture_bed"}],"consumables":[{"name":"food_apple","amount":2}],)"
        R"("rooms":[{"name":"room_home","floor":"floor_wood","wall":"","slots":[{"name":"slot_sofa","furniture":"furniture_sofa"}]}],)"
        R"("lastMinigameDate":"","lastSaveDate":"2024-06-15T13:45:30"})";
    EXPECT_NE(text.find(nested), std::string::npos) << text;

    // The report collects the fields that could not be read. It must stay clean, since a read can
    // succeed and still have wrong fields, as the last test shows.
    engine::ReadReport report;
    engine::Result<GameData> read = engine::JsonRecord::FromText<GameData>(text, &report);
    ASSERT_TRUE(read);
    EXPECT_TRUE(report.clean());
    // Writing the read record again and comparing the texts covers every written field without
    // needing an equality operator on GameData.
    EXPECT_EQ(engine::JsonRecord::ToText(*read), text);
}

TEST(GameData, MissingKeysLeaveZeroesAndEmptyTexts)
{
    // Each case reads one text and turns the fields of interest into a single string, so fields of
    // different types fit one table. The readers are plain function pointers, so the lambdas below
    // cannot capture anything.
    struct Case {
        const char* text;
        std::string (*read)(const GameData&);
        std::string expected;
    };
    // A key that is absent leaves zero or an empty text, at any depth, and never the value of a
    // new game. An object given in part keeps what it has: a fun need with only a maximum of 90
    // reads as 90/0.
    const Case cases[] = {
        {"{}", [](const GameData& g) { return std::to_string(g.level) + "/" + std::to_string(g.xp); }, "0/0"},
        {"{}", [](const GameData& g) { return std::to_string(g.coins) + "/" + std::to_string(g.gifts); },
         "0/0"},
        {"{}",
         [](const GameData& g) {
             return g.character.name + "|" + g.character.body.skin + "|" + g.lastSaveDate;
         },
         "||"},
        {"{}",
         [](const GameData& g) { return std::to_string(g.character.health.max + g.character.hygiene.value); },
         "0"},
        {"{}",
         [](const GameData& g) {
             return std::to_string(g.purchases.size() + g.rooms.size() + g.consumables.size());
         },
         "0"},
        {R"({"character":{"name":"Rex","fun":{"max":90}}})",
         [](const GameData& g) {
             return g.character.name + " " + std::to_string(g.character.fun.max) + "/" +
                    std::to_string(g.character.fun.value);
         },
         "Rex 90/0"},
        {R"({"character":{"body":{"cloth":[{}],"complements":[{"type":"Face"}]}}})",
         [](const GameData& g) {
             // The empty object in the cloth list still makes an entry, with an empty value; at(0)
             // would throw if it had been dropped.
             return g.character.body.cloth.at(0).value + "|" + g.character.body.complements.at(0).type + "|" +
                    g.character.body.complements.at(0).value;
         },
         "|Face|"},
        {R"({"rooms":[{"name":"room_home"}]})",
         [](const GameData& g) {
             return g.rooms.at(0).name + "|" + g.rooms.at(0).floor + "|" + g.rooms.at(0).wall + "|" +
                    std::to_string(g.rooms.at(0).slots.size());
         },
         "room_home|||0"},
        {R"({"rooms":[{"slots":[{"name":"slot_bed"}]}],"consumables":[{"name":"food_apple"}]})",
         [](const GameData& g) {
             // A consumable without an amount is read as 0 of that item, not as one.
             return g.rooms.at(0).slots.at(0).name + "|" + g.rooms.at(0).slots.at(0).furniture + "|" +
                    std::to_string(g.consumables.at(0).amount);
         },
         "slot_bed||0"},
        {R"({"level":3,"coins":12})",
         [](const GameData& g) {
             return std::to_string(g.level) + "/" + std::to_string(g.xp) + "/" + std::to_string(g.coins);
         },
         "3/0/12"},
    };
    for (const Case& c : cases) {
        // No report is passed here, as it is optional; a missing key is not an error, so each read
        // must succeed.
        engine::Result<GameData> read = engine::JsonRecord::FromText<GameData>(c.text);
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(c.read(*read), c.expected) << c.text;
    }
}

// A field of the wrong type does not fail the read: it keeps its zero, and its path goes into the
// report. Level is unsigned, so -1 counts as wrong just as a text does.
TEST(GameData, WrongTypedFieldsAreReportedAndKeepTheirDefaults)
{
    engine::ReadReport report;
    engine::Result<GameData> read = engine::JsonRecord::FromText<GameData>(
        R"({"level":-1,"coins":"many","character":{"health":{"max":"x"}}})", &report);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->level, 0u);
    EXPECT_EQ(read->coins, 0);
    EXPECT_EQ(read->character.health.max, 0);
    // Nested fields are named by their full path with dots, and the comparison also fixes the
    // order, which here is that of the text.
    EXPECT_EQ(report.wrongFields, (std::vector<std::string>{"level", "coins", "character.health.max"}));
    // The root has to be an object: a list in its place fails the whole read, unlike a single
    // wrong field.
    EXPECT_FALSE(engine::JsonRecord::FromText<GameData>("[1,2]"));
}

} // namespace
