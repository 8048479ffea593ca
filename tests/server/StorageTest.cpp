// SPDX-License-Identifier: MIT
#include "BackendTest.h"

#include <nlohmann/json.hpp>

namespace backend::test {
namespace {

using Storage = BackendTest;

// Saves, loads, lists and deletes records on a running server, and sets achievement values,
// checking each reply. Key and Save build the form fields of the requests, so a test varies only
// what it is about. Each test signs in an account of its own first, because the token has to go
// with every storage and achievement request.
Fields Key(const std::string& token, const std::string& name, const std::string& type)
{
    return {{"token", token}, {"name", name}, {"type", type}};
}

// Extends the fields of Key, so a record is saved under exactly the token, name and type by which
// it is loaded or deleted later.
Fields Save(const std::string& token, const std::string& name, const std::string& type,
            const std::string& data)
{
    Fields fields = Key(token, name, type);
    fields.emplace_back("data", data);
    return fields;
}

// A record of about 600 KB with every kind of text the game's JSON writer can produce.
std::string LargeRecord()
{
    // The backslashes are doubled for C++, so the record itself holds JSON escapes: it contains a
    // backslash followed by n, not a line break.
    std::string record =
        "{\"pet\":\"Pibo\",\"note\":\"ñandú — 猫 🐾 \\\"quoted\\\" \\\\ \\n tab\\t\",\"rooms\":[";
    // The comma goes before every entry but the first, which keeps the array valid JSON. For i = 8
    // the loop appends ,{"slot":8,"item":"sofá_1"}, as 8 % 7 is 1.
    for (int i = 0; i < 12000; ++i) {
        record += (i == 0 ? "" : ",") + std::string("{\"slot\":") + std::to_string(i) + ",\"item\":\"sofá_" +
                  std::to_string(i % 7) + "\"}";
    }
    return record + "]}";
}

TEST_F(Storage, RecordComesBackByteForByte)
{
    std::string token = ActiveAccount("pam@example.com");
    // The third record has leading blanks, the number 2.50 and a final line break. A server that
    // parsed the JSON and wrote it out again could change these, so equality shows that the text
    // is kept as sent.
    for (const std::string& record :
         {std::string("{\"name\":\"Pibo\",\"coins\":10}"), std::string("{\"émoji\":\"🐶🐱\",\"ñ\":\"açaí\"}"),
          std::string("  [1, 2.50, \"x\"]\n"), LargeRecord()}) {
        ASSERT_TRUE(server->Post("/storage/save", Save(token, "Game", "GameData", record)).success)
            << record.size();
        Reply loaded = server->Post("/storage/load", Key(token, "Game", "GameData"));
        ASSERT_TRUE(loaded.success) << loaded.message;
        EXPECT_EQ(loaded.data, record);
    }
}

TEST_F(Storage, CatalogueKeepsFirstSaveOrderAndNameWithTypeIsTheKey)
{
    std::string token = ActiveAccount("quin@example.com");
    ASSERT_TRUE(server->Post("/storage/save", Save(token, "Game", "GameData", "{\"v\":1}")).success);
    ASSERT_TRUE(server->Post("/storage/save", Save(token, "Game", "Settings", "{\"v\":2}")).success);
    // A name that looks like a path is an ordinary key: it is listed and loaded back unchanged.
    ASSERT_TRUE(
        server->Post("/storage/save", Save(token, "../../etc/passwd", "GameData", "{\"v\":3}")).success);
    // Name and type match the first save, so this replaces its data and adds no entry. The record
    // keeps its first place in the list below and loads as v 4.
    ASSERT_TRUE(server->Post("/storage/save", Save(token, "Game", "GameData", "{\"v\":4}")).success);

    // Both sides are compared as parsed JSON: spacing and the order of members don't matter, but
    // the order of the array does.
    EXPECT_EQ(server->Post("/storage/get", {{"token", token}}).Data(), nlohmann::json::parse(R"({"storages":[
        {"name":"Game","type":"GameData"},{"name":"Game","type":"Settings"},{"name":"../../etc/passwd","type":"GameData"}]})"));
    EXPECT_EQ(server->Post("/storage/load", Key(token, "Game", "GameData")).data, "{\"v\":4}");
    EXPECT_EQ(server->Post("/storage/load", Key(token, "../../etc/passwd", "GameData")).data, "{\"v\":3}");
    // Names are case-sensitive, so "game" finds nothing although "Game" exists.
    EXPECT_EQ(server->Post("/storage/load", Key(token, "game", "GameData")).message,
              "error_storage_not_found");

    ASSERT_TRUE(server->Post("/storage/delete", Key(token, "Game", "Settings")).success);
    // Deleting a record that is already gone is reported as not found, not as a success.
    EXPECT_EQ(server->Post("/storage/delete", Key(token, "Game", "Settings")).message,
              "error_storage_not_found");
    EXPECT_EQ(server->Post("/storage/load", Key(token, "Game", "Settings")).message,
              "error_storage_not_found");
    EXPECT_EQ(server->Post("/storage/get", {{"token", token}}).Data()["storages"].size(), 2U);
}

TEST_F(Storage, SaveRefusesWhatCouldNotComeBackAsJsonAndKeepsTheOldRecord)
{
    std::string token = ActiveAccount("ray@example.com");
    ASSERT_TRUE(server->Post("/storage/save", Save(token, "Game", "GameData", "{\"kept\":true}")).success);
    using namespace std::string_literals;
    // The s suffix on the last text matters. Built from a plain literal, the string would end at
    // the \0 and leave {"a":1}, which is valid JSON; with the suffix the bytes after the zero are
    // sent too and must cause the refusal.
    for (const std::string& bad : {std::string("{\"half\":"), std::string("not json"),
                                   std::string(1024 * 1024 + 1, ' '), "{\"a\":1}\0<script>junk"s}) {
        EXPECT_EQ(server->Post("/storage/save", Save(token, "Game", "GameData", bad)).message,
                  "error_request");
    }
    // The data is valid here, so only the name of 129 characters can be the reason for the
    // refusal.
    EXPECT_EQ(server->Post("/storage/save", Save(token, std::string(129, 'n'), "GameData", "{}")).message,
              "error_request");
    EXPECT_EQ(server->Post("/storage/load", Key(token, "Game", "GameData")).data, "{\"kept\":true}");
}

TEST_F(Storage, AchievementValuesAreStoredPerNameAndNeverTakenBack)
{
    std::string token = ActiveAccount("sam@example.com");
    struct Step {
        std::string name;
        std::string value;
        std::string message;
    };
    // The steps run in order and share the stored values. Food goes from 2 to 5, and the later 4
    // is answered without an error yet leaves 5 in place. The refused values for tv leave its 1
    // alone. 2147483647, the largest signed 32-bit number, is accepted and one more is not.
    for (const Step& step :
         {Step{"achievement_food_1", "2", ""}, Step{"achievement_tv_1", "1", ""},
          // a late, older request arriving after a newer one
          Step{"achievement_food_1", "5", ""}, Step{"achievement_food_1", "4", ""},
          Step{"achievement_tv_1", "-1", "error_request"}, Step{"achievement_tv_1", "1.5", "error_request"},
          Step{"achievement_tv_1", "2147483648", "error_request"},
          Step{"achievement_level_1", "2147483647", ""}}) {
        EXPECT_EQ(
            server->Post("/achievement/set", {{"token", token}, {"name", step.name}, {"value", step.value}})
                .message,
            step.message)
            << step.name << "=" << step.value;
    }
    // Entries stand in the order in which each name was first set, so food stays ahead of tv
    // although it was raised after it. Values sent as text come back as JSON numbers.
    EXPECT_EQ(server->Post("/achievement/get", {{"token", token}}).Data(),
              nlohmann::json::parse(R"({"achievements":[
        {"name":"achievement_food_1","value":5},{"name":"achievement_tv_1","value":1},
        {"name":"achievement_level_1","value":2147483647}]})"));
}

} // namespace
} // namespace backend::test
