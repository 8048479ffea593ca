// SPDX-License-Identifier: MIT
// The game's entry: reads the command line (CommandLine lists the options; pibo --help prints them),
// opens the house scene and runs the application at 30 frames per second.
#include "base/Log.h"
#include "engine/App/Application.h"
#include "engine/App/FramePhase.h"
#include "engine/Audio/AudioDevice.h"
#include "engine/Platform/LocalClock.h"
#include "engine/Platform/PlatformServices.h"
#include "engine/Render/GLRenderer.h"
#include "engine/Render/LightRig.h"
#include "engine/Render/RenderTestScene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Script/Script.h"
#include "engine/UI/EventSystem.h"
#include "framework/Management/Backend/BackendManager.h"
#include "game/Ads/AdvertPreview.h"
#include "game/ApplicationInitializer.h"
#include "game/CommandLine.h"
#include "game/Game/AccountPreview.h"
#include "game/Game/FridgePreview.h"
#include "game/Game/HouseScene.h"
#include "game/Game/MenuPreview.h"
#include "game/Game/SettingsPreview.h"
#include "game/Menu/ShopMenus.h"
#include "game/Minigames/MinigamePreview.h"
#include "game/Minigames/MinigameScenes.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

// The order of the steps matters. The backend and the clock source are settled before any scene is
// loaded, scenes are registered before one is loaded by its build index, and the preview
// subscriptions are kept in locals so that they stay in force for the whole of Run. Failing to
// choose a backend or to start the script returns 2; otherwise the result is the script's failure
// code or what Run returned.
int main(int argc, char** argv)
{
    const CommandLine options = CommandLine::Parse(argc, argv);
    // The code is tested for presence, not for value, so a code of 0 also ends the program here.
    if (options.exitCode) {
        return *options.exitCode;
    }
    // The view borrows the text held in options, which lives until main returns; without the
    // option, ChooseServer gets nullopt.
    const std::optional<std::string_view> backend =
        options.backend ? std::optional<std::string_view>(*options.backend) : std::nullopt;
    if (engine::Status chosen = Orvalis::BackendManager::ChooseServer(backend); !chosen) {
        engine::Log::Error("main: no backend to use: {}", chosen.error());
        return 2;
    }
    if (options.localTime) {
        // The clock starts at the given moment and advances with the steady clock, so changes to
        // the system's time do not move it. The cast drops fractions: 90.7 s after the start it
        // reads start plus 90 s.
        const auto start = options.localTime->ToLocalSeconds();
        const auto began = std::chrono::steady_clock::now();
        engine::LocalClock::SetSource([start, began] {
            const auto passed =
                std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began);
            return engine::DateTime::FromLocalSeconds(start + passed);
        });
    }
    engine::Application::targetFrameRate(ApplicationInitializer::frameRate);
    engine::EventSystem::Install();
    // A failed device has already fallen back to the silent one or logged why there is no sound.
    (void)engine::AudioDevice::Open();
    // A local of main, so the attached renderer exists for as long as Run does.
    engine::GLRenderer renderer;
    renderer.ambientLight(engine::LightRig::ambient);
    renderer.Attach();
    // HTTP, assets, string tables and the cloud services complete their work here, once per frame.
    engine::Subscription platformPoll = engine::Application::AddPhaseHook(
        engine::FramePhase::Input, [] { engine::PlatformServices::Poll(); });
    // The test scene is registered in place of the house and the minigames, under index 0. The
    // load below asks for HouseScene::buildIndex in both cases, so the two indices have to agree.
    if (options.testScene) {
        engine::SceneManager::Register(0, "RenderTest",
                                       [](engine::Scene&) { engine::RenderTestScene::Build(); });
    } else {
        HouseScene::Register(options.holdStartup);
        MinigameScenes::RegisterAll();
    }
    engine::SceneManager::LoadSceneAdditive(HouseScene::buildIndex);
    engine::Subscription settingsPreview =
        options.showSettings ? SettingsPreview::OpenWhenLoaded() : engine::Subscription{};
    engine::Subscription accountPreview =
        options.showAccount ? AccountPreview::OpenAfterStartup() : engine::Subscription{};
    engine::Subscription fridgePreview =
        options.showFridge ? FridgePreview::OpenAfterStartup() : engine::Subscription{};
    engine::Subscription menuPreview =
        options.showMenu.empty() ? engine::Subscription{} : MenuPreview::OpenAfterStartup(options.showMenu);
    ShopMenus::storeOpensWardrobe(options.storeOpensWardrobe);
    engine::Subscription advertPreview = options.showAdvert.empty()
                                             ? engine::Subscription{}
                                             : AdvertPreview::ShowAfterStartup(options.showAdvert);
    engine::Subscription minigamePreview = options.playMinigame.empty()
                                               ? engine::Subscription{}
                                               : MinigamePreview::PlayAfterStartup(options.playMinigame);
    std::unique_ptr<engine::Script> script;
    if (!options.script.empty()) {
        engine::Result<std::unique_ptr<engine::Script>> started =
            engine::Script::Start({options.script, options.run.frames});
        if (!started) {
            engine::Log::Error("main: {}", started.error());
            // The audio device was opened above, so this early return has to close it just as the
            // normal path does.
            engine::AudioDevice::Close();
            return 2;
        }
        script = std::move(started).value();
    }
    const int exitCode = engine::Application::Run(options.run);
    // The outcome is read first because the reset on the next line destroys the script; that
    // happens before the audio device closes rather than at the end of main.
    const bool scriptFailed = script != nullptr && script->failed();
    script.reset();
    engine::AudioDevice::Close();
    // A failed script outranks Run's own code, even when that is 0.
    return scriptFailed ? engine::Script::failureExitCode : exitCode;
}
