// SPDX-License-Identifier: MIT
#include "game/Pet/CharacterTemplate.h"

#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Render/ParticleEmitter.h"
#include "engine/Render/ProceduralTexture.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteLibrary.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "game/Pet/Character.h"
#include "game/Pet/CharacterAnimator.h"
#include "game/Pet/CharacterBody.h"
#include "game/Pet/CharacterDeath.h"
#include "game/Pet/CharacterEffects.h"
#include "game/Pet/CharacterStateScreen.h"
#include "game/Pet/PetModelTemplate.h"

namespace {

// Assembles the house pet in code, from an empty root object to a finished character. Build holds
// the root inactive, adds its components, has the pet model built beneath it and hands the model's
// parts to the components that need them. Effect carries the values in which the four particle
// objects differ, and Particles turns each into an emitter. NeedBubble adds the canvas with its
// icon and the component that runs it, and only then does the root get its active state back.
struct Effect {
    const char* name;
    engine::Color colour;
    float height;
    float rate;
    float speed;
    float gravity;
    float size;
};

// The height is a local offset above the parent. Settings written as literals here, such as the
// lifetime and the particle limit, are common to all four effects.
engine::GameObject* Particles(engine::Transform* parent, const Effect& effect)
{
    engine::GameObject* object = engine::GameObject::Create(effect.name, parent);
    object->transform()->localPosition({0.0f, effect.height, 0.0f});
    auto* emitter = object->AddComponent<engine::ParticleEmitter>();
    emitter->rate(effect.rate);
    emitter->lifetime(1.2f);
    emitter->speed(effect.speed);
    emitter->spread(35.0f);
    emitter->gravity(effect.gravity);
    emitter->startColor(effect.colour);
    emitter->startSize(effect.size);
    emitter->maxParticles(32);
    emitter->playOnAwake(true);
    // Starts switched off, because CharacterEffects shows an effect by activating its object.
    object->SetActive(false);
    return object;
}

// The bubble's backdrop: a cream disc the icon sits on, registered once as a sprite.
const char* BubbleSprite()
{
    // The lambda initialises a function-local static, so it runs on the first call only. Later
    // pets get the name without registering the sprite again.
    static const char* name = [] {
        const char* sprite = "Pet/bubble";
        engine::SpriteLibrary::Register(sprite, engine::Sprite::Create(engine::ProceduralTexture::Disc(
                                                    "bubble", {0.988f, 0.969f, 0.929f, 1.0f}, 128)));
        return sprite;
    }();
    return name;
}

void NeedBubble(engine::Transform* parent)
{
    engine::GameObject* canvasObject =
        engine::GameObject::Create<engine::RectTransform>("NeedBubble", parent);
    auto* rect = static_cast<engine::RectTransform*>(canvasObject->transform());
    rect->sizeDelta({100.0f, 100.0f});
    rect->localPosition({0.0f, 1.3f, 0.0f});
    // This has to be in place before the bubble's Start, which takes the current x scale as the
    // full size and then sets the scale to zero.
    rect->localScale(engine::Vector3(CharacterTemplate::bubbleScale));
    canvasObject->AddComponent<engine::Canvas>()->renderMode(engine::RenderMode::WorldSpace);
    canvasObject->AddComponent<engine::Image>()->sprite(BubbleSprite());

    engine::GameObject* iconObject = engine::GameObject::Create<engine::RectTransform>("Icon", rect);
    auto* iconRect = static_cast<engine::RectTransform*>(iconObject->transform());
    // The icon takes 72 of the disc's 100 units, about 0.23 world units at full scale (72 *
    // 0.0032), which leaves a cream border around it.
    iconRect->sizeDelta({72.0f, 72.0f});
    auto* icon = iconObject->AddComponent<engine::Image>();
    icon->preserveAspect(true);

    // The component sits on the canvas object, so scaling its transform grows and shrinks the disc
    // and the icon together.
    auto* bubble = canvasObject->AddComponent<CharacterStateScreen>();
    bubble->stateImage(icon);
    std::vector<CharacterStateScreen::StateInfo> infos;
    // Building the list from needKeys keeps each state equal to a key NeedToShow can return.
    // "food", for instance, gets the sprite "Icons/Need/food".
    for (const char* need : CharacterStateScreen::needKeys) {
        infos.push_back({need, std::string("Icons/Need/") + need});
    }
    bubble->stateInfos(std::move(infos));
}

} // namespace

engine::GameObject* CharacterTemplate::Build(engine::Transform* parent)
{
    engine::GameObject* root = engine::GameObject::Create("Character", parent);
    // The flag is remembered so that the end of Build restores it instead of forcing the pet
    // active.
    const bool active = root->activeSelf();
    root->SetActive(false);

    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    agent->stoppingDistance(0.05f);
    agent->acceleration(12.0f);
    agent->angularSpeed(540.0f);
    auto* collider = root->AddComponent<engine::BoxCollider>();
    collider->size({0.6f, 1.0f, 0.5f});
    // Half the height of 1.0, so the box reaches from the root's origin at y = 0 up to y = 1.
    collider->center({0.0f, 0.5f, 0.0f});
    collider->isTrigger(true);
    root->AddComponent<CharacterDeath>();

    // Built before the components below are wired: PetModelTemplate puts CharacterBody and
    // CharacterAnimator on the object it returns, and they are fetched from there.
    engine::GameObject* model = PetModelTemplate::Build(root->transform());
    auto* character = root->AddComponent<Character>();
    character->body(model->GetComponent<CharacterBody>());
    character->animator(model->GetComponent<CharacterAnimator>());

    auto* effects = root->AddComponent<CharacterEffects>();
    effects->animator(model->GetComponent<CharacterAnimator>());
    // The four arguments share one type, so only their order (dirty, sad, dead, sleep) ties an
    // object to its state. C++ does not fix which argument is evaluated first, so the order of
    // these children under the root must not be relied on.
    effects->particles(
        Particles(root->transform(),
                  {"DirtyParticle", {0.55f, 0.4f, 0.25f, 0.9f}, 0.3f, 6.0f, 0.25f, 0.3f, 0.06f}),
        Particles(root->transform(),
                  {"SadParticle", {0.4f, 0.65f, 0.95f, 0.9f}, 0.75f, 3.0f, 0.5f, 1.5f, 0.05f}),
        Particles(root->transform(),
                  {"DeadParticle", {0.85f, 0.85f, 0.95f, 0.7f}, 0.35f, 4.0f, 0.35f, -0.2f, 0.12f}),
        Particles(root->transform(),
                  {"SleepParticle", {0.95f, 0.95f, 1.0f, 0.85f}, 0.45f, 1.5f, 0.3f, -0.1f, 0.09f}));
    NeedBubble(root->transform());
    // Comes last, so the components first become active with their references, particles and
    // bubble already set.
    root->SetActive(active);
    return root;
}

void CharacterTemplate::Register()
{
    engine::Template::Register(templateName, [](engine::Transform* parent) { return Build(parent); });
}
