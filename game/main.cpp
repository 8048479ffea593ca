// SPDX-License-Identifier: MIT
// The game's entry: reads the command line, opens the house scene and runs the application at 30 frames
// per second.
//   --frames N         quit cleanly after N frames
//   --screenshot FILE  write the last frame to FILE (PNG) when quitting
//   --test-scene       show the renderer's test scene instead of the game
//   --hold-startup     keep start-up waiting before the sign-in, with the progress screen up
//   --backend URL      send every backend request to this server (else $PIBO_BACKEND, else the shipped one)
//   --show-settings    open the settings dialog as soon as the settings are loaded
#include "engine/App/Application.h"
#include "engine/App/FramePhase.h"
#include "engine/Audio/AudioDevice.h"
#include "engine/Core/Log.h"
#include "engine/Platform/PlatformServices.h"
#include "engine/Render/GLRenderer.h"
#include "engine/Render/RenderTestScene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/UI/EventSystem.h"
#include "framework/Management/Backend/BackendManager.h"
#include "game/ApplicationInitializer.h"
#include "game/Game/HouseScene.h"
#include "game/Game/SettingsPreview.h"

#include <charconv>
#include <optional>
#include <string_view>

int main(int argc, char** argv)
{
    engine::Application::RunOptions options;
    bool testScene = false;
    bool holdStartup = false;
    bool showSettings = false;
    std::optional<std::string_view> backend;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        bool hasValue = i + 1 < argc;
        if (argument == "--frames" && hasValue) {
            std::string_view value = argv[++i];
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.frames);
            if (error != std::errc() || end != value.data() + value.size() || options.frames < 1) {
                engine::Log::Error("main: --frames needs a positive whole number, not '{}'", value);
                return 2;
            }
        } else if (argument == "--screenshot" && hasValue) {
            options.screenshotPath = argv[++i];
        } else if (argument == "--test-scene") {
            testScene = true;
        } else if (argument == "--hold-startup") {
            holdStartup = true;
        } else if (argument == "--backend" && hasValue) {
            backend = argv[++i];
        } else if (argument == "--show-settings") {
            showSettings = true;
        } else {
            engine::Log::Error("main: unknown or incomplete argument '{}' (use --frames N, --screenshot FILE, --test-scene, --hold-startup, --backend URL, --show-settings)", argument);
            return 2;
        }
    }
    if (engine::Status chosen = Orvalis::BackendManager::ChooseServer(backend); !chosen) {
        engine::Log::Error("main: no backend to use: {}", chosen.error());
        return 2;
    }
    engine::Application::targetFrameRate(ApplicationInitializer::frameRate);
    engine::EventSystem::Install();
    // A failed device has already fallen back to the silent one or logged why there is no sound.
    (void)engine::AudioDevice::Open();
    engine::GLRenderer renderer;
    renderer.Attach();
    // HTTP, assets, string tables and the cloud services complete their work here, once per frame.
    engine::Subscription platformPoll =
        engine::Application::AddPhaseHook(engine::FramePhase::Input, [] { engine::PlatformServices::Poll(); });
    if (testScene) {
        engine::SceneManager::Register(0, "RenderTest", [](engine::Scene&) { engine::RenderTestScene::Build(); });
    } else {
        HouseScene::Register(holdStartup);
    }
    engine::SceneManager::LoadSceneAdditive(HouseScene::buildIndex);
    engine::Subscription settingsPreview = showSettings ? SettingsPreview::OpenWhenLoaded() : engine::Subscription{};
    const int exitCode = engine::Application::Run(options);
    engine::AudioDevice::Close();
    return exitCode;
}
