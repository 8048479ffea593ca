// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Math.h"
#include "engine/Core/Subscription.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

#include <array>
#include <memory>

namespace engine {
class AudioClip;
class ParticleEmitter;
} // namespace engine

class CharacterAnimator;
class TESpawn;
class TESquare;

// The baker: the pet on the 3 × 3 board of pedestals, hopping one place per swipe. A step up of
// `skillStep` or more needs the skill, which then cools down for `skillCooldown` seconds. Counts the
// pickups towards the next coin, and dies when a falling cake meets it, which ends the round.
class TEPlayerCharacter : public engine::Component {
public:
    static constexpr int boardSize = 3;
    static constexpr float skillStep = 1.1f;
    static constexpr int firstScoreToCoin = 12;
    static constexpr int leastScoreToCoin = 6;
    // Seconds from the death to the result screen.
    static constexpr float endDelay = 2.0f;

    struct Place {
        int x = 0;
        int y = 0;
        friend bool operator==(const Place&, const Place&) = default;
    };

    // Scene data.
    engine::Handle<CharacterAnimator> animator;
    engine::Handle<engine::ParticleEmitter> particle;
    engine::Handle<TESpawn> spawn;
    std::shared_ptr<engine::AudioClip> dieClip;
    float skillCooldown = 3.0f;
    float moveCooldown = 0.3f;

    // Raised with how far the skill has cooled (1 = ready), once a second and right after a skill step.
    engine::Event<float> onChangeTimeSkillCooldown;
    // Raised with the share of pickups taken towards the next coin.
    engine::Event<float> onChangeScoreFillAmount;

    bool alive() const { return living; }
    int currentSquareX() const { return squareX; }
    int currentSquareY() const { return squareY; }
    int scoreToCoin() const { return pickupsPerCoin; }
    int currentScoreToCoin() const { return pickupsTaken; }
    float currentMoveCooldown() const { return moveTimer; }
    float currentSkillCooldown() const { return skillTimer; }
    TESquare* square(int first, int second) const;

    // Registers the pedestal at board place [first, second]; places off the board are refused.
    void SetSquares(int first, int second, TESquare* square);
    // A swipe's unit vector.
    void Move(engine::Vector2 swipe);
    // The board step of a swipe: its angle rounded to a quarter turn, a quarter turn off the screen's
    // axes, because the camera looks at the board from a corner.
    static Place RoundDirection(engine::Vector2 swipe);
    static bool IsValidMove(int x, int y) { return x >= 0 && y >= 0 && x < boardSize && y < boardSize; }
    // Hops onto the pedestal at [x, y]; the pet's place is that pedestal from now on.
    void MoveTo(int x, int y);
    // One pickup taken: counts towards the next coin and lays the next pickup.
    void AddScore();
    // Once: the pet falls dead where it is and the host ends the round.
    void Die();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Land(engine::Handle<TESquare> target);

    std::array<std::array<engine::Handle<TESquare>, boardSize>, boardSize> squares{};
    bool living = true;
    int squareX = 1;
    int squareY = 1;
    int pickupsPerCoin = firstScoreToCoin;
    int pickupsTaken = 0;
    float moveTimer = 0.0f;
    float skillTimer = 0.0f;
    float cooldownEventTime = 0.0f;
    engine::Subscription swipes;
};
