// SPDX-License-Identifier: MIT
#include "tests/framework/Management/Achievement/AchievementFixture.h"

#include "engine/Scene/SceneManager.h"
#include "framework/Management/Achievement/AchievementAsset.h"
#include "framework/Management/Backend/BackendAsset.h"
#include "framework/Management/Backend/BackendManager.h"
#include "framework/Management/User/UserManager.h"
#include "tests/framework/Support/MainThread.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Orvalis::test {
namespace {

// Runs the achievement service against a live backend, with asset files and a key-value store in
// scratch folders. Backend and assets are shared by the suite; the store, event log and server
// addresses are set up for each test. A test signs in, starts the service and then compares its
// records with the values the backend holds. Restart drops the services but keeps the store, as a
// new launch of the app would.
constexpr const char* password = "Secret123";

// Only builds the path; callers create or delete what lies there.
std::filesystem::path Scratch(const std::string& leaf)
{
    const char* base = std::getenv("XDG_DATA_HOME");
    return std::filesystem::path(base != nullptr ? base : std::filesystem::temp_directory_path().string()) /
           leaf;
}

} // namespace

void AchievementFixture::SetUpTestSuite()
{
    backend = std::make_unique<LiveBackend>("AchievementTests");
    std::filesystem::path folder = Scratch("achievement-assets");
    // Clears files left by an earlier run, which would otherwise appear in the catalogue as extra
    // achievements.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& [name, maxValue] : shipped) {
        std::ofstream(folder / (name + ".json"))
            << R"({"labels": ["AchievementAsset"], "icon": "Icons/Achievement/bath", "maxValue": )"
            << maxValue << "}\n";
    }
    assets = std::make_unique<engine::AssetCatalogue>(folder);
}

void AchievementFixture::TearDownTestSuite()
{
    assets.reset();
    backend.reset();
}

void AchievementFixture::SetUp()
{
    ASSERT_TRUE(backend->running());
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string tag = std::string(info->name());
    // Keeps letters and digits only, because names of parameterised tests contain a slash: "Set/0"
    // becomes "Set0" and not a subfolder.
    std::erase_if(tag, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    std::filesystem::path file = Scratch("achievement-stores") / (tag + ".sqlite");
    // Each test begins without the values an earlier run stored under the same name.
    std::filesystem::remove(file);
    keyValues = std::move(engine::KeyValueStore::Open(file)).value();
    // Both handlers write to the same list, so tests can check the order of progress and
    // completion.
    progressed = AchievementManager::onProgressed.Add([this](const AchievementData& a) {
        events.push_back("progressed " + a.name + " " + std::to_string(a.value));
    });
    completed = AchievementManager::onCompleted.Add([this](const AchievementData& a) {
        events.push_back("completed " + a.name + " " + std::to_string(a.value));
    });
    Route(false);
}

void AchievementFixture::TearDown()
{
    PumpFor(std::chrono::milliseconds(20)); // replies still on their way land before the services go
    engine::SceneManager::Reset();
    (void)BackendManager::ChooseServer(std::nullopt);
}

// Points the services at the live backend. With failWrites only the address for setting
// achievements is replaced, so signing in and reading still work while writes are refused.
void AchievementFixture::Route(bool failWrites)
{
    engine::Result<BackendAsset> loaded = BackendAsset::Load(BackendAsset::DefaultPath());
    ASSERT_TRUE(loaded) << loaded.error();
    BackendAsset addresses = loaded.value();
    ASSERT_TRUE(addresses.Repoint(backend->Url("")));
    if (failWrites) {
        addresses.achievementSet = "http://127.0.0.1:1/achievement/set"; // nothing listens on port 1
    }
    ASSERT_TRUE(BackendManager::ChooseServer(std::nullopt));
    // The addresses are given to the current manager instance, so Restart has to call Route again
    // after dropping the services.
    BackendManager::instance()->backendData(std::move(addresses));
}

// The address is kept in a member so that Restart can sign in to the same account.
void AchievementFixture::SignIn(const std::string& tag)
{
    email = tag + "@example.com";
    backend->ActiveAccount(email, password, tag.substr(0, 12));
    Login();
}

// Starts the service and waits for its answer, using the shared assets unless a catalogue is
// passed in. The chosen catalogue is polled on every check of the wait.
InitializationResponse AchievementFixture::Start(engine::AssetCatalogue* catalogue)
{
    engine::AssetCatalogue& source = catalogue != nullptr ? *catalogue : *assets;
    AchievementManager& service = achievements();
    service.catalogue(source);
    std::optional<InitializationResponse> answer;
    int answers = 0;
    service.Initialize([&](InitializationResponse response) {
        answer = response;
        ++answers;
    });
    EXPECT_TRUE(PumpUntil([&] {
        source.Poll();
        return answer.has_value();
    }));
    PumpFor(std::chrono::milliseconds(20)); // re-sent values reach the backend; a second answer would show
    EXPECT_EQ(answers, 1);
    // Without an answer the caller gets a failed response, so an empty optional is never read.
    return answer.value_or(InitializationResponse(false, "no answer"));
}

// The order matters: pending replies land while the services still exist, and the new addresses
// are in place before the login request needs them.
void AchievementFixture::Restart(bool failWrites)
{
    PumpFor(std::chrono::milliseconds(20));
    engine::SceneManager::Reset();
    Route(failWrites);
    Login();
}

void AchievementFixture::Login()
{
    UserManager* users = UserManager::instance();
    // The new manager must have its stores before Login is called; the same key-value store is
    // handed over after each restart.
    users->stores(*keyValues, credentials);
    std::optional<bool> signedIn;
    users->Login(email, password, false, [&](Request::Response response) { signedIn = response.success; });
    ASSERT_TRUE(PumpUntil([&] { return signedIn.has_value(); }));
    ASSERT_TRUE(*signedIn);
}

std::string AchievementFixture::Token()
{
    const UserData* user = UserManager::instance()->data();
    return user != nullptr ? user->token : std::string();
}

// Asks the backend directly and not through the services, so it shows what was really stored, even
// when Route makes their writes fail.
std::map<std::string, int> AchievementFixture::BackendValues()
{
    backend::test::Reply reply = backend->server().Post("/achievement/get", {{"token", Token()}});
    EXPECT_TRUE(reply.success) << reply.message;
    std::map<std::string, int> values;
    for (const auto& entry : reply.Data().value("achievements", nlohmann::json::array())) {
        values[entry.value("name", "")] = entry.value("value", 0);
    }
    return values;
}

void AchievementFixture::BackendSet(const std::string& name, int value)
{
    backend::test::Reply reply = backend->server().Post(
        "/achievement/set", {{"token", Token()}, {"name", name}, {"value", std::to_string(value)}});
    ASSERT_TRUE(reply.success) << reply.message;
}

// Returns false both for a refused write and for a missing answer, but the latter also fails the
// test.
bool AchievementFixture::SetAndWait(const std::string& name, int value)
{
    std::optional<bool> written;
    achievements().Set(name, value, [&](bool success) { written = success; });
    EXPECT_TRUE(PumpUntil([&] { return written.has_value(); }));
    return written.value_or(false);
}

AchievementManager& AchievementFixture::achievements()
{
    AchievementManager* service = AchievementManager::instance();
    // Set on every access, since the instance may be a new one after a restart.
    service->store(*keyValues);
    return *service;
}

const AchievementData& AchievementFixture::Record(const std::string& name)
{
    const AchievementData* record = achievements().achievements().Get(name);
    // Static because a reference to it is returned: an unknown name fails the test, yet the caller
    // still has a valid record to read.
    static const AchievementData none{[] {
        AchievementAsset asset;
        asset.name = "none";
        return asset;
    }()};
    EXPECT_NE(record, nullptr) << name;
    return record != nullptr ? *record : none;
}

} // namespace Orvalis::test
