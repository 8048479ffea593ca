// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Base/IInitializable.h"
#include "framework/Base/Singleton.h"
#include "framework/Management/Settings/SettingsData.h"

#include <optional>
#include <string_view>

namespace engine {
class KeyValueStore;
}

namespace Orvalis {

// Keeps the player's device settings (language, graphics quality, interface scale, four volumes) in
// one record in the local key-value store, applies them at start-up and applies each change the
// settings dialog makes. A start-up service that needs LocalizationManager and AudioManager started
// before it. Changes reach the store only through Save.
class SettingsManager : public Singleton<SettingsManager>, public IInitializable {
public:
    static constexpr std::string_view dataKey = "SettingsManager.Data";

    SettingsManager();

    // Reads the stored record (fields it lacks take their first-start defaults); with none stored, or
    // one that is no JSON object, writes the defaults. Then applies every setting and answers success.
    void Initialize(Callback callback) final;

    // The language index in the stored record, read without initializing the service, for a message
    // that must show before the settings apply; none when nothing readable is stored.
    std::optional<int> StoredLocale() const;

    // Null until Initialize has run.
    const SettingsData* settings() const { return data ? &*data : nullptr; }

    // Each clamps where noted, stores the value in the record (not in the store) and applies it at once.
    void SetLocale(int locale);          // 0 .. number of locales - 1
    void SetQuality(int quality);        // 0 .. number of quality levels - 1
    void SetInterfaceScale(float scale); // unclamped: the dialog keeps it in the application's range
    void SetMasterVolume(int volume);    // 0 .. 100, and the same for the other three
    void SetMusicVolume(int volume);
    void SetAmbientVolume(int volume);
    void SetSfxVolume(int volume);

    // Writes the record under dataKey.
    void Save();

    // The store written to: the device's unless a test gives another, which must outlive the service.
    void store(engine::KeyValueStore& value) { target = &value; }

private:
    // The record before Initialize has run is a bookkeeping slip; the setters then change nothing.
    SettingsData* record();

    engine::KeyValueStore* target;
    std::optional<SettingsData> data;
};

} // namespace Orvalis
