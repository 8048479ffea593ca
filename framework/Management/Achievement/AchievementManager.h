// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"
#include "framework/Base/EntityDataArray.h"
#include "framework/Base/IInitializable.h"
#include "framework/Base/Singleton.h"
#include "framework/Management/Achievement/AchievementData.h"

#include <functional>
#include <string>

namespace engine {
class AssetCatalogue;
class KeyValueStore;
} // namespace engine

namespace Orvalis {

struct AchievementResponse;

// The player's achievements: the shipped assets labelled "AchievementAsset", with the signed-in
// user's progress from the backend. A start-up service after the account service (it sends the token)
// and before every catalogue of unlockable items (they look their achievement up while built).
class AchievementManager : public Singleton<AchievementManager>, public IInitializable {
public:
    using SetCallback = std::function<void(bool)>;

    // Raised by Set with the advanced record; onCompleted follows when that made it complete.
    inline static engine::Event<const AchievementData&> onProgressed;
    inline static engine::Event<const AchievementData&> onCompleted;

    // Loads the assets, then the backend's values for the signed-in user, and answers; the error key is
    // "error". Values the backend has not confirmed from an earlier run are taken over and sent again.
    void Initialize(Callback callback) final;

    // Advances the achievement to `value` (clamped to 0..maxValue) when that is more than it holds:
    // raises onProgressed, then onCompleted when it reached its maximum, then sends the value. The
    // callback (may be empty) hears false at once when nothing changed, else the write's success.
    // A completed achievement given more than its maximum is raised and sent again: callers that must
    // not reward twice test completed() first.
    void Set(std::string name, int value, SetCallback callback = {});

    // In the order the asset catalogue delivered them; empty before Initialize has loaded them.
    const EntityDataArray<AchievementData>& achievements() const { return records; }

    // Where the assets and the unsent values are read: the shipped catalogue and the device's store
    // unless a test gives others, which must outlive the service.
    void catalogue(engine::AssetCatalogue& value) { assets = &value; }
    void store(engine::KeyValueStore& value) { keyValues = &value; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Load(Callback callback);
    void Merge(const AchievementResponse& response);
    void Send(const std::string& name, int value, SetCallback callback);

    engine::KeyValueStore& keyValueStore();

    EntityDataArray<AchievementData> records;
    engine::Subscription accountRenamed;
    engine::AssetCatalogue* assets = nullptr;
    engine::KeyValueStore* keyValues = nullptr;
};

} // namespace Orvalis
