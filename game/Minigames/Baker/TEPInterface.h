// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace engine {
class Image;
class Transform;
} // namespace engine

class TEPlayerCharacter;

// The Baker display over the board: the skill gauge (how far the skill has cooled; it pulses when a
// skill step empties it) and the coin gauge (the pickups taken towards the next coin).
class TEPInterface : public engine::Component {
public:
    static constexpr float fillTime = 0.2f;

    // Scene data.
    engine::Handle<TEPlayerCharacter> character;
    engine::Handle<engine::Transform> skillHolder;
    engine::Handle<engine::Image> skillCooldownImage;
    engine::Handle<engine::Transform> coinHolder;
    engine::Handle<engine::Image> coinCooldownImage;

    float lastSkillCooldown() const { return lastSkill; }

    void ChangeSkill(float value);
    void ChangeCoins(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float lastSkill = 1.0f;
    engine::Subscription skillEvents;
    engine::Subscription coinEvents;
};
