// SPDX-License-Identifier: MIT
#include "game/Minigames/MinigamePreview.h"

#include "base/Log.h"
#include "engine/App/Application.h"
#include "engine/App/FramePhase.h"
#include "engine/Scene/Object.h"
#include "framework/Management/User/UserManager.h"
#include "framework/Menu/InitialLoadingMenu.h"
#include "framework/Menu/LoadingMenu.h"
#include "game/Management/GameManager.h"
#include "game/Menu/GameMenu.h"
#include "game/Minigames/MinigameManager.h"
#include "game/Minigames/MinigameScenes.h"

engine::Subscription MinigamePreview::PlayAfterStartup(std::string name)
{
    return engine::Application::AddPhaseHook(
        engine::FramePhase::LateUpdate, [name = std::move(name), asked = false]() mutable {
            if (asked) {
                return;
            }
            // Looked up without Singleton::instance, which would make a service before the scene has one.
            const auto* users = engine::Object::FindFirstObjectOfType<Orvalis::UserManager>();
            const auto* game = engine::Object::FindFirstObjectOfType<GameManager>();
            auto* host = engine::Object::FindFirstObjectOfType<MinigameManager>();
            const Orvalis::InitialLoadingMenu* progress = Orvalis::InitialLoadingMenu::instance();
            const Orvalis::LoadingMenu* overlay = Orvalis::LoadingMenu::instance();
            if (users == nullptr || users->data() == nullptr || game == nullptr || !game->hasGameData() ||
                host == nullptr || progress == nullptr || progress->isOpen() ||
                (overlay != nullptr && overlay->isOpen())) {
                return;
            }
            asked = true;
            const std::optional<Minigame> minigame = engine::EnumFromName<Minigame>(name);
            if (!minigame.has_value()) {
                engine::Log::Error("MinigamePreview: there is no minigame called {}", name);
                return;
            }
            PlayRound(*minigame);
        });
}

void MinigamePreview::PlayRound(Minigame minigame)
{
    // As the house does on its way to a minigame: its status display makes way for the round's own.
    if (GameMenu* display = GameMenu::instance()) {
        display->Close();
    }
    MinigameScenes::Load(minigame, [minigame](bool loaded) {
        auto* host = engine::Object::FindFirstObjectOfType<MinigameManager>();
        if (!loaded || host == nullptr) {
            engine::Log::Error("MinigamePreview: the {} scene did not load", engine::EnumName(minigame));
            return;
        }
        host->Initialize(minigame, [minigame](MinigameEndResponse response) {
            engine::Log::Info("MinigamePreview: answered {}", engine::EnumName(response));
            // A restart is a new round in a freshly built scene.
            MinigameScenes::Unload(minigame, [minigame, response] {
                if (response == MinigameEndResponse::Restart) {
                    PlayRound(minigame);
                } else if (GameMenu* display = GameMenu::instance()) {
                    display->Open();
                }
            });
        });
    });
}
