// SPDX-License-Identifier: MIT
#include "framework/Management/Settings/SettingsManager.h"

#include "base/Log.h"
#include "engine/Core/Assert.h"
#include "engine/Core/Numeric.h"
#include "engine/Platform/QualitySettings.h"
#include "engine/Storage/KeyValueStore.h"
#include "framework/Management/Audio/AudioManager.h"
#include "framework/Management/Interface/InterfaceManager.h"
#include "framework/Management/Localization/LocalizationManager.h"

namespace Orvalis {

namespace {

// Loads the settings record, applies it to localization, graphics quality, interface and audio,
// and writes it back on request. Initialize fills `data` from the store or from defaults, then
// sends each value through the same setters that later changes use. Setters and Save reach the
// data through record(), which gives null until Initialize has filled it, so earlier calls do
// nothing. Setters touch only the record in memory and the running services; Save writes to the
// store.
constexpr int maxVolume = 100;

int ClampVolume(int volume)
{
    // 130 becomes 100 and -5 becomes 0.
    return engine::ClampMinThenMax(volume, 0, maxVolume);
}

// The channels exist once AudioManager has started, which the start-up order guarantees.
void ApplyVolume(AudioChannel* channel, int volume)
{
    // The setter has already put the volume in the record, so a missing channel loses only the
    // immediate effect.
    if (channel == nullptr) {
        engine::Log::Warning(
            "SettingsManager: the audio channels do not exist yet; the volume is only stored");
        return;
    }
    channel->volume(volume);
}

} // namespace

SettingsManager::SettingsManager() : target(&engine::KeyValueStore::Default())
{
}

void SettingsManager::Initialize(Callback callback)
{
    // Taken before any setter runs, so the defaults hold the locale and quality in force at
    // start-up.
    const SettingsData defaults =
        SettingsData::Defaults(LocalizationManager::instance()->locale(), engine::QualitySettings::current());
    std::optional<SettingsData> stored;
    if (target->HasKey(dataKey)) {
        engine::Result<SettingsData> read = SettingsData::Parse(target->GetString(dataKey), defaults);
        if (read) {
            stored = read.value();
        } else {
            engine::Log::Warning(
                "SettingsManager: the stored settings cannot be read ({}); using the defaults", read.error());
        }
    }
    // Still empty when the key is missing or its text could not be parsed; both cases fall back to
    // the defaults and overwrite the store.
    if (stored) {
        data = *stored;
    } else {
        data = defaults;
        // Must follow the assignment, since Save writes nothing while `data` is empty.
        Save();
    }
    // The setters write into `data` while this copy supplies their input. They also clamp: a
    // stored volume of 130 becomes 100 in the record, while the store keeps 130 until the next
    // Save.
    const SettingsData loaded = *data;
    SetLocale(loaded.locale);
    SetQuality(loaded.quality);
    SetInterfaceScale(loaded.interfaceScale);
    SetMasterVolume(loaded.masterVolume);
    SetMusicVolume(loaded.musicVolume);
    SetSfxVolume(loaded.sfxVolume);
    SetAmbientVolume(loaded.ambientVolume);
    if (callback) {
        callback(InitializationResponse(true, "error"));
    }
}

std::optional<int> SettingsManager::StoredLocale() const
{
    if (!target->HasKey(dataKey)) {
        return std::nullopt;
    }
    // Plain defaults avoid asking LocalizationManager, so a record without a locale yields 0. The
    // index is not clamped to the offered locales here.
    engine::Result<SettingsData> read = SettingsData::Parse(target->GetString(dataKey), SettingsData{});
    if (!read) {
        return std::nullopt;
    }
    return read.value().locale;
}

SettingsData* SettingsManager::record()
{
    ENGINE_CHECK_OR_RETURN(data.has_value(), nullptr);
    return &*data;
}

void SettingsManager::SetLocale(int locale)
{
    if (SettingsData* settings = record()) {
        LocalizationManager* localization = LocalizationManager::instance();
        // The size is cast before subtracting, so an empty list gives -1 and not a wrapped
        // unsigned value. With three locales the last is 2, and a request for 5 selects 2.
        const int last = static_cast<int>(localization->locales().size()) - 1;
        settings->locale = engine::ClampMinThenMax(locale, 0, last);
        // With no locale offered at all the clamp gives -1, which selects nothing.
        if (settings->locale >= 0) {
            localization->locale(settings->locale);
        }
    }
}

void SettingsManager::SetQuality(int quality)
{
    if (SettingsData* settings = record()) {
        // With four quality levels, a request for 9 stores and applies 3.
        settings->quality = engine::ClampMinThenMax(quality, 0, engine::QualitySettings::count() - 1);
        engine::QualitySettings::Set(settings->quality);
    }
}

void SettingsManager::SetInterfaceScale(float scale)
{
    if (SettingsData* settings = record()) {
        settings->interfaceScale = scale;
        InterfaceManager::instance()->SetScale(scale);
    }
}

void SettingsManager::SetMasterVolume(int volume)
{
    if (SettingsData* settings = record()) {
        // The clamped value is stored first and then read back for the channel, so record and
        // sound agree.
        settings->masterVolume = ClampVolume(volume);
        ApplyVolume(AudioManager::instance()->master(), settings->masterVolume);
    }
}

void SettingsManager::SetMusicVolume(int volume)
{
    if (SettingsData* settings = record()) {
        settings->musicVolume = ClampVolume(volume);
        ApplyVolume(AudioManager::instance()->music(), settings->musicVolume);
    }
}

void SettingsManager::SetAmbientVolume(int volume)
{
    if (SettingsData* settings = record()) {
        settings->ambientVolume = ClampVolume(volume);
        ApplyVolume(AudioManager::instance()->ambient(), settings->ambientVolume);
    }
}

void SettingsManager::SetSfxVolume(int volume)
{
    if (SettingsData* settings = record()) {
        settings->sfxVolume = ClampVolume(volume);
        ApplyVolume(AudioManager::instance()->sfx(), settings->sfxVolume);
    }
}

void SettingsManager::Save()
{
    if (SettingsData* settings = record()) {
        engine::Status written = target->SetString(dataKey, settings->ToText());
        // A failed write is only logged; the record in memory keeps its values, and a later Save
        // tries again.
        if (!written) {
            engine::Log::Error("SettingsManager: the settings could not be saved: {}", written.error());
        }
    }
}

} // namespace Orvalis
