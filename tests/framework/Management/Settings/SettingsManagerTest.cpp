// SPDX-License-Identifier: MIT
#include "framework/Management/Settings/SettingsManager.h"

#include "engine/Platform/QualitySettings.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/RectTransform.h"
#include "framework/Management/Audio/AudioChannel.h"
#include "tests/support/SettingsServices.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Orvalis {
namespace {

// The reference resolution the scaler was given: the menus' 1080 x 1920 design with its height times
// the interface scale.
void ExpectReference(const engine::CanvasScaler* scaler, float width, float height)
{
    // The tolerance covers float rounding, as the height is a product such as 1920 times 1.3f.
    EXPECT_NEAR(scaler->referenceResolution().x, width, 1e-2f);
    EXPECT_NEAR(scaler->referenceResolution().y, height, 1e-2f);
}

// Gives a test a reset application, the highest quality level, its own set of services and a
// canvas whose scaler the settings are expected to adjust. The settings are not initialized here,
// so a test can first prepare the locale or the stored record and then call InitializeSettings.
class SettingsManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Application::Reset();
        engine::QualitySettings::Set(engine::QualitySettings::count() - 1);
        services.emplace(::testing::UnitTest::GetInstance()->current_test_info()->name());
        engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        scaler = canvas->AddComponent<engine::CanvasScaler>();
        // Deliberately unlike the 1080 x 1920 design, so ExpectReference passes only if applying
        // the settings has reached this scaler.
        scaler->referenceResolution({800.0f, 600.0f});
    }

    void TearDown() override
    {
        // The services go first, while the application they were built on still stands. The
        // quality level is process-wide, so it is put back for whatever test runs next.
        services.reset();
        engine::Application::Reset();
        engine::QualitySettings::Set(engine::QualitySettings::count() - 1);
    }

    // Valid only after InitializeSettings: until then settings() is null, as the first test
    // checks, and must not be dereferenced.
    const SettingsData& Settings() const { return *services->settings->settings(); }

    std::optional<testing::SettingsServices> services;
    engine::CanvasScaler* scaler = nullptr;
};

TEST_F(SettingsManagerTest, FirstStartWritesTheDefaultsThenAppliesThem)
{
    // Set before the settings start, because the default record is expected to take up the locale
    // and the quality level in force at that moment.
    services->localization->locale(1);
    EXPECT_EQ(services->settings->settings(), nullptr);
    services->InitializeSettings();

    SettingsData expected = SettingsData::Defaults(1, engine::QualitySettings::count() - 1);
    EXPECT_EQ(services->Stored(), expected.ToText());
    EXPECT_EQ(Settings().ToText(), expected.ToText());
    EXPECT_EQ(services->localization->locale(), 1);
    ExpectReference(scaler, 1080.0f, 1920.0f);
    for (const char* parameter : {"Master", "Music", "Ambient", "Sfx"}) {
        // Full volume, 100, is a gain of 1 and so 0 dB.
        EXPECT_EQ(services->Decibels(parameter), 0.0f) << parameter;
    }
    EXPECT_EQ(services->audio->sfx()->volume(), 100);
}

TEST_F(SettingsManagerTest, StoredValuesAreClampedWhenAppliedAndMissingOnesTakeTheDefaults)
{
    // The locale, the quality and the master volume lie outside their ranges, the scale and the
    // ambient volume are valid, and music and sfx are missing. One record thus covers clamping at
    // both ends, plain reading and the defaults.
    const char* stored =
        R"({"locale":7,"quality":-3,"interfaceScale":1.3,"masterVolume":150,"ambientVolume":0})";
    ASSERT_TRUE(services->store->SetString(SettingsManager::dataKey, stored));
    services->InitializeSettings();

    const SettingsData& settings = Settings();
    EXPECT_EQ(settings.locale, 1) << "beyond the list: the last locale";
    EXPECT_EQ(services->localization->locale(), 1);
    EXPECT_EQ(settings.quality, 0);
    EXPECT_EQ(engine::QualitySettings::current(), 0);
    EXPECT_FLOAT_EQ(settings.interfaceScale, 1.3f);
    // Only the height follows the scale: 1920 * 1.3 = 2496, while the width stays at 1080.
    ExpectReference(scaler, 1080.0f, 2496.0f);
    EXPECT_EQ(settings.masterVolume, 100);
    EXPECT_EQ(services->Decibels("Master"), 0.0f);
    EXPECT_EQ(settings.ambientVolume, 0);
    EXPECT_EQ(services->Decibels("Ambient"), -80.0f) << "a stored 0 mutes the ambience from start-up on";
    // Missing volumes keep the game audible rather than reading as 0.
    EXPECT_EQ(settings.musicVolume, 100);
    EXPECT_EQ(settings.sfxVolume, 100);
    EXPECT_EQ(services->Decibels("Music"), 0.0f);
    EXPECT_EQ(services->Stored(), stored) << "applying writes nothing until Save";

    // Save writes the clamped values, so the stored 150 becomes 100 and the missing fields are now
    // present.
    services->settings->Save();
    EXPECT_EQ(services->Stored(), settings.ToText());
}

TEST_F(SettingsManagerTest, RecordMissingItsScaleKeepsTheInterfaceUsable)
{
    ASSERT_TRUE(
        services->store->SetString(SettingsManager::dataKey, R"({"musicVolume":40,"masterVolume":-5})"));
    services->InitializeSettings();
    // A missing scale must read as 1 and not as 0, which would make the reference height 0.
    EXPECT_FLOAT_EQ(Settings().interfaceScale, 1.0f);
    ExpectReference(scaler, 1080.0f, 1920.0f);
    EXPECT_EQ(Settings().masterVolume, 0);
    EXPECT_EQ(services->Decibels("Master"), -80.0f);
    // A volume is turned into decibels as 20 * log10(volume / 100), so 40 gives about -7.96 dB. At
    // 0 the logarithm has no finite value, and -80 dB stands in for it.
    EXPECT_NEAR(services->Decibels("Music"), 20.0f * std::log10(0.4f), 1e-4f);
}

TEST_F(SettingsManagerTest, UnreadableRecordIsReplacedByTheDefaults)
{
    // The closing brace is missing, so the text does not parse at all. Unlike a record that merely
    // lacks fields, it is overwritten with the defaults during initialization, without a call of
    // Save.
    ASSERT_TRUE(services->store->SetString(SettingsManager::dataKey, "{\"masterVolume\": 3"));
    services->InitializeSettings();
    EXPECT_EQ(Settings().masterVolume, 100);
    EXPECT_EQ(services->Stored(), Settings().ToText());
}

TEST_F(SettingsManagerTest, SettersClampApplyAndDoNotSave)
{
    services->InitializeSettings();
    // Taken before any setter runs and compared at the very end, so a setter that saved on its own
    // would show.
    const std::string saved = services->Stored();
    SettingsManager& settings = *services->settings;

    // Ties a setter to the field, the mixer parameter and the channel it must change, so a setter
    // wired to the wrong volume fails under the name of its parameter.
    struct Case {
        void (SettingsManager::*setter)(int);
        int SettingsData::*field;
        const char* parameter;
        AudioChannel* (AudioManager::*channel)();
    };
    const Case cases[] = {
        {&SettingsManager::SetMasterVolume, &SettingsData::masterVolume, "Master", &AudioManager::master},
        {&SettingsManager::SetMusicVolume, &SettingsData::musicVolume, "Music", &AudioManager::music},
        {&SettingsManager::SetAmbientVolume, &SettingsData::ambientVolume, "Ambient", &AudioManager::ambient},
        {&SettingsManager::SetSfxVolume, &SettingsData::sfxVolume, "Sfx", &AudioManager::sfx},
    };
    // The values go 10, 250, -1, so the expected result differs from the one before at each step
    // and a setter that did nothing could not pass. 10 gives 20 * log10(0.1) = -20 dB, 250 is cut
    // to 100 and -1 is raised to 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        (settings.*c.setter)(10);
        EXPECT_EQ(Settings().*c.field, 10);
        EXPECT_NEAR(services->Decibels(c.parameter), -20.0f, 1e-4f);
        (settings.*c.setter)(250);
        EXPECT_EQ(Settings().*c.field, 100);
        EXPECT_EQ(((*services->audio).*c.channel)()->volume(), 100);
        (settings.*c.setter)(-1);
        EXPECT_EQ(Settings().*c.field, 0);
        EXPECT_EQ(services->Decibels(c.parameter), -80.0f);
    }

    // 99 is cut to the last level, count() - 1. Setting 1 afterwards shows that a valid level is
    // passed on unchanged.
    settings.SetQuality(99);
    EXPECT_EQ(engine::QualitySettings::current(), engine::QualitySettings::count() - 1);
    settings.SetQuality(1);
    EXPECT_EQ(Settings().quality, 1);
    EXPECT_EQ(engine::QualitySettings::current(), 1);
    settings.SetLocale(-4);
    EXPECT_EQ(Settings().locale, 0);
    EXPECT_EQ(services->localization->locale(), 0);
    settings.SetInterfaceScale(3.0f);
    EXPECT_FLOAT_EQ(Settings().interfaceScale, 3.0f) << "the scale is the dialog's to keep in range";
    // 1920 * 3 = 5760: the scale is applied as given, without a limit.
    ExpectReference(scaler, 1080.0f, 5760.0f);

    EXPECT_EQ(services->Stored(), saved);
}

} // namespace
} // namespace Orvalis
