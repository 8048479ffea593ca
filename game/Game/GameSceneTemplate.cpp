// SPDX-License-Identifier: MIT
#include "game/Game/GameSceneTemplate.h"

#include "base/Log.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/Transform.h"
#include "game/Game/GameSceneController.h"
#include "game/House/CameraController.h"
#include "game/House/HouseTemplate.h"
#include "game/House/Surface.h"
#include "game/Map/MapTemplate.h"
#include "game/Menu/DeathMenu.h"
#include "game/Menu/RestMenuTemplates.h"
#include "game/Menu/SurfaceMenu.h"
#include "game/Menu/TvMenu.h"
#include "game/Pet/CharacterDeath.h"
#include "game/Pet/CharacterStateScreen.h"
#include "game/Pet/CharacterTemplate.h"
#include "game/Pet/PetModelTemplate.h"

#include <memory>
#include <string>

namespace {

// The name becomes part of the path: "music" loads Audio/House/music.ogg. A failed load costs only
// a warning and gives a null clip, so the scene is still built, without that sound.
std::shared_ptr<engine::AudioClip> HouseClip(const std::string& name)
{
    engine::Result<std::shared_ptr<engine::AudioClip>> clip =
        engine::AudioClip::Load("Audio/House/" + name + ".ogg");
    if (!clip) {
        engine::Log::Warning("GameSceneTemplate: no {}: {}", name, clip.error());
        return nullptr;
    }
    return std::move(clip).value();
}

} // namespace

// The order matters: the house brings the camera rig that the pet's bubble is wired to further
// down, so it has to be built before the camera is looked up.
GameSceneController* GameSceneTemplate::Build()
{
    // A long press on a wall or a floor opens its coverings; the menu calls back once it has closed.
    Surface::openMenu = [](Surface& surface, Surface::Callback callback) {
        if (SurfaceMenu* coverings = SurfaceMenu::instance()) {
            coverings->Open(&surface, std::move(callback));
        } else if (callback) {
            // Without a coverings menu the callback must still run, or the long press that set the
            // controller busy would never release it.
            callback();
        }
    };
    engine::GameObject* object = engine::GameObject::Create("GameSceneController");
    auto* controller = object->AddComponent<GameSceneController>();
    controller->music(HouseClip("music"));
    controller->ambient(HouseClip("ambient"));
    // Whatever is built under this transform is switched off while a minigame plays; an object
    // that must stay active then belongs elsewhere.
    engine::Transform* parent = object->transform();
    HouseTemplate::Build(parent);
    MapTemplate::Build(parent);
    // Both registrations come before the lookup by name below, which needs the character's
    // template to be known.
    PetModelTemplate::Register();
    CharacterTemplate::Register();
    engine::GameObject* pet =
        engine::Object::Instantiate(engine::Template::Find(CharacterTemplate::templateName), parent);
    pet->transform()->position({0.0f, 0.0f, -1.0f});
    pet->transform()->localScale(engine::Vector3(HouseTemplate::petScale));
    if (auto* death = pet->GetComponentInChildren<CharacterDeath>()) {
        death->deathScreen(DeathMenu::DeathScreen());
    }
    engine::Camera* camera = CameraController::instance()->cameraObject();
    // Wired only when both the bubble and a camera exist.
    if (auto* bubble = pet->GetComponentInChildren<CharacterStateScreen>();
        bubble != nullptr && camera != nullptr) {
        bubble->cameraTransform(camera->transform());
        // The television menu is looked up at each call, so this also works when the menu is built
        // later or is absent, which counts as closed.
        bubble->isTelevisionOpen([] {
            const TvMenu* television = TvMenu::instance();
            return television != nullptr && television->isOpen();
        });
    }
    RestMenuTemplates::BuildTvMenuState(pet->transform(), camera != nullptr ? camera->transform() : nullptr);
    return controller;
}
