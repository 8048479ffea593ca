// SPDX-License-Identifier: MIT
#include "game/Minigames/Baker/TESquare.h"

#include "base/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"
#include "framework/Management/Audio/AudioManager.h"
#include "game/Minigames/Baker/TEPlayerCharacter.h"
#include "game/Minigames/Baker/TETrap.h"

#include <algorithm>

// Stacks cakes on one pedestal and tracks its height twice. Start places the landed top at the
// scene's height and registers the pedestal with the pet. SpawnCube drops a cake with its marker
// and raises height at once; Land raises the top when the fall ends. Update trims the stack and
// keeps the markers on the top.
void TESquare::Start()
{
    const engine::Vector3 at = transform()->position();
    top = {at.x, height, at.z};
    if (player) {
        player->SetSquares(firstInt, secondInt, this);
    }
}

engine::Color TESquare::topColor() const
{
    // A template without a colour of its own gives white instead of reading past the list.
    if (topColour < 0 || topColour >= static_cast<int>(_colors.size())) {
        return engine::Color::White();
    }
    return _colors[static_cast<std::size_t>(topColour)];
}

void TESquare::SpawnCube()
{
    if (cubePrefabs.empty()) {
        engine::Log::Error("TESquare: pedestal {} {} has no cake templates", firstInt, secondInt);
        return;
    }
    // Advanced before use, so with three templates the order is 1, 2, 0, and a single template
    // stays at 0.
    lastTemplate = (lastTemplate + 1) % static_cast<int>(cubePrefabs.size());
    engine::Transform* parent = parentTransform ? parentTransform.get() : transform();
    engine::GameObject* cake =
        engine::Object::Instantiate(cubePrefabs[static_cast<std::size_t>(lastTemplate)], parent);
    cake->transform()->position({top.x, top.y + dropHeight, top.z});
    cubeList.push_back(cake->handle());
    engine::GameObject* marker = engine::Object::Instantiate(circlePrefab, parent);
    marker->transform()->position(top);
    circlesList.push_back(marker->handle());

    const engine::Easing easing(animationCurve);
    // The marker shares the cake's duration and easing, so it reaches full size just as the cake
    // lands.
    engine::Tweens::Scale(marker->transform(), 1.0f, timeMove).SetEase(easing);
    // Aims at the logical height, not the landed top: with both at 0, a first cake falls to 1 and
    // a second, dropped before the first lands, to 2.
    engine::Tweens::MoveY(cake->transform(), height + 1.0f, timeMove)
        .SetEase(easing)
        .OnComplete([square = engine::Handle<TESquare>(this), cakeHandle = cake->handle(),
                     markerHandle = marker->handle(), cakeTemplate = lastTemplate] {
            if (square) {
                square->Land(cakeHandle, markerHandle, cakeTemplate);
            }
        });
    // Raised only after the tween has taken its target, and before the landing, so the next cake
    // is aimed one unit higher.
    height += 1.0f;
}

void TESquare::Land(engine::Handle<engine::GameObject> cake, engine::Handle<engine::GameObject> marker,
                    int cakeTemplate)
{
    // The cake may already have been destroyed by the trimming in Update; the top still rises
    // below, to stay in step with height.
    if (cake) {
        if (auto* trap = cake->GetComponent<TETrap>()) {
            trap->StartParticle();
            trap->Disarm();
        }
    }
    Orvalis::AudioManager::instance()->PlaySfx(cakeFall);
    std::erase(circlesList, marker);
    if (marker) {
        engine::Object::Destroy(marker.get());
    }
    top.y += 1.0f;
    // The landed cake's own template: another cake may already be falling behind it.
    topColour = cakeTemplate;
}

void TESquare::Update()
{
    // New cakes join at the back, so the front is the oldest: a tenth cake removes the first while
    // it is still falling.
    while (cubeList.size() > static_cast<std::size_t>(maxCakes)) {
        if (engine::GameObject* oldest = cubeList.front().get()) {
            engine::Object::Destroy(oldest);
        }
        cubeList.erase(cubeList.begin());
    }
    for (const engine::Handle<engine::GameObject>& marker : circlesList) {
        if (marker) {
            // A marker set while an earlier cake was falling must move up once that cake lands, or
            // it would stay buried under it.
            marker->transform()->position(top);
        }
    }
}
