// SPDX-License-Identifier: MIT
#include "game/Minigames/Skyscraper/BBFallEffect.h"

#include "engine/Render/ParticleEmitter.h"
#include "engine/Routine/Routines.h"
#include "engine/Routine/Waits.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"

namespace {

constexpr int burst = 24;

} // namespace

void BBFallEffect::Play()
{
    // The emitters are built with a rate of zero and no play on awake, so this burst is all they
    // show.
    for (engine::ParticleEmitter* emitter :
         gameObject()->GetComponentsInChildren<engine::ParticleEmitter>()) {
        emitter->Emit(burst);
    }
    engine::Routines::Start(*this, RemoveLater());
}

engine::Routine BBFallEffect::RemoveLater()
{
    co_await engine::Seconds{lifetime};
    // The particles live 1.2 seconds, so they have faded before their object goes at 1.5.
    engine::Object::Destroy(gameObject());
}
