// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace engine {
class GameObject;
}

class CharacterAnimator;

// Switches the pet's particle effects twice a second: dirt while hygiene is under half its maximum,
// tears while it idles sadly, the dead effect while it lies dead ("Stun"), and sleep while it sleeps.
class CharacterEffects : public engine::Component {
public:
    static constexpr float interval = 0.5f;

    // Scene data.
    void animator(CharacterAnimator* value) { model = value; }
    void particles(engine::GameObject* dirty, engine::GameObject* sad, engine::GameObject* dead,
                   engine::GameObject* sleep);

protected:
    void Update() override;

private:
    static void Show(const engine::Handle<engine::GameObject>& effect, bool shown);

    engine::Handle<CharacterAnimator> model;
    engine::Handle<engine::GameObject> dirtyParticle;
    engine::Handle<engine::GameObject> sadParticle;
    engine::Handle<engine::GameObject> deadParticle;
    engine::Handle<engine::GameObject> sleepParticle;
    float currentTime = 0.0f;
};
