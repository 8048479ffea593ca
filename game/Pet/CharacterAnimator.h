// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
} // namespace engine

// The only writer of a pet model's animation parameters, and the player of the pet's own sounds: idle
// chatter now and then, footsteps from the clips' "StepAudio" events, the sleeping loop, and one-shots
// for dying, eating, jumping and hopping. Every pet model carries one: the house pet and the minigame
// avatars.
class CharacterAnimator : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    static constexpr float firstChatter = 2.0f;
    static constexpr float minChatterGap = 2.0f;
    static constexpr float maxChatterGap = 8.0f;

    bool isWalking() const { return walking; }
    void isWalking(bool value);
    bool isRunning() const { return running; }
    void isRunning(bool value);
    bool isSleeping() const { return sleeping; }
    // Also starts the sleeping sound on the model's own source, or silences it.
    void isSleeping(bool value);
    bool isSitting() const { return sitting; }
    void isSitting(bool value);
    bool isFalling() const { return falling; }
    void isFalling(bool value);
    bool isDead() const { return dead; }
    // True fires "Die" and plays the death sound; false only clears "IsDead".
    void isDead(bool value);
    bool isSad() const { return sad; }
    void isSad(bool value);

    void Jump(bool sound);
    void Eat(bool sound);
    void Hop(bool sound);
    void Interact();
    // Plays the next footstep clip in turn. The model's walk, run, jump and hop clips call it.
    void StepAudio();

    // The state the model's animator plays now ("Idle_Sad", "Stun", "Sleeping", ...).
    bool IsInState(std::string_view state) const;

    // Scene data.
    // The model's own looping source, for the sleeping sound; on the game's effects channel.
    engine::AudioSource& audioSource() { return source; }
    void snoffleAudios(std::vector<Clip> value) { chatter = std::move(value); }
    void stepAudios(std::vector<Clip> value) { steps = std::move(value); }
    void sounds(Clip sleepingClip, Clip deadClip, Clip eatClip, Clip jumpClip, Clip hopClip);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Animator* animator() const;
    void Write(const char* parameter, bool value);
    void Trigger(const char* parameter);
    static void Play(const Clip& clip);

    mutable engine::Handle<engine::Animator> animatorCache;
    engine::AudioSource source;
    engine::Subscription clipEvents;
    bool walking = false;
    bool running = false;
    bool sleeping = false;
    bool sitting = false;
    bool falling = false;
    bool dead = false;
    bool sad = false;
    std::vector<Clip> chatter;
    std::vector<Clip> steps;
    Clip sleepingAudio;
    Clip deadAudio;
    Clip eatAudio;
    Clip jumpAudio;
    Clip hopAudio;
    int currentStepIndex = 0;
    float currentRandomTime = firstChatter;
};
