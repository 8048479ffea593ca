// SPDX-License-Identifier: MIT
#include "game/Minigames/Baker/TEPInterface.h"

#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Image.h"
#include "engine/UI/UITweens.h"
#include "game/Minigames/Baker/TEPlayerCharacter.h"

// Turns the pet's two gauge events into tweens. OnEnable subscribes and OnDisable drops both
// subscriptions, so the handlers run only while this display is enabled. Each handler pulses its
// holder and moves its image to the new share over fillTime.
void TEPInterface::OnEnable()
{
    if (character) {
        skillEvents = character->onChangeTimeSkillCooldown.Add([this](float value) { ChangeSkill(value); });
        coinEvents = character->onChangeScoreFillAmount.Add([this](float value) { ChangeCoins(value); });
    }
}

void TEPInterface::OnDisable()
{
    skillEvents.Reset();
    coinEvents.Reset();
}

void TEPInterface::ChangeSkill(float value)
{
    // Only a falling value pulses: 1.0 to nearly 0 after a skill step does, 0.33 to 0.67 while
    // cooling does not.
    if (value < lastSkill && skillHolder) {
        engine::Tweens::Kill(skillHolder.get());
        // A killed pulse may stop partway, at 0.95 say, so full size is restored before the next
        // one.
        skillHolder->localScale(engine::Vector3(1.0f));
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::Scale(skillHolder, 0.9f, 0.2f))
            .Append(engine::Tweens::Scale(skillHolder, 1.0f, 0.2f));
    }
    if (skillCooldownImage) {
        engine::Tweens::Kill(skillCooldownImage.get());
        engine::UITweens::Fill(skillCooldownImage.get(), value, fillTime);
    }
    // Stored last, because the test above needs the previous value.
    lastSkill = value;
}

void TEPInterface::ChangeCoins(float value)
{
    if (coinHolder) {
        // A pulse still running ends at full size before the next one starts.
        engine::Tweens::Complete(coinHolder.get(), false);
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::Scale(coinHolder, 1.15f, 0.1f))
            .Append(engine::Tweens::Scale(coinHolder, 1.0f, 0.1f));
    }
    if (coinCooldownImage) {
        // From where the gauge stands now, so the fill is seen to move.
        engine::Tweens::Kill(coinCooldownImage.get());
        engine::UITweens::Fill(coinCooldownImage.get(), value, fillTime);
    }
}
