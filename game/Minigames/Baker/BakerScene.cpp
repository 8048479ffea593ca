// SPDX-License-Identifier: MIT
#include "game/Minigames/Baker/BakerScene.h"

#include "base/Log.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Model/Model.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/Camera.h"
#include "engine/Render/LightRig.h"
#include "engine/Render/ParticleEmitter.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "framework/Menu/MenuWidgets.h"
#include "game/Minigames/Baker/BakerTemplates.h"
#include "game/Minigames/Baker/TECamera.h"
#include "game/Minigames/Baker/TEGameManager.h"
#include "game/Minigames/Baker/TEPInterface.h"
#include "game/Minigames/Baker/TEPlayerCharacter.h"
#include "game/Minigames/Baker/TESpawn.h"
#include "game/Minigames/Baker/TESquare.h"
#include "game/Pet/CharacterAnimator.h"
#include "game/Pet/CharacterBody.h"
#include "game/Pet/PetModelTemplate.h"

#include <glm/geometric.hpp>

#include <string>

using Orvalis::MenuWidgets;

namespace {

// Tuning of a round.
constexpr float spawnCooldown = 3.0f;
constexpr float timeChangeDificult = 10.0f;
constexpr float moveCooldown = 0.3f;
constexpr float skillCooldown = 3.0f;
constexpr float timeMove = 1.0f;
// The camera: its height above the lowest pedestal, and where it stands across the board.
constexpr float cameraOffset = 10.5f;
constexpr float cameraAcross = 8.2f;
constexpr float cameraFieldOfView = 34.0f;
constexpr engine::Color sky{0.96f, 0.78f, 0.65f, 1.0f};

// A sound that cannot be made is not fatal: the failure is logged at debug level, and the null
// clip is handed on to the components as it is.
std::shared_ptr<engine::AudioClip> Sound(engine::Synthesis synthesis)
{
    auto clip = engine::AudioClip::Synthesize(synthesis);
    if (!clip) {
        engine::Log::Debug("BakerScene: no sound \"{}\": {}", synthesis.name, clip.error());
        return nullptr;
    }
    return clip.value();
}

struct Sounds {
    std::shared_ptr<engine::AudioClip> cakeFall;
    std::shared_ptr<engine::AudioClip> score;
    std::shared_ptr<engine::AudioClip> die;
};

Sounds MakeSounds()
{
    // The clips are matched to the fields of Sounds by position alone. All three have the same
    // type, so reordering the fields without reordering these calls would still compile and would
    // swap the sounds.
    return {Sound({.name = "baker_cake_fall",
                   .waveform = engine::Waveform::Noise,
                   .duration = 0.12f,
                   .amplitude = 0.35f,
                   .release = 0.08f,
                   .seed = 5}),
            Sound({.name = "baker_score",
                   .waveform = engine::Waveform::Sine,
                   .frequencies = {880.0f, 1320.0f},
                   .duration = 0.16f,
                   .amplitude = 0.35f,
                   .release = 0.1f}),
            Sound({.name = "baker_die",
                   .waveform = engine::Waveform::Triangle,
                   .frequencies = {196.0f, 233.0f},
                   .duration = 0.5f,
                   .amplitude = 0.4f,
                   .release = 0.3f})};
}

// A ring gauge at the bottom of the screen: a dark disc, the fill ring over it and an icon inside.
engine::Image* Gauge(engine::Transform* parent, const char* name, engine::Vector2 anchor, const char* icon,
                     engine::Color fillColour, engine::Transform** holder)
{
    // The ring and the icon are children of this disc, so whoever moves or scales the transform
    // given back through `holder` takes the whole gauge along. `holder` is written without a test
    // and must point to a real variable.
    engine::Image* disc = MenuWidgets::CreateImage(name, parent, {0.16f, 0.17f, 0.22f, 0.72f});
    disc->sprite("Icons/Interface/disc");
    disc->raycastTarget(false);
    MenuWidgets::Place(disc->rectTransform(), anchor, {230.0f, 230.0f});
    engine::Image* fill = MenuWidgets::CreateImage("Fill", disc->transform(), fillColour);
    fill->sprite("Icons/Interface/ring");
    fill->type(engine::ImageType::Filled);
    fill->fillMethod(engine::FillMethod::Radial360);
    // The gauge starts empty; the returned image is the ring, whose fill amount is the part meant
    // to change during a round.
    fill->fillAmount(0.0f);
    fill->raycastTarget(false);
    MenuWidgets::Stretch(fill->rectTransform(), 8.0f);
    engine::Image* symbol = MenuWidgets::CreateImage("Icon", disc->transform(), MenuWidgets::light);
    symbol->sprite(std::string("Icons/Interface/") + icon);
    symbol->preserveAspect(true);
    symbol->raycastTarget(false);
    MenuWidgets::Place(symbol->rectTransform(), {0.5f, 0.5f}, {110.0f, 110.0f});
    *holder = disc->transform();
    return fill;
}

void BuildDisplay(engine::Transform* parent, TEPlayerCharacter* pet)
{
    engine::Canvas* canvas = MenuWidgets::CreateCanvas("BakerDisplay", parent);
    // Under the host's menus, so the result screen covers the gauges.
    canvas->sortingOrder(-1);
    engine::GameObject* root = canvas->gameObject();
    // Kept inactive until the character, both ring images and both holders are assigned, so that
    // activation finds the component complete.
    root->SetActive(false);
    auto* display = root->AddComponent<TEPInterface>();
    display->character = pet;
    engine::Transform* skillHolder = nullptr;
    engine::Transform* coinHolder = nullptr;
    display->skillCooldownImage =
        Gauge(root->transform(), "SkillGauge", {0.17f, 0.09f}, "bolt", MenuWidgets::accent, &skillHolder);
    display->coinCooldownImage = Gauge(root->transform(), "CoinGauge", {0.83f, 0.09f}, "coin",
                                       {0.99f, 0.80f, 0.25f, 1.0f}, &coinHolder);
    display->skillHolder = skillHolder;
    display->coinHolder = coinHolder;
    root->SetActive(true);
}

TEPlayerCharacter* BuildPet(engine::Transform* parent, TESpawn* spawn, const Sounds& sounds)
{
    engine::GameObject* object = engine::GameObject::Create("BakerPet", parent);
    // Place (1, 1) is the board's centre: both offsets are (1 - 1) * 1.15 = 0, so the pet starts
    // exactly at boardCentre.
    object->transform()->position(BakerScene::PlacePosition(1, 1));
    // Facing the camera, which looks from the corner between +x and +z.
    object->transform()->eulerAngles({0.0f, 45.0f, 0.0f});
    // Inactive while the body, the model and the dust are put together; it is switched on again
    // only after TEPlayerCharacter has its references and cooldowns.
    object->SetActive(false);
    auto* body = object->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the pet goes where code puts it instead of falling or
    // being pushed. Its box is a trigger, which reports overlaps without blocking movement.
    body->isKinematic(true);
    body->useGravity(false);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->isTrigger(true);
    box->size(BakerTemplates::petBox);
    box->center(BakerTemplates::petBoxCentre);
    engine::GameObject* model = PetModelTemplate::Build(object->transform());
    engine::GameObject* dust = engine::GameObject::Create("Dust", object->transform());
    auto* particles = dust->AddComponent<engine::ParticleEmitter>();
    // Neither starting on awake nor emitting at a steady rate, the dust stays invisible until code
    // asks for particles through `pet->particle`.
    particles->playOnAwake(false);
    particles->rate(0.0f);
    particles->lifetime(0.4f);
    particles->speed(1.6f);
    particles->spread(85.0f);
    particles->startSize(0.1f);
    particles->gravity(4.0f);

    auto* pet = object->AddComponent<TEPlayerCharacter>();
    // Looked up on the model's own root object, so the animator must sit there and not on a child
    // of it.
    pet->animator = model->GetComponent<CharacterAnimator>();
    pet->particle = particles;
    pet->spawn = spawn;
    pet->dieClip = sounds.die;
    pet->skillCooldown = skillCooldown;
    pet->moveCooldown = moveCooldown;
    object->SetActive(true);
    return pet;
}

} // namespace

// The index is taken relative to the centre place, so 0 gives -1 step and 2 gives +1. Place (0, 2)
// lies at x = -200 + 1.15 = -198.85 and z = -200 + 1.15 = -198.85, the corner nearest the camera;
// (2, 0) lies at -201.15 on both axes, the farthest. Indices are not checked, and others simply
// land off the board.
engine::Vector3 BakerScene::PlacePosition(int first, int second)
{
    // Seen from the camera's corner (+x, +z), the screen's right is (-x, +z) and its far side (-x, -z):
    // the upper right is -x, the lower right +z.
    return boardCentre + engine::Vector3(-static_cast<float>(first - 1) * spacing, 0.0f,
                                         static_cast<float>(second - 1) * spacing);
}

// Puts everything under a single "Baker" object, without using the scene argument. The order
// follows the references: the sounds come first, then the spawner, then the pet that needs it,
// then the squares that need the pet, and last the camera follower, the game manager and the
// display.
void BakerScene::Build(engine::Scene&)
{
    const Sounds sounds = MakeSounds();
    engine::GameObject* root = engine::GameObject::Create("Baker");

    engine::GameObject* eye = engine::GameObject::Create("BakerCamera", root->transform());
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->fieldOfView(cameraFieldOfView);
    camera->clearFlags(engine::CameraClear::SolidColor);
    camera->backgroundColor(sky);
    // Over the house's camera while the round is on.
    camera->depth(10.0f);
    // The same distance goes on x and z, which puts the camera on the board's diagonal at (-191.8,
    // 10.5, -191.8). The position has to be set before LookAt and before the light, since both
    // work from it.
    eye->transform()->position(boardCentre + engine::Vector3(cameraAcross, cameraOffset, cameraAcross));
    eye->transform()->LookAt(boardCentre + engine::Vector3(0.0f, 1.2f, 0.0f));
    // The light runs along the line from the camera to the board's centre: (-8.2, -10.5, -8.2)
    // shortened to length 1, about (-0.52, -0.67, -0.52). Moving the camera above therefore turns
    // the light too.
    engine::LightRig::Build(glm::normalize(boardCentre - eye->transform()->position()), root->transform());

    engine::GameObject* cakes = engine::GameObject::Create("Cakes", root->transform());
    auto* spawn = engine::GameObject::Create("Spawn", root->transform())->AddComponent<TESpawn>();
    spawn->spawnCooldown = spawnCooldown;
    spawn->timeChangeDificult = timeChangeDificult;
    spawn->scorePrefabs = BakerTemplates::Pickups(sounds.score);
    TEPlayerCharacter* pet = BuildPet(root->transform(), spawn, sounds);
    // The spawner and the pet refer to each other. BuildPet already needs the spawner, so this
    // half of the link can only be filled in afterwards.
    spawn->character = pet;

    std::vector<engine::Template> cakePrefabs;
    std::vector<engine::Color> dust;
    // Both lists are filled in the same pass, so an index means the same flavour in each. Anything
    // that adds, drops or sorts cakes must keep them in step.
    for (const BakerTemplates::Cake& cake : BakerTemplates::Cakes()) {
        cakePrefabs.push_back(cake.prefab);
        dust.push_back(cake.dust);
    }
    const engine::Template marker = BakerTemplates::Marker();
    // The round's curve: the cake eases in, falling faster and faster until it lands.
    const engine::AnimationCurve fall({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 0.0f}});
    // The squares enter `spawn->squares` with the second index running fastest, so place [first,
    // second] is found at first * boardSize + second; on the 3 × 3 board [1, 2] is entry 5.
    for (int first = 0; first < TEPlayerCharacter::boardSize; ++first) {
        for (int second = 0; second < TEPlayerCharacter::boardSize; ++second) {
            engine::GameObject* object = engine::GameObject::Create(
                "Pedestal_" + std::to_string(first) + "_" + std::to_string(second), root->transform());
            object->transform()->position(PlacePosition(first, second));
            engine::Model::Load("Models/Baker/baker_pedestal.glb")->Instantiate(object->transform());
            auto* square = object->AddComponent<TESquare>();
            square->firstInt = first;
            square->secondInt = second;
            // Matches the height 0 that PlacePosition gives, so the board starts level.
            square->height = 0.0f;
            square->_colors = dust;
            square->player = pet;
            square->cakeFall = sounds.cakeFall;
            square->cubePrefabs = cakePrefabs;
            square->circlePrefab = marker;
            square->animationCurve = fall;
            // All squares share this one parent, which keeps what is put there apart from the
            // pedestals themselves.
            square->parentTransform = cakes->transform();
            square->timeMove = timeMove;
            spawn->squares.push_back(square);
        }
    }

    eye->AddComponent<TECamera>()->spawn = spawn;
    // The same value as the camera's starting height above the board, whose centre is at y = 0.
    // Changing only one of the two would make the follower's offset disagree with where the camera
    // starts.
    eye->GetComponent<TECamera>()->offset = cameraOffset;

    auto* game = engine::GameObject::Create("BakerGame", root->transform())->AddComponent<TEGameManager>();
    // Searched for below the pet's object because the body is part of the model that
    // PetModelTemplate built there, not of the root. The pet must therefore exist before this
    // line.
    game->characterBody = pet->gameObject()->GetComponentInChildren<CharacterBody>(true);
    game->spawn = spawn;
    BuildDisplay(root->transform(), pet);
    engine::Log::Info("BakerScene: built");
}
