// SPDX-License-Identifier: MIT
#include "game/Pet/CharacterEffects.h"

#include "engine/App/Time.h"
#include "engine/Scene/GameObject.h"
#include "game/Management/GameManager.h"
#include "game/Pet/CharacterAnimator.h"

// Every half second this turns the game's hygiene and the animator's current state into the on/off
// state of four particle objects. The objects and the animator are handed over while the pet is
// being built; Update then reads them through handles, and Show applies each result.
void CharacterEffects::particles(engine::GameObject* dirty, engine::GameObject* sad, engine::GameObject* dead,
                                 engine::GameObject* sleep)
{
    dirtyParticle = dirty;
    sadParticle = sad;
    deadParticle = dead;
    sleepParticle = sleep;
}

void CharacterEffects::Show(const engine::Handle<engine::GameObject>& effect, bool shown)
{
    // SetActive is called only on a real change, so a running effect is not switched again at
    // every check. An empty handle is skipped.
    if (engine::GameObject* object = effect.get(); object != nullptr && object->activeSelf() != shown) {
        object->SetActive(shown);
    }
}

void CharacterEffects::Update()
{
    GameManager* game = GameManager::instance();
    if (!game->hasGameData()) {
        return;
    }
    // The timer starts at zero, so the first frame with game data checks at once.
    currentTime -= engine::Time::deltaTime();
    if (currentTime > 0.0f) {
        return;
    }
    // Halving as a float keeps odd maxima exact: with a maximum of 5 the limit is 2.5, so 2 shows
    // the dirt and 3 does not.
    Show(dirtyParticle, static_cast<float>(game->hygiene()) < static_cast<float>(game->maxHygiene()) / 2.0f);
    CharacterAnimator* animator = model.get();
    Show(sadParticle, animator != nullptr && animator->IsInState("Idle_Sad"));
    Show(deadParticle, animator != nullptr && animator->IsInState("Stun"));
    Show(sleepParticle, animator != nullptr && animator->IsInState("Sleeping"));
    currentTime = interval;
}
