// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"
#include "engine/Data/AssetCatalogue.h"
#include "engine/Storage/KeyValueStore.h"
#include "engine/Storage/MemoryCredentialStore.h"
#include "framework/Base/InitializationResponse.h"
#include "framework/Management/Achievement/AchievementManager.h"
#include "tests/framework/Support/LiveBackend.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvalis::test {

// A signed-in player on a real pibo-backend, and an AchievementManager reading a small catalogue of
// its own and a key-value store of the test's own. Every test signs in a fresh account.
class AchievementFixture : public ::testing::Test {
protected:
    // The catalogue's achievements and their maxima, in delivery (path) order.
    static inline const std::vector<std::pair<std::string, int>> shipped = {
        {"ach_a_five", 5}, {"ach_b_ten", 10}, {"ach_c_one", 1}, {"ach_d_five", 5}, {"ach_e_three", 3}};

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Signs in a new active account through UserManager (call before Start).
    void SignIn(const std::string& tag);
    // The achievement service's start-up answer; the service reads `catalogue`.
    InitializationResponse Start(engine::AssetCatalogue* catalogue = nullptr);
    // Ends the run: the scene's services go, the device's store stays; then signs the same account in,
    // with achievement writes going nowhere in the new run when `failWrites` is set.
    void Restart(bool failWrites = false);
    // Sends every address to the live backend, except achievement writes, which go nowhere when
    // `failWrites` is set. Takes effect for services made afterwards.
    void Route(bool failWrites);

    // The backend's values for the signed-in account, straight over HTTP.
    std::map<std::string, int> BackendValues();
    void BackendSet(const std::string& name, int value);
    // Set, waiting for its callback.
    bool SetAndWait(const std::string& name, int value);

    AchievementManager& achievements();
    const AchievementData& Record(const std::string& name);

    // "progressed name value" / "completed name value", in the order raised.
    std::vector<std::string> events;
    std::string email;
    std::unique_ptr<engine::KeyValueStore> keyValues;
    engine::MemoryCredentialStore credentials;

    static inline std::unique_ptr<LiveBackend> backend;
    static inline std::unique_ptr<engine::AssetCatalogue> assets;

private:
    void Login();
    std::string Token();

    engine::Subscription progressed;
    engine::Subscription completed;
};

} // namespace Orvalis::test
