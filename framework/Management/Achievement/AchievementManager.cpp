// SPDX-License-Identifier: MIT
#include "framework/Management/Achievement/AchievementManager.h"

#include "base/Log.h"
#include "engine/Core/Dispatcher.h"
#include "engine/Core/Numeric.h"
#include "engine/Data/AssetCatalogue.h"
#include "engine/Data/JsonRecord.h"
#include "engine/Storage/KeyValueStore.h"
#include "framework/Base/EntityAssetReader.h"
#include "framework/Base/Request.h"
#include "framework/Management/Achievement/AchievementAsset.h"
#include "framework/Management/Achievement/AchievementBacklog.h"
#include "framework/Management/Achievement/AchievementResponse.h"
#include "framework/Management/Backend/BackendManager.h"
#include "framework/Management/User/AccountKey.h"
#include "framework/Management/User/UserManager.h"

#include <optional>
#include <utility>

namespace Orvalis {
namespace {

const BackendData& Addresses()
{
    return BackendManager::instance()->data();
}

// Whose unsent values a write belongs to.
std::optional<std::string> Account(const UserData* user)
{
    if (user == nullptr) {
        return std::nullopt;
    }
    return AccountKey::Of(*user, UserManager::instance()->keyValues());
}

} // namespace

void AchievementManager::OnEnable()
{
    // The account keeps its unconfirmed values under its new name: the account screen quits right
    // after an e-mail change or an upgrade, and the next run looks them up by the new one.
    accountRenamed =
        UserManager::onAccountKeyChanged.Add([this](const std::string& before, const std::string& after) {
            AchievementBacklog(keyValueStore()).Carry(before, after);
        });
}

void AchievementManager::OnDisable()
{
    accountRenamed.Reset();
}

void AchievementManager::Initialize(Callback callback)
{
    engine::AssetCatalogue& catalogue = assets != nullptr ? *assets : engine::AssetCatalogue::Default();
    engine::Handle<AchievementManager> self = this;
    catalogue.LoadAll(
        std::string(AchievementAsset::label),
        [self, callback = std::move(callback)](engine::Result<std::vector<engine::Asset>> loaded) {
            AchievementManager* service = self.get();
            if (service == nullptr) {
                return;
            }
            if (!loaded) {
                engine::Log::Error("AchievementManager: the achievements did not load: {}", loaded.error());
                callback(InitializationResponse(false, "error"));
                return;
            }
            std::vector<AchievementData> built;
            built.reserve(loaded->size());
            for (const engine::Asset& asset : loaded.value()) {
                built.emplace_back(EntityAssetReader::Read<AchievementAsset>(asset, "AchievementManager"));
            }
            service->records = EntityDataArray<AchievementData>(std::move(built));
            service->Load(callback);
        });
}

void AchievementManager::Load(Callback callback)
{
    const UserData* user = UserManager::instance()->data();
    if (user == nullptr) {
        engine::Log::Error("AchievementManager: nobody is signed in, so there are no achievements to read");
        engine::Dispatcher::Post(
            [callback = std::move(callback)] { callback(InitializationResponse(false, "error")); });
        return;
    }
    engine::Handle<AchievementManager> self = this;
    Request::Post(Addresses().achievementGet, {{"token", user->token}},
                  [self, callback = std::move(callback)](Request::Response response) {
                      AchievementManager* service = self.get();
                      if (service == nullptr) {
                          return;
                      }
                      if (!response.success) {
                          engine::Log::Error("AchievementManager: the backend did not give the achievements");
                          callback(InitializationResponse(false, "error"));
                          return;
                      }
                      engine::Result<AchievementResponse> values =
                          engine::JsonRecord::FromText<AchievementResponse>(response.data);
                      if (!values) {
                          engine::Log::Error(
                              "AchievementManager: the backend's achievements are unreadable: {}",
                              values.error());
                          callback(InitializationResponse(false, "error"));
                          return;
                      }
                      service->Merge(values.value());
                      callback(InitializationResponse(true, "error"));
                  });
}

void AchievementManager::Merge(const AchievementResponse& response)
{
    for (const AchievementResponse::Achievement& entry : response.achievements) {
        AchievementData* record = records.Get(entry.name);
        if (record == nullptr) {
            engine::Log::Warning("AchievementManager: the backend holds {}, which no asset defines; skipped",
                                 entry.name);
            continue;
        }
        // A value past the maximum still means the maximum was reached: kept as completed, not locked.
        record->value = entry.value > record->maxValue ? record->maxValue : entry.value;
    }

    std::optional<std::string> account = Account(UserManager::instance()->data());
    if (!account) {
        return;
    }
    AchievementBacklog backlog(keyValueStore());
    for (const auto& [name, value] : backlog.For(*account)) {
        AchievementData* record = records.Get(name);
        if (record == nullptr || record->value >= value) {
            backlog.Confirm(*account, name, value);
            continue;
        }
        // Reached on this device in an earlier run, with no answer from the backend: already announced
        // and rewarded then, so taken over silently and sent again.
        record->value = engine::ClampMinThenMax(value, 0, record->maxValue);
        Send(name, record->value, {});
    }
}

void AchievementManager::Set(std::string name, int value, SetCallback callback)
{
    std::shared_ptr<AchievementData> record = records.Share(name);
    if (!record || record->value >= value) {
        if (callback) {
            callback(false);
        }
        return;
    }
    record->value = engine::ClampMinThenMax(value, 0, record->maxValue);
    onProgressed.Raise(*record);
    if (record->value == record->maxValue) {
        onCompleted.Raise(*record);
    }
    Send(name, record->value, std::move(callback));
}

void AchievementManager::Send(const std::string& name, int value, SetCallback callback)
{
    const UserData* user = UserManager::instance()->data();
    std::optional<std::string> account = Account(user);
    if (!account) {
        engine::Log::Warning("AchievementManager: {} not sent: nobody is signed in", name);
        engine::Dispatcher::Post([callback = std::move(callback)] {
            if (callback) {
                callback(false);
            }
        });
        return;
    }
    AchievementBacklog(keyValueStore()).Remember(*account, name, value);
    engine::Handle<AchievementManager> self = this;
    Request::Post(
        Addresses().achievementSet,
        {{"token", user->token}, {"name", name}, {"value", std::to_string(value)}},
        [self, account = *account, name, value, callback = std::move(callback)](Request::Response response) {
            if (!response.success) {
                engine::Log::Warning(
                    "AchievementManager: {} was not saved; it is sent again at the next start", name);
            } else if (AchievementManager* service = self.get()) {
                AchievementBacklog(service->keyValueStore()).Confirm(account, name, value);
            }
            if (callback) {
                callback(response.success);
            }
        });
}

engine::KeyValueStore& AchievementManager::keyValueStore()
{
    return keyValues != nullptr ? *keyValues : engine::KeyValueStore::Default();
}

} // namespace Orvalis
