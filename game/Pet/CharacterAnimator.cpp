// SPDX-License-Identifier: MIT
#include "game/Pet/CharacterAnimator.h"

#include "engine/Animation/Animator.h"
#include "engine/App/Time.h"
#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "framework/Management/Audio/AudioManager.h"

// Passes the pet's state on to the model's engine animator and plays the matching sounds. The bool
// setters keep the value for their getters and send it through Write, while one-shot actions go
// through Trigger and Play. The sleeping loop has a source of its own; the other clips go to
// AudioManager. While the component is enabled, its subscription to the model's clip events drives
// StepAudio.
engine::Animator* CharacterAnimator::animator() const
{
    if (!animatorCache) {
        animatorCache = gameObject()->GetComponent<engine::Animator>();
    }
    return animatorCache.get();
}

void CharacterAnimator::OnEnable()
{
    source.loop(true);
    if (auto* manager = Orvalis::AudioManager::instance(); manager->audioMixer()) {
        source.output(manager->audioMixer(), "Sfx");
    }
    if (engine::Animator* model = animator()) {
        // The subscription is kept in a member so that OnDisable can end it; the handler captures
        // this.
        clipEvents = model->onAnimationEvent.Add([this](const std::string& name) {
            if (name == "StepAudio") {
                StepAudio();
            }
        });
    }
}

void CharacterAnimator::OnDisable()
{
    clipEvents.Reset();
    source.Stop();
}

void CharacterAnimator::Update()
{
    // Counts down to the next chatter: 2 seconds at first, then a random gap of 2 to 8.
    currentRandomTime -= engine::Time::deltaTime();
    if (currentRandomTime > 0.0f) {
        return;
    }
    if (!chatter.empty()) {
        // Relies on the integer range leaving out its upper bound: three clips need an index from
        // 0 to 2.
        Play(chatter[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(chatter.size())))]);
    }
    // The gap runs from the start of the clip, not from its end.
    currentRandomTime = engine::Random::Range(minChatterGap, maxChatterGap);
}

void CharacterAnimator::Write(const char* parameter, bool value)
{
    if (engine::Animator* model = animator()) {
        model->SetBool(parameter, value);
    }
}

void CharacterAnimator::Trigger(const char* parameter)
{
    if (engine::Animator* model = animator()) {
        model->SetTrigger(parameter);
    }
}

void CharacterAnimator::Play(const Clip& clip)
{
    if (clip) {
        Orvalis::AudioManager::instance()->PlaySfx(clip);
    }
}

void CharacterAnimator::isWalking(bool value)
{
    // Kept even when the model has no animator, so the getter tells what was last asked for, not
    // what is playing.
    walking = value;
    Write("IsWalking", value);
}

void CharacterAnimator::isRunning(bool value)
{
    running = value;
    Write("IsRunning", value);
}

void CharacterAnimator::isSleeping(bool value)
{
    sleeping = value;
    Write("IsSleeping", value);
    // Stopped before the clip is swapped, so a second call with true starts the sound over.
    source.Stop();
    source.clip(value ? sleepingAudio : nullptr);
    if (value && sleepingAudio) {
        source.Play();
    }
}

void CharacterAnimator::isSitting(bool value)
{
    sitting = value;
    Write("IsSitting", value);
}

void CharacterAnimator::isFalling(bool value)
{
    falling = value;
    Write("IsFalling", value);
}

void CharacterAnimator::isDead(bool value)
{
    dead = value;
    // Each call with true fires the trigger and the sound again, so callers should pass changes
    // only, as CharacterDeath does.
    if (value) {
        Trigger("Die");
        Write("IsDead", true);
        Play(deadAudio);
    } else {
        Write("IsDead", false);
    }
}

void CharacterAnimator::isSad(bool value)
{
    sad = value;
    Write("IsSad", value);
}

void CharacterAnimator::Jump(bool sound)
{
    Trigger("Jump");
    if (sound) {
        Play(jumpAudio);
    }
}

void CharacterAnimator::Eat(bool sound)
{
    Trigger("Eat");
    if (sound) {
        Play(eatAudio);
    }
}

void CharacterAnimator::Hop(bool sound)
{
    Trigger("Hop");
    if (sound) {
        Play(hopAudio);
    }
}

void CharacterAnimator::Interact()
{
    Trigger("Interact");
}

void CharacterAnimator::StepAudio()
{
    if (steps.empty()) {
        return;
    }
    // The list may have been replaced by a shorter one since the last step: index 3 with two clips
    // becomes 1.
    currentStepIndex %= static_cast<int>(steps.size());
    Play(steps[static_cast<std::size_t>(currentStepIndex)]);
    currentStepIndex = (currentStepIndex + 1) % static_cast<int>(steps.size());
}

bool CharacterAnimator::IsInState(std::string_view state) const
{
    engine::Animator* model = animator();
    return model != nullptr && model->IsInState(state);
}

void CharacterAnimator::sounds(Clip sleepingClip, Clip deadClip, Clip eatClip, Clip jumpClip, Clip hopClip)
{
    // The five parameters share one type, so swapped arguments would compile without complaint.
    sleepingAudio = std::move(sleepingClip);
    deadAudio = std::move(deadClip);
    eatAudio = std::move(eatClip);
    jumpAudio = std::move(jumpClip);
    hopAudio = std::move(hopClip);
}
