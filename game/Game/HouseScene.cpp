// SPDX-License-Identifier: MIT
#include "game/Game/HouseScene.h"
#include "game/House/CameraController.h"
#include "game/House/HouseTemplate.h"
#include "game/Menu/RestMenuTemplates.h"
#include "game/Menu/TvMenu.h"
#include "game/Pet/CharacterDeath.h"
#include "game/Pet/CharacterStateScreen.h"
#include "game/Pet/CharacterTemplate.h"
#include "game/Pet/PetModelTemplate.h"

#include "base/Log.h"
#include "engine/Data/AssetCatalogue.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/Transform.h"
#include "framework/Base/InitializableObject.h"
#include "framework/Management/Application/ApplicationManager.h"
#include "framework/Management/Application/StartupOrder.h"
#include "framework/Management/Interface/InterfaceManager.h"
#include "game/ApplicationInitializer.h"
#include "game/Game/HouseMenus.h"
#include "game/Game/StartupHold.h"
#include "game/Game/StartupServices.h"
#include "game/House/Surface.h"
#include "game/Management/AchievementReward.h"
#include "game/Management/EventManager.h"
#include "game/Management/InputManager.h"
#include "game/Menu/DeathMenu.h"
#include "game/Menu/SurfaceMenu.h"
#include "game/Minigames/MinigameManager.h"
#include "game/Tutorial/TutorialAsset.h"
#include "game/Tutorial/TutorialManager.h"

namespace {

Orvalis::ApplicationAsset LoadApplicationAsset()
{
    engine::Result<Orvalis::ApplicationAsset> asset =
        Orvalis::ApplicationAsset::Load(Orvalis::ApplicationAsset::DefaultPath());
    if (!asset) {
        engine::Log::Error("HouseScene: the application record could not be read ({}); using its defaults",
                           asset.error());
        return {};
    }
    return std::move(asset).value();
}

// The seasonal events are part of the house scene's own set-up, read while it is built so the choice
// is made at the event manager's Start, before anything asks for it.
std::vector<EventAsset> LoadEventAssets()
{
    std::vector<EventAsset> definitions;
    engine::Result<std::vector<engine::Asset>> assets =
        engine::AssetCatalogue::Default().LoadNow("EventAsset");
    if (!assets) {
        engine::Log::Error("HouseScene: the seasonal events could not be read ({}); no event is in force",
                           assets.error());
        return definitions;
    }
    for (const engine::Asset& asset : assets.value()) {
        definitions.push_back(EventAsset::Read(asset));
    }
    return definitions;
}

// The host of the minigame rounds: a round scored at a need's factor or above moves that need fully,
// a round of 0 a quarter as much.
void BuildMinigameManager()
{
    auto* host = engine::GameObject::Create("MinigameManager")->AddComponent<MinigameManager>();
    host->curve = engine::AnimationCurve({{0.0f, 1.0f, -0.75f, -0.75f}, {1.0f, 0.25f, -0.75f, -0.75f}});
    host->minigames = MinigameAsset::LoadShipped();
}

// The house, then the pet at the living room's spawn point, seen by the house camera; it walks once
// the house has baked its navigation mesh.
void BuildHouseWithPet()
{
    HouseTemplate::Build();
    PetModelTemplate::Register();
    CharacterTemplate::Register();
    engine::GameObject* pet =
        engine::Object::Instantiate(engine::Template::Find(CharacterTemplate::templateName), nullptr);
    pet->transform()->position({0.0f, 0.0f, -1.0f});
    pet->transform()->localScale(engine::Vector3(HouseTemplate::petScale));
    if (auto* death = pet->GetComponentInChildren<CharacterDeath>()) {
        death->deathScreen(DeathMenu::DeathScreen());
    }
    engine::Camera* camera = CameraController::instance()->cameraObject();
    if (auto* bubble = pet->GetComponentInChildren<CharacterStateScreen>();
        bubble != nullptr && camera != nullptr) {
        bubble->cameraTransform(camera->transform());
        bubble->isTelevisionOpen([] {
            const TvMenu* television = TvMenu::instance();
            return television != nullptr && television->isOpen();
        });
    }
    RestMenuTemplates::BuildTvMenuState(pet->transform(), camera != nullptr ? camera->transform() : nullptr);
}

} // namespace

void HouseScene::Build(engine::Scene& scene, bool holdStartup)
{
    (void)scene; // objects made while the builder runs go into the scene being built

    HouseMenus::Build();
    // A long press on a wall or a floor opens its coverings; the menu calls back once it has closed.
    Surface::openMenu = [](Surface& surface, Surface::Callback callback) {
        if (SurfaceMenu* coverings = SurfaceMenu::instance()) {
            coverings->Open(&surface, std::move(callback));
        } else if (callback) {
            callback();
        }
    };
    BuildHouseWithPet();

    std::vector<engine::Handle<Orvalis::InitializableObject>> initializables;
    const auto hold = [&initializables] {
        engine::GameObject* object = engine::GameObject::Create("StartupHold");
        object->AddComponent<StartupHold>();
        initializables.emplace_back(object->AddComponent<Orvalis::InitializableObject>());
    };
    std::vector<std::string> names;
    for (const StartupService& service : StartupServices()) {
        // The sign-in covers the progress screen with its own menus, so a hold waits before it.
        if (holdStartup && service.name == "UserManager") {
            hold();
            holdStartup = false;
        }
        engine::GameObject* object = engine::GameObject::Create(service.name);
        service.build(*object);
        initializables.emplace_back(object->AddComponent<Orvalis::InitializableObject>());
        names.push_back(service.name);
    }
    if (engine::Status order = Orvalis::StartupOrder::Check(names); !order) {
        engine::Log::Error("HouseScene: the start-up order breaks a rule: {}", order.error());
    }
    if (holdStartup) {
        hold();
    }

    auto* application =
        engine::GameObject::Create("ApplicationManager")->AddComponent<Orvalis::ApplicationManager>();
    application->applicationData(LoadApplicationAsset());
    application->initializables(std::move(initializables));

    engine::GameObject::Create("InterfaceManager")->AddComponent<Orvalis::InterfaceManager>();
    engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    engine::GameObject::Create("EventManager")->AddComponent<EventManager>()->eventAssets(LoadEventAssets());
    engine::GameObject::Create("TutorialManager")
        ->AddComponent<TutorialManager>()
        ->tutorialAssets(TutorialAsset::LoadShipped());
    engine::GameObject::Create("ApplicationInitializer")->AddComponent<ApplicationInitializer>();
    engine::GameObject::Create("AchievementReward")->AddComponent<AchievementReward>();
    BuildMinigameManager();
}

void HouseScene::Register(bool holdStartup)
{
    engine::SceneManager::Register(buildIndex, "House",
                                   [holdStartup](engine::Scene& scene) { Build(scene, holdStartup); });
}
