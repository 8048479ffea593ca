// SPDX-License-Identifier: MIT
#include "game/Minigames/MinigamePreview.h"

#include "base/Log.h"
#include "engine/App/Application.h"
#include "engine/App/FramePhase.h"
#include "engine/Scene/Object.h"
#include "framework/Management/User/UserManager.h"
#include "framework/Menu/InitialLoadingMenu.h"
#include "framework/Menu/LoadingMenu.h"
#include "game/House/House.h"
#include "game/Management/GameManager.h"
#include "game/Menu/GameMenu.h"
#include "game/Minigames/MinigameManager.h"
#include "game/Minigames/MinigameScenes.h"
#include "game/Pet/Character.h"

// Waits in a per-frame hook until start-up is complete, then plays minigame rounds one after
// another until one is not restarted. PlayRound loads the scene, initialises the host and, once it
// has an answer, unloads the scene and either calls itself again or brings the house back.
// ShowHouse is switched off by the host's OnInitialize event and on again after the final unload.
// The hook lives as long as the returned subscription.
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
            // Checked anew each frame until everything holds. The two menus differ: a missing
            // start-up screen means it is too early, while a missing loading overlay counts as
            // closed.
            if (users == nullptr || users->data() == nullptr || game == nullptr || !game->hasGameData() ||
                host == nullptr || progress == nullptr || progress->isOpen() ||
                (overlay != nullptr && overlay->isOpen())) {
                return;
            }
            // Set before the name is looked up, so an unknown name is logged once and not on every
            // following frame.
            asked = true;
            const std::optional<Minigame> minigame = engine::EnumFromName<Minigame>(name);
            if (!minigame.has_value()) {
                engine::Log::Error("MinigamePreview: there is no minigame called {}", name);
                return;
            }
            PlayRound(*minigame);
        });
}

void MinigamePreview::ShowHouse(bool shown)
{
    // Asks for inactive objects too, since showing the house again has to find the objects an
    // earlier call switched off.
    for (House* house : engine::Object::FindObjectsOfType<House>(true)) {
        house->gameObject()->SetActive(shown);
    }
    for (Character* pet : engine::Object::FindObjectsOfType<Character>(true)) {
        pet->gameObject()->SetActive(shown);
    }
    if (GameMenu* status = GameMenu::instance()) {
        if (shown) {
            status->Open();
        } else {
            status->Close();
        }
    }
}

void MinigamePreview::PlayRound(Minigame minigame)
{
    // The house stays in view behind the start screen and goes once play begins.
    static engine::Subscription roundStart;
    // Subscribed before the load starts, so the handler is in place when the host initialises. It
    // is static because it must outlive this call, and it resets itself on the first event, so
    // each round subscribes afresh.
    roundStart = MinigameManager::OnInitialize.Add([] {
        roundStart.Reset();
        ShowHouse(false);
    });
    MinigameScenes::Load(minigame, [minigame](bool loaded) {
        auto* host = engine::Object::FindFirstObjectOfType<MinigameManager>();
        // Nothing has been hidden at this point, so a failed load can simply return with the house
        // still in view.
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
                    return;
                }
                ShowHouse(true);
            });
        });
    });
}
