// SPDX-License-Identifier: MIT
#include "game/Minigames/Skyscraper/SkyscraperScene.h"

#include "base/Log.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Model/Model.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Render/Camera.h"
#include "engine/Render/LightRig.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Menu/MenuWidgets.h"
#include "game/Minigames/Skyscraper/BBBuildingBlock.h"
#include "game/Minigames/Skyscraper/BBCameraController.h"
#include "game/Minigames/Skyscraper/BBGameManager.h"
#include "game/Minigames/Skyscraper/BBTemplates.h"
#include "game/Minigames/Skyscraper/BBUIManager.h"
#include "game/Pet/CharacterAnimator.h"
#include "game/Pet/CharacterBody.h"
#include "game/Pet/PetModelTemplate.h"

#include <string>
#include <utility>

using Orvalis::MenuWidgets;

namespace {

// Builds the round's objects under a single root and wires them together. Places are written
// relative to the tower and moved into the world by At. Build works in order of need: ground and
// camera first, then the crane with BBGameManager on it, which is handed the camera controller,
// hook, templates and sounds made by the helpers here. The first floor and the pet are then made
// and handed to that manager too. The health display comes last because it takes the finished
// manager.
constexpr engine::Color sky{0.62f, 0.84f, 0.95f, 1.0f};
constexpr float fieldOfView = 38.0f;
constexpr float petScale = 1.6f;
// The height of -1 is the top of the pavement built in BuildGround, and x lies outside the
// foundation, whose edge is at 1.2. At turns this into the world position (63.1, -1, 0.6).
constexpr engine::Vector3 petPlace{3.1f, -1.0f, 0.6f};
constexpr float petFacing = -30.0f;

// Converts a place given relative to the tower into a world position. Use it with position(), not
// with localPosition(), or the origin's 60 units would be added on top of the parent's own place.
engine::Vector3 At(engine::Vector3 local)
{
    return SkyscraperScene::origin + local;
}

// Takes a world position, which is set after parenting, so the model lands there whatever its
// parent's place is. Callers therefore pass At(...) or another object's position, even for a child
// of the camera or the crane.
engine::GameObject* Model(const std::string& file, engine::Transform* parent, engine::Vector3 position)
{
    engine::GameObject* object =
        engine::Model::Load("Models/Skyscraper/" + file + ".glb")->Instantiate(parent);
    object->transform()->position(position);
    return object;
}

// A sound that cannot be made costs only a warning and yields a null clip, so the scene still gets
// built. The null keeps its slot in the SoundEffects list, so the sounds after it keep their
// indices.
BBGameManager::Clip Sound(engine::Synthesis synthesis)
{
    auto clip = engine::AudioClip::Synthesize(synthesis);
    if (!clip) {
        engine::Log::Warning("SkyscraperScene: the {} sound could not be made ({})", synthesis.name,
                             clip.error());
        return nullptr;
    }
    return std::move(clip).value();
}

// A thud as a floor lands, a rumble as one falls, the bomb's beep and its bang.
std::vector<BBGameManager::Clip> SoundEffects()
{
    return {
        Sound({"skyscraper_land", engine::Waveform::Triangle, {98.0f, 147.0f}, 0.2f, 0.6f, 0.002f, 0.08f}),
        Sound({"skyscraper_fall", engine::Waveform::Noise, {}, 0.5f, 0.3f, 0.02f, 0.3f, 11}),
        Sound({"skyscraper_bomb", engine::Waveform::Square, {880.0f, 1175.0f}, 0.22f, 0.18f, 0.005f, 0.05f}),
        Sound({"skyscraper_bang", engine::Waveform::Noise, {}, 0.7f, 0.6f, 0.002f, 0.5f, 23})};
}

// The street in front hides the crane's mast where it goes into the ground; the foundation under the
// tower is exactly as wide as a floor, so a block that misses falls past it.
void BuildGround(engine::Transform* root)
{
    engine::GameObject* ground = Model("ground", root, At({0.0f, 0.0f, 0.0f}));
    ground->name("Ground");
    auto* foundation = ground->AddComponent<engine::BoxCollider>();
    // The box is 2.2 + 0.2 = 2.4 wide. Being 1 tall and centred at -0.5, it spans y from -1 to 0,
    // so its top is the zero height the tower starts from. Changing the height means changing the
    // centre as well.
    foundation->size({BBTemplates::blockSize.x + 0.2f, 1.0f, 3.0f});
    foundation->center({0.0f, -0.5f, 0.0f});
    engine::GameObject* street = engine::GameObject::Create("Street", root);
    // The object sits at y -1 and its box, 2 tall, is centred 1 below that, so the pavement spans
    // -3 to -1. Its top meets the foundation's underside and is one unit lower than the tower's
    // base.
    street->transform()->position(At({0.0f, -1.0f, 0.0f}));
    auto* pavement = street->AddComponent<engine::BoxCollider>();
    pavement->size({40.0f, 2.0f, 12.0f});
    pavement->center({0.0f, -1.0f, 0.0f});
}

// Makes the camera with its controller and gives that the backdrop to move. The camera must stand
// in its final place before the jib is attached, because the jib's world position is turned into
// an offset from the camera at that moment.
BBCameraController* BuildCamera(engine::Transform* root)
{
    engine::GameObject* object = engine::GameObject::Create("SkyscraperCamera", root);
    object->transform()->position(At({0.0f, SkyscraperScene::cameraHeight, SkyscraperScene::cameraDistance}));
    // The camera stands at z +25.4, so it is turned half a circle to look back along -z at the
    // tower. The backdrop at z -30 is then 25.4 + 30 = 55.4 away in depth, well within the far
    // plane of 200.
    object->transform()->eulerAngles({0.0f, 180.0f, 0.0f});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView(fieldOfView);
    camera->backgroundColor(sky);
    camera->farClipPlane(200.0f);
    // Over the house camera, which may still be live beside this scene.
    camera->depth(1.0f);
    auto* controller = object->AddComponent<BBCameraController>();
    engine::GameObject* background =
        Model("background", root,
              At({0.0f, SkyscraperScene::backgroundHeight, -SkyscraperScene::backgroundDistance}));
    background->name("Background");
    controller->background = background->transform();
    // The crane's jib and mast ride with the camera: the tower rises under a crane that stays on screen.
    Model("crane_jib", object->transform(), At({0.0f, SkyscraperScene::pivotHeight, 0.0f}));
    engine::LightRig::Build({0.0f, -0.2f, -1.0f}, root);
    return controller;
}

void BuildHealthDisplay(engine::Transform* root, BBGameManager* game)
{
    engine::Canvas* canvas = MenuWidgets::CreateCanvas("SkyscraperCanvas", root);
    // Under the host's menus, which open over the round.
    canvas->sortingOrder(-1);
    engine::GameObject* row = MenuWidgets::CreateRect("Health", canvas->transform());
    MenuWidgets::Place(row->GetComponent<engine::RectTransform>(), {1.0f, 1.0f}, {250.0f, 110.0f},
                       {-175.0f, -320.0f});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing(16.0f);
    layout->childAlignment(engine::Alignment::MiddleCenter);
    engine::Image* heart = MenuWidgets::CreateImage("Heart", row->transform(), {0.89f, 0.34f, 0.29f, 1.0f});
    heart->sprite("Icons/Interface/heart");
    heart->preserveAspect(true);
    // Neither the heart nor the number catches touches, so a tap on them is not taken by the
    // display.
    heart->raycastTarget(false);
    heart->rectTransform()->sizeDelta({96.0f, 96.0f});
    engine::Text* number = MenuWidgets::CreateText("HealthText", row->transform(), 80, MenuWidgets::light,
                                                   engine::Alignment::MiddleLeft, engine::FontStyle::Bold);
    number->raycastTarget(false);
    number->rectTransform()->sizeDelta({120.0f, 100.0f});
    auto* display = row->AddComponent<BBUIManager>();
    // BBUIManager::Start reads the initial health through the manager handle and Show writes to
    // the text handle. Leave either out and the starting number does not appear.
    display->healthText = number;
    display->gameManager = game;
}

} // namespace

void SkyscraperScene::Build(engine::Scene&)
{
    engine::GameObject* root = engine::GameObject::Create("Skyscraper");
    engine::Transform* scene = root->transform();

    BuildGround(scene);
    BBCameraController* camera = BuildCamera(scene);

    engine::GameObject* crane = engine::GameObject::Create("Crane", scene);
    // The crane's transform is the pivot of the swing. The hook point hangs from it as a child, so
    // turning the crane carries that point along an arc of radius hookLength.
    crane->transform()->position(At({0.0f, pivotHeight, 0.0f}));
    Model("crane_cable", crane->transform(), crane->transform()->position());
    engine::GameObject* hookPoint = engine::GameObject::Create("HookPoint", crane->transform());
    // With the crane unturned this is a height of 9.2 - 6.1 = 3.1 above the foundation's top. It
    // has to be set before the hook model below reads the point's world position.
    hookPoint->transform()->localPosition({0.0f, -hookLength, 0.0f});
    // The hook is a child of the scene, not of the crane, so it only starts at the hook point and
    // does not turn with the crane by itself. The game manager gets both transforms.
    engine::GameObject* hook = Model("hook", scene, hookPoint->transform()->position());
    hook->name("Hook");
    engine::GameObject* blocks = engine::GameObject::Create("Blocks", scene);

    auto* game = crane->AddComponent<BBGameManager>();
    // Slow at both ends of the swing, quick through the middle.
    game->curve = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    game->hookTransform = hookPoint->transform();
    // Blocks() lists the ground floor first, and the first floor below is made from front(), so
    // the list must be filled before that and must not be empty.
    game->cubePrefabs = BBTemplates::Blocks();
    game->cubeParent = blocks->transform();
    game->coinPrefab = BBTemplates::Coin();
    game->bombPrefab = BBTemplates::Bomb();
    game->hook = hook->transform();
    game->gameCamera = camera;
    game->soundEffects = SoundEffects();
    game->blockCooldown = 0.4f;
    game->initialHealth = 3;

    // The ground floor starts on the hook: the first tap drops it onto the foundation.
    engine::GameObject* first = engine::Object::Instantiate(game->cubePrefabs.front(), blocks->transform());
    first->name("BuildingCube0");
    auto* firstBlock = first->GetComponent<BBBuildingBlock>();
    // The block gets the same hook point as the game manager, so both refer to one moving
    // transform.
    firstBlock->hookTransform(hookPoint->transform());
    game->firstCube = firstBlock;

    engine::GameObject* pet = PetModelTemplate::Build(scene);
    pet->transform()->position(At(petPlace));
    pet->transform()->eulerAngles({0.0f, petFacing, 0.0f});
    pet->transform()->localScale(engine::Vector3(petScale));
    game->characterBody = pet->GetComponentInChildren<CharacterBody>(true);
    game->characterAnimator = pet->GetComponentInChildren<CharacterAnimator>(true);

    BuildHealthDisplay(scene, game);
    engine::Log::Info("SkyscraperScene: built");
}
