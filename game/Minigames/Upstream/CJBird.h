// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "framework/Management/Audio/AudioManager.h"

namespace engine {
class Transform;
}

class CJMapGenerator;

// A bird crossing the waterfall from side to side, faster the higher the score: it pays a coin when
// the pet hits it during a spring boost and ends the round when it catches the pet otherwise. A child
// of the map generator.
class CJBird : public engine::Component {
public:
    // Past this the bird comes back in from the other side.
    static constexpr float edge = 15.0f;
    static constexpr float destroyBelow = 20.0f;

    float movementDirection = 2.0f;
    float movementSpeed = 1.0f;

    // Scene data, given by the bird's template.
    engine::Handle<engine::Transform> birdBody;
    Orvalis::AudioManager::Clip birdSound;

    // The speed for a round's score: 1 up to 150, 3 up to 250, 5 up to 500, 7 up to 1000, then 9.
    static float SpeedFor(int score);

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    CJMapGenerator* generator() const;
};
