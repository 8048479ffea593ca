// SPDX-License-Identifier: MIT
#include "BackendTest.h"

#include <nlohmann/json.hpp>

namespace backend::test {
namespace {

using ServerRestart = BackendTest;

// Puts one thing of each kind in place, restarts the server, then reads each back: a record, an
// achievement, an avatar, a guest account, a session token and an unused code.
TEST_F(ServerRestart, EverythingIsStillThereOnTheSameDataFile)
{
    std::string token = ActiveAccount("val@example.com");
    // The accented letters and the inverted exclamation mark take more than one byte in UTF-8, so
    // the comparison after the restart also catches a change of encoding.
    const std::string record = "{\"pet\":\"Pibo\",\"texto\":\"¡hola!\"}";
    ASSERT_TRUE(server
                    ->Post("/storage/save",
                           {{"token", token}, {"name", "Game"}, {"type", "GameData"}, {"data", record}})
                    .success);
    ASSERT_TRUE(
        server->Post("/achievement/set", {{"token", token}, {"name", "achievement_sleep_2"}, {"value", "4"}})
            .success);
    ASSERT_TRUE(server->Post("/user/update/avatar", {{"token", token}, {"avatar", "avatar_dog"}}).success);
    nlohmann::json guest = server->Post("/user/guest", {{"identifier", "device-9"}}).Data();
    // Asked for before the restart and spent only at the end, so the code itself has to be stored.
    std::string pending = SendCode("val@example.com");

    // The new version number shows in /status, which proves that the restarted process is the one
    // answering.
    Restart({"--server-version", "2.0.1"});

    EXPECT_EQ(server->Get("/status").data, R"({"version":"2.0.1","status":"Active"})");
    EXPECT_EQ(server->Post("/storage/load", {{"token", token}, {"name", "Game"}, {"type", "GameData"}}).data,
              record);
    // The value was sent as the text "4" and comes back as the number 4.
    EXPECT_EQ(server->Post("/achievement/get", {{"token", token}}).Data()["achievements"],
              nlohmann::json::parse(R"([{"name":"achievement_sleep_2","value":4}])"));
    nlohmann::json user =
        server->Post("/user/login", {{"email", "val@example.com"}, {"password", "Secret123"}}).Data();
    EXPECT_EQ(user["status"], "Active");
    EXPECT_EQ(user["avatar"], "avatar_dog");
    // The same device must find its old guest account; a new one would show another nickname.
    EXPECT_EQ(server->Post("/user/guest", {{"identifier", "device-9"}}).Data()["nickname"],
              guest["nickname"]);
    // Uses the token from before the restart, which must still work even after the fresh login
    // above.
    EXPECT_TRUE(
        server->Post("/user/update/nickname", {{"token", token}, {"code", pending}, {"nickname", "Val"}})
            .success);
}

TEST_F(ServerRestart, AnsweredSavesSurviveAKilledServer)
{
    std::string token = ActiveAccount("wes@example.com");
    // Every save overwrites the same record, and each must be answered before the next is sent, so
    // the last answered one is number 19.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(server
                        ->Post("/storage/save", {{"token", token},
                                                 {"name", "Game"},
                                                 {"type", "GameData"},
                                                 {"data", "{\"save\":" + std::to_string(i) + "}"}})
                        .success);
    }
    // Comes right after the last answer and without an orderly stop, so a save that was answered
    // but still waiting to be stored would be lost here.
    server->Kill();
    Restart();
    EXPECT_EQ(server->Post("/storage/load", {{"token", token}, {"name", "Game"}, {"type", "GameData"}}).data,
              "{\"save\":19}");
}

} // namespace
} // namespace backend::test
