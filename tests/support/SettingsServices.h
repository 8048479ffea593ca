// SPDX-License-Identifier: MIT
#pragma once

// The services the settings stand on, for tests on the manual clock: localization over the shipped
// string tables, the sound service with its mixer on the silent device, and the settings service over a
// key-value store of the test's own. Construct it after Application::Reset.

#include "engine/App/Application.h"
#include "engine/Audio/AudioDevice.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Data/StringTables.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Handle.h"
#include "engine/Storage/KeyValueStore.h"
#include "framework/Management/Audio/AudioManager.h"
#include "framework/Management/Audio/AudioManagerTemplate.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Management/Settings/SettingsManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Orvalis::testing {

class SettingsServices {
public:
    explicit SettingsServices(const std::string& storeName)
        : tables(std::filesystem::path(std::getenv("PIBO_SOURCE_DIR")) / "assets" / "Localization")
    {
        EXPECT_TRUE(engine::AudioDevice::Open(engine::AudioDevice::Driver::Null));
        const std::filesystem::path file =
            std::filesystem::path(std::getenv("XDG_DATA_HOME")) / (storeName + ".sqlite");
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(file.string() + suffix);
        }
        auto opened = engine::KeyValueStore::Open(file);
        EXPECT_TRUE(opened) << opened.error();
        store = std::move(opened).value();

        localization = engine::Handle<LocalizationManager>(LocalizationManager::instance());
        localization->tables(tables);
        std::optional<InitializationResponse> answer;
        localization->Initialize([&answer](InitializationResponse response) { answer = response; });
        for (int i = 0; i < 5 && !answer; ++i) {
            tables.Poll();
            engine::Application::StepFrame(1.0f / 16.0f);
        }
        EXPECT_TRUE(answer && answer->success) << "the shipped string tables load";

        audio = engine::Handle<AudioManager>(BuildAudioManager(*engine::GameObject::Create("AudioManager")));
        audio->Initialize({});
        settings = engine::Handle<SettingsManager>(SettingsManager::instance());
        settings->store(*store);
    }

    ~SettingsServices() { engine::AudioDevice::Close(); }

    // Runs the settings' start-up and expects its one immediate success.
    void InitializeSettings()
    {
        int answers = 0;
        settings->Initialize([&answers](InitializationResponse response) {
            ++answers;
            EXPECT_TRUE(response.success);
            EXPECT_EQ(response.error, "error");
        });
        EXPECT_EQ(answers, 1);
    }

    std::string Stored() const { return store->GetString(SettingsManager::dataKey, "<none>"); }
    float Decibels(const char* parameter) const
    {
        return audio->audioMixer()->GetFloat(parameter).value_or(99.0f);
    }

    engine::StringTables tables;
    std::unique_ptr<engine::KeyValueStore> store;
    // Handles, not pointers: a test that quits the application tears these services down, and a read
    // through a handle then meets null instead of freed memory.
    engine::Handle<LocalizationManager> localization;
    engine::Handle<AudioManager> audio;
    engine::Handle<SettingsManager> settings;
};

} // namespace Orvalis::testing
