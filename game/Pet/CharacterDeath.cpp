// SPDX-License-Identifier: MIT
#include "game/Pet/CharacterDeath.h"

#include "engine/Scene/GameObject.h"
#include "game/Management/GameManager.h"
#include "game/Pet/CharacterAnimator.h"

// While enabled, checks the pet's health at each OnUpdatedStates event and brings the animator and
// the death screen into line with it. The screen's own state is asked every time, so one that
// disagrees is corrected even when the death state has not changed.
void CharacterDeath::OnEnable()
{
    needChanges = GameManager::OnUpdatedStates.Add([this] { CheckDeathState(); });
}

void CharacterDeath::OnDisable()
{
    needChanges.Reset();
}

void CharacterDeath::CheckDeathState()
{
    GameManager* game = GameManager::instance();
    if (!isSetup || !game->hasGameData()) {
        return;
    }
    const bool dead = game->health() <= 0;
    // The pet lies down while it is dead, and gets up when it is brought back.
    if (dead != isDeadState) {
        // Told of changes only, as isDead(true) replays the death each time.
        if (auto* animator = gameObject()->GetComponentInChildren<CharacterAnimator>()) {
            animator->isDead(dead);
        }
    }
    isDeadState = dead;
    if (dead && !deathScreenOpen()) {
        OpenDeathScreen();
    } else if (!dead && deathScreenOpen()) {
        CloseDeathScreen();
    }
}

void CharacterDeath::OpenDeathScreen() const
{
    if (screen.open) {
        screen.open();
    }
}

void CharacterDeath::CloseDeathScreen() const
{
    if (screen.close) {
        screen.close();
    }
}
