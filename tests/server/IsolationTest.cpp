// SPDX-License-Identifier: MIT
#include "BackendTest.h"

#include <nlohmann/json.hpp>

namespace backend::test {
namespace {

using Isolation = BackendTest;

// Checks that a token reaches only its own account's records and achievements, and that per-user
// requests without a valid token are refused. The first test gives two accounts the same record
// name, type and achievement name, so the token alone tells them apart, and ends by reading the
// first account's data after the second has written and deleted its own. The second test sends
// each operation with a forged token, with none, and with a real one in the address.
Fields Record(const std::string& token, const std::string& data = "")
{
    Fields fields{{"token", token}, {"name", "Game"}, {"type", "GameData"}};
    if (!data.empty()) {
        fields.emplace_back("data", data);
    }
    return fields;
}

TEST_F(Isolation, OneTokenNeverReachesAnotherUsersRecordsOrAchievements)
{
    std::string mia = ActiveAccount("mia@example.com");
    std::string ned = ActiveAccount("ned@example.com");
    ASSERT_TRUE(server->Post("/storage/save", Record(mia, "{\"owner\":\"mia\"}")).success);
    ASSERT_TRUE(
        server->Post("/achievement/set", {{"token", mia}, {"name", "achievement_bath_1"}, {"value", "3"}})
            .success);

    EXPECT_EQ(server->Post("/storage/load", Record(ned)).message, "error_storage_not_found");
    // Listing succeeds with an empty array where load reports an error. A missing key would read
    // as null, which does not equal that array.
    EXPECT_EQ(server->Post("/storage/get", {{"token", ned}}).Data()["storages"], nlohmann::json::array());
    EXPECT_EQ(server->Post("/achievement/get", {{"token", ned}}).Data()["achievements"],
              nlohmann::json::array());
    EXPECT_EQ(server->Post("/storage/delete", Record(ned)).message, "error_storage_not_found");

    // Ned now writes under the very names mia used, with other values, so a shared row would show
    // up as a changed owner or as 1 in place of 3 when hers are read below.
    ASSERT_TRUE(server->Post("/storage/save", Record(ned, "{\"owner\":\"ned\"}")).success);
    ASSERT_TRUE(
        server->Post("/achievement/set", {{"token", ned}, {"name", "achievement_bath_1"}, {"value", "1"}})
            .success);
    ASSERT_TRUE(server->Post("/storage/delete", Record(ned)).success);

    EXPECT_EQ(server->Post("/storage/load", Record(mia)).data, "{\"owner\":\"mia\"}");
    EXPECT_EQ(server->Post("/achievement/get", {{"token", mia}}).Data()["achievements"],
              nlohmann::json::parse(R"([{"name":"achievement_bath_1","value":3}])"));
}

TEST_F(Isolation, EveryPerUserOperationRefusesAMissingOrUnknownToken)
{
    std::string real = ActiveAccount("ora@example.com");
    std::string forged = real;
    // Only the first character changes, so the forged token has the length of a real one and is
    // sure to differ from it.
    forged[0] = forged[0] == 'a' ? 'b' : 'a';
    // Each entry lists the fields sent besides the token, which the loop adds or leaves out.
    const std::vector<std::pair<std::string, Fields>> operations{
        {"/storage/get", {}},
        {"/storage/load", {{"name", "Game"}, {"type", "GameData"}}},
        {"/storage/save", {{"name", "Game"}, {"type", "GameData"}, {"data", "{}"}}},
        {"/storage/delete", {{"name", "Game"}, {"type", "GameData"}}},
        {"/achievement/get", {}},
        {"/achievement/set", {{"name", "achievement_tv_1"}, {"value", "1"}}},
        {"/user/activate", {{"code", "ABCDEF"}}},
        {"/user/delete", {{"code", "ABCDEF"}}},
        {"/user/update/avatar", {{"avatar", "a"}}},
        {"/user/update/email", {{"code", "ABCDEF"}, {"email", "ora2@example.com"}}},
        {"/user/update/guest", {{"email", "ora3@example.com"}, {"password", "Secret123"}}},
        {"/user/update/nickname", {{"code", "ABCDEF"}, {"nickname", "Ora"}}},
    };
    for (const auto& [path, rest] : operations) {
        Fields withForged{{"token", forged}};
        withForged.insert(withForged.end(), rest.begin(), rest.end());
        // The made-up codes in the table do not affect the answer: an unknown token is reported as
        // such, while an absent one makes the request itself incomplete.
        EXPECT_EQ(server->Post(path, withForged).message, "error_token") << path;
        EXPECT_EQ(server->Post(path, rest).message, "error_request") << path;
        // A token in the address is not a sign-in: only the body counts.
        EXPECT_EQ(server->Post(path + "?token=" + real, rest).message, "error_request") << path;
    }
}

} // namespace
} // namespace backend::test
