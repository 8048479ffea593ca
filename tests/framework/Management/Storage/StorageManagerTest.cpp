// SPDX-License-Identifier: MIT
#include "framework/Management/Storage/StorageManager.h"

#include "engine/Net/HttpClient.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Storage/KeyValueStore.h"
#include "engine/Storage/MemoryCredentialStore.h"
#include "framework/Management/Backend/BackendManager.h"
#include "framework/Management/User/UserManager.h"
#include "tests/framework/Support/LiveBackend.h"
#include "tests/framework/Support/MainThread.h"
#include "tests/framework/Support/SuiteFile.h"

#include <httplib.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

// A record type outside any namespace, as the game's records are.
struct SavedPet {
    // The initial values matter: a field missing from the stored text keeps them when a record is
    // loaded.
    int coins = 0;
    std::string name;
    std::vector<int> rooms;
    static constexpr auto fields =
        std::tuple{engine::Field{"coins", &SavedPet::coins}, engine::Field{"name", &SavedPet::name},
                   engine::Field{"rooms", &SavedPet::rooms}};
};

namespace Orvalis {
namespace {

using namespace std::chrono_literals;

// A second type, so tests can store two records under different types. Being inside a namespace,
// it also shows that the type text leaves the namespace out.
struct OtherRecord {
    int value = 0;
    static constexpr auto fields = std::tuple{engine::Field{"value", &OtherRecord::value}};
};

// Runs the storage manager against a live backend shared by the suite, with a new scene, a user
// manager and credential store for each test. The helpers turn the callback interface into plain
// calls: they start a request, pump the main thread until the callback has run and return its
// result.
class StorageManagerTest : public ::testing::Test {
protected:
    // Starting the server once saves a start per test, but what a test stores stays there for the
    // next one. SignIn keeps the tests apart by giving them different accounts.
    static void SetUpTestSuite() { backend = std::make_unique<test::LiveBackend>("StorageManagerTest"); }
    static void TearDownTestSuite() { backend.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(backend->running());
        // Clears the managers of an earlier test, so its signed-in user and catalogue do not carry
        // over. It must come before the server is chosen and the stores are handed to the new user
        // manager.
        engine::SceneManager::Reset();
        ASSERT_TRUE(BackendManager::ChooseServer(std::string_view(backend->Url(""))));
        std::filesystem::path file = test::SuiteFile("storage-test.sqlite");
        keyValues = std::move(engine::KeyValueStore::Open(file)).value();
        // The fixture keeps ownership of both stores, so they must outlive the user manager's use
        // of them.
        UserManager::instance()->stores(*keyValues, credentials);
    }
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the scene is cleared while
        // the stores still exist. Choosing no server then undoes the choice made in SetUp.
        engine::SceneManager::Reset();
        (void)BackendManager::ChooseServer(std::nullopt);
    }

    // Signs a fresh active account in through the account service and returns its token.
    std::string SignIn()
    {
        // The test's name makes the address unique within the suite, so a fresh account starts
        // with an empty catalogue although the backend is shared.
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string email = std::string(info->name()) + "@example.com";
        backend->ActiveAccount(email, "Secret123", "keeper");
        bool done = false;
        UserManager::instance()->Login(email, "Secret123", false, [&](Request::Response) { done = true; });
        EXPECT_TRUE(test::PumpUntil([&] { return done; }));
        EXPECT_NE(UserManager::instance()->data(), nullptr);
        // The check above is non-fatal, so a failed login still gets here; it yields an empty
        // token instead of dereferencing null.
        return UserManager::instance()->data() ? UserManager::instance()->data()->token : "";
    }

    StorageManager& storage() { return *StorageManager::instance(); }

    // Also checks how the answer is delivered: not from within the call, and exactly once. Returns
    // nothing if no answer came, so callers must test the result before reading it.
    std::optional<InitializationResponse> Initialize()
    {
        std::vector<InitializationResponse> answers;
        storage().Initialize([&](InitializationResponse answer) { answers.push_back(answer); });
        // The callback must not run before Initialize has returned, not even when the result is
        // known at once because nobody is signed in.
        EXPECT_TRUE(answers.empty());
        EXPECT_TRUE(test::PumpUntil([&] { return !answers.empty(); }));
        // A little more pumping after the first answer, so that a wrong second one would be
        // counted.
        test::PumpFor(5ms);
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? std::nullopt : std::optional(answers.front());
    }

    template <typename T> std::optional<T> Load(const std::string& name)
    {
        // The outer optional tells whether the callback has run, the inner one whether there was a
        // record. With a single optional, a load that found nothing would look like one still
        // waiting.
        std::optional<std::optional<T>> got;
        storage().Load<T>(name, [&](std::optional<T> record) { got = std::move(record); });
        EXPECT_TRUE(test::PumpUntil([&] { return got.has_value(); }));
        // A timeout and a missing record both come back as none, but the timeout has already
        // failed the check above.
        return got.value_or(std::nullopt);
    }

    template <typename T> bool Save(const std::string& name, const T& record)
    {
        // Empty until the callback runs, so an answer of false ends the wait just as true does. A
        // timeout fails the check and then reads as false.
        std::optional<bool> done;
        storage().Save(name, record, [&](bool success) { done = success; });
        EXPECT_TRUE(test::PumpUntil([&] { return done.has_value(); }));
        return done.value_or(false);
    }

    // There is no record to deduce T from, so callers name it; together with the name it selects
    // what is deleted.
    template <typename T> bool Delete(const std::string& name)
    {
        std::optional<bool> done;
        storage().Delete<T>(name, [&](bool success) { done = success; });
        EXPECT_TRUE(test::PumpUntil([&] { return done.has_value(); }));
        return done.value_or(false);
    }

    // Flattens entries into text such as "Game:SavedPet", so a whole catalogue is compared at
    // once, order included, and a failure prints readably.
    static std::vector<std::string> Names(const std::vector<Storage>& entries)
    {
        std::vector<std::string> names;
        for (const Storage& entry : entries) {
            names.push_back(entry.name + ":" + entry.type);
        }
        return names;
    }

    // Static because SetUpTestSuite and TearDownTestSuite run without a fixture object.
    static inline std::unique_ptr<test::LiveBackend> backend;
    std::unique_ptr<engine::KeyValueStore> keyValues;
    engine::MemoryCredentialStore credentials;
};

TEST_F(StorageManagerTest, TypeTextIsTheShortClassName)
{
    // One type lies outside any namespace, one in an unnamed namespace and one directly in
    // Orvalis; all three must give the bare name, since this text is stored with the record as
    // part of its identity.
    EXPECT_EQ(StorageManager::TypeText<SavedPet>(), "SavedPet");
    EXPECT_EQ(StorageManager::TypeText<OtherRecord>(), "OtherRecord");
    EXPECT_EQ(StorageManager::TypeText<Storage>(), "Storage");
}

TEST_F(StorageManagerTest, CatalogueComesInTheBackendsOrder)
{
    std::string token = SignIn();
    auto& server = backend->server();
    // Saved straight through the server, so the manager can learn of these records only from
    // Initialize. The order is neither ascending by name nor grouped by type, so a catalogue
    // sorted either way would fail.
    for (const auto& [name, type] : {std::pair{"Second", "SavedPet"}, std::pair{"Game", "OtherRecord"},
                                     std::pair{"First", "SavedPet"}}) {
        ASSERT_TRUE(server
                        .Post("/storage/save",
                              {{"token", token}, {"name", name}, {"type", type}, {"data", "{\"coins\":1}"}})
                        .success);
    }
    std::optional<InitializationResponse> answer = Initialize();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->success);
    // The error holds the general text even on success, so it says nothing about the outcome by
    // itself.
    EXPECT_EQ(answer->error, "error");
    EXPECT_EQ(Names(storage().storages()),
              (std::vector<std::string>{"Second:SavedPet", "Game:OtherRecord", "First:SavedPet"}));
    // Picking out one type keeps the catalogue's order among the entries that remain.
    EXPECT_EQ(Names(storage().Get<SavedPet>()),
              (std::vector<std::string>{"Second:SavedPet", "First:SavedPet"}));
    EXPECT_TRUE(storage().Has<OtherRecord>("Game"));
    EXPECT_FALSE(storage().Has<SavedPet>("Game")) << "same name, other type";
    ASSERT_TRUE(storage().Get<SavedPet>("First"));
    EXPECT_EQ(storage().Get<SavedPet>("First")->type, "SavedPet");
}

TEST_F(StorageManagerTest, SaveLoadAndDeleteRoundTrip)
{
    SignIn();
    // An answer that did not come is turned into a failure here, so the assertion stops the test
    // instead of reading an empty optional.
    ASSERT_TRUE(Initialize().value_or(InitializationResponse(false, "")).success);
    EXPECT_TRUE(storage().storages().empty());

    SavedPet pet{120, "Pibo", {1, 2, 3}};
    ASSERT_TRUE(Save("Game", pet));
    EXPECT_TRUE(storage().Has<SavedPet>("Game")) << "known without asking the backend again";
    // The second save changes one value, so the load below tells an overwritten record, 80, from
    // one kept as first saved, 120.
    pet.coins = 80;
    ASSERT_TRUE(Save("Game", pet));
    EXPECT_EQ(storage().storages().size(), 1u) << "a second save adds no second entry";

    std::optional<SavedPet> loaded = Load<SavedPet>("Game");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->coins, 80);
    EXPECT_EQ(loaded->name, "Pibo");
    EXPECT_EQ(loaded->rooms, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(Load<SavedPet>("Unknown")) << "a name the backend does not know";
    EXPECT_FALSE(Load<OtherRecord>("Game")) << "the type is part of the record's identity";

    ASSERT_TRUE(Delete<SavedPet>("Game"));
    EXPECT_FALSE(storage().Has<SavedPet>("Game"));
    EXPECT_FALSE(Load<SavedPet>("Game"));

    // Compared right after the call and before any pumping, so a request sent for the missing
    // record would still be in flight and raise the count.
    std::size_t sent = engine::HttpClient::Default().inFlight();
    std::optional<bool> deleted;
    storage().Delete<SavedPet>("Game", [&](bool success) { deleted = success; });
    EXPECT_EQ(engine::HttpClient::Default().inFlight(), sent)
        << "nothing sent for a record not in the catalogue";
    // Even without a request the callback has to run, here with false, or a caller waiting for it
    // would be stuck.
    ASSERT_TRUE(test::PumpUntil([&] { return deleted.has_value(); }));
    EXPECT_FALSE(*deleted);
}

TEST_F(StorageManagerTest, StoredTextThatIsNoRecordLoadsAsNone)
{
    // Initialize is not called in this test: Load asks the backend itself and does not depend on
    // the catalogue having been read.
    std::string token = SignIn();
    // The first two are valid JSON objects but hold no field of SavedPet, and the third is no
    // object. They must load as none, not as a record of defaults that could pass for real
    // progress.
    for (const std::string stored : {"{}", "{\"unrelated\":1}", "[1,2]"}) {
        SCOPED_TRACE(stored);
        ASSERT_TRUE(backend->server()
                        .Post("/storage/save",
                              {{"token", token}, {"name", "Game"}, {"type", "SavedPet"}, {"data", stored}})
                        .success);
        EXPECT_FALSE(Load<SavedPet>("Game"));
    }
    ASSERT_TRUE(
        backend->server()
            .Post("/storage/save",
                  {{"token", token}, {"name", "Game"}, {"type", "SavedPet"}, {"data", "{\"coins\":5}"}})
            .success);
    // One known field is enough to make the text a record: coins is read as 5, while name and
    // rooms are left as they were initialized.
    std::optional<SavedPet> partial = Load<SavedPet>("Game");
    ASSERT_TRUE(partial) << "missing fields keep their defaults";
    EXPECT_EQ(partial->coins, 5);
    EXPECT_EQ(partial->name, "");
}

TEST_F(StorageManagerTest, SavesOfOneRecordNeverOvertakeEachOther)
{
    SignIn();
    ASSERT_TRUE(Initialize().value_or(InitializationResponse(false, "")).success);
    std::vector<bool> answers;
    // The five saves are issued without pumping in between, so the later ones are requested while
    // the first is still unanswered. If they were sent side by side, an older state could arrive
    // last and win.
    for (int coins = 1; coins <= 5; ++coins) {
        storage().Save("Game", SavedPet{coins, "Pibo", {}},
                       [&](bool success) { answers.push_back(success); });
    }
    storage().Save("Other", OtherRecord{7}); // another record goes its own way
    std::size_t mostInFlight = 0;
    ASSERT_TRUE(test::PumpUntil([&] {
        // Sampled each time the condition is evaluated, as the number in flight at the end says
        // nothing about the peak.
        mostInFlight = std::max(mostInFlight, engine::HttpClient::Default().inFlight());
        // The save of Other has no callback, so the wait also needs the count to fall to 0 before
        // its record can be loaded below.
        return answers.size() == 5 && engine::HttpClient::Default().inFlight() == 0;
    }));
    EXPECT_LE(mostInFlight, 2u) << "one save of Game and one of Other";
    // Every save gets its own answer, including those that had to wait their turn.
    EXPECT_EQ(answers, std::vector<bool>(5, true));
    std::optional<SavedPet> stored = Load<SavedPet>("Game");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->coins, 5) << "the newest state is the one kept";
    EXPECT_EQ(Load<OtherRecord>("Other").value_or(OtherRecord{}).value, 7);
    // The two records' first writes are in flight together, so either may join the catalogue first.
    EXPECT_THAT(Names(storage().storages()),
                ::testing::UnorderedElementsAre("Game:SavedPet", "Other:OtherRecord"));
}

TEST_F(StorageManagerTest, UnreadableCatalogueStopsStartUpAndKeepsTheOldOne)
{
    httplib::Server stub;
    std::string reply;
    // The stub accepts any login, because the manager sends a catalogue request only for a
    // signed-in user.
    stub.Post("/user/login", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(
            R"({"success":true,"message":"","data":"{\"token\":\"t\",\"nickname\":\"n\",\"avatar\":\"\",\"email\":\"e@example.com\",\"type\":\"Player\",\"status\":\"Active\"}"})",
            "application/json");
    });
    // Captures reply by reference, so a case sets its envelope before Initialize and the same
    // server returns it.
    stub.Post("/storage/get", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(reply, "application/json");
    });
    stub.set_keep_alive_max_count(1);
    int port = stub.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { stub.listen_after_bind(); });
    // SetUp has already tied the managers to the live backend. The scene is cleared again, the
    // stub chosen and the stores handed over anew, in the same order as there.
    engine::SceneManager::Reset();
    ASSERT_TRUE(BackendManager::ChooseServer(std::string_view("http://127.0.0.1:" + std::to_string(port))));
    UserManager::instance()->stores(*keyValues, credentials);
    bool signedIn = false;
    UserManager::instance()->Login("e@example.com", "Secret123", false,
                                   [&](Request::Response) { signedIn = true; });
    ASSERT_TRUE(test::PumpUntil([&] { return signedIn; }));
    ASSERT_NE(UserManager::instance()->data(), nullptr);

    struct Case {
        std::string name;
        std::string envelope;
        bool success;
        std::vector<std::string> catalogue; // afterwards
    };
    // What the catalogue must still hold after each failed read, entry for entry.
    const std::vector<std::string> two{"A:SavedPet", "B:OtherRecord"};
    // The order of the cases matters. The first fills the catalogue, the failures in the middle
    // must leave it alone, and the last shows that a valid empty list does clear it, unlike a
    // reply without a list. One entry of the wrong shape is enough to reject a whole list.
    const Case cases[] = {
        {"two entries",
         R"({"success":true,"message":"","data":"{\"storages\":[{\"name\":\"A\",\"type\":\"SavedPet\"},{\"name\":\"B\",\"type\":\"OtherRecord\"}]}"})",
         true, two},
        {"a refusal", R"({"success":false,"message":"error_token","data":""})", false, two},
        {"no list", R"({"success":true,"message":"","data":"{}"})", false, two},
        {"a list that is no array", R"({"success":true,"message":"","data":"{\"storages\":\"Game\"}"})",
         false, two},
        {"an entry of the wrong shape",
         R"({"success":true,"message":"","data":"{\"storages\":[{\"name\":\"Game\",\"type\":3}]}"})", false,
         two},
        {"data that is no JSON", R"({"success":true,"message":"","data":"storages"})", false, two},
        {"an empty list", R"({"success":true,"message":"","data":"{\"storages\":[]}"})", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reply = c.envelope;
        std::optional<InitializationResponse> answer = Initialize();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->success, c.success);
        // The refusal carries error_token, yet the answer gives the general error: the backend's
        // message is not passed on.
        EXPECT_EQ(answer->error, "error");
        EXPECT_EQ(Names(storage().storages()), c.catalogue);
    }
    // Stop before join: the thread sits in listen_after_bind until the server is told to stop.
    stub.stop();
    serving.join();
}

TEST_F(StorageManagerTest, NobodySignedInSendsNothing)
{
    // SignIn is left out on purpose. The helpers still wait for callbacks, so this also shows that
    // the calls answer with a failure instead of staying silent.
    std::optional<InitializationResponse> answer = Initialize();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->success);
    EXPECT_FALSE(Save("Game", SavedPet{}));
    EXPECT_FALSE(Load<SavedPet>("Game"));
    EXPECT_EQ(engine::HttpClient::Default().inFlight(), 0u);
}

} // namespace
} // namespace Orvalis
