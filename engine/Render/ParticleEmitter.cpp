// SPDX-License-Identifier: MIT
#include "engine/Render/ParticleEmitter.h"

#include "engine/App/Time.h"
#include "engine/Core/Random.h"
#include "engine/Render/RenderRegistry.h"
#include "engine/Scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Runs a CPU particle system: Update feeds the frame's delta to Simulate, which ages and moves the
// live particles, drops the expired ones and then asks Emit for the new ones that the rate has
// earned. OnEnable and OnDisable keep the emitter listed in RenderRegistry exactly while it is
// enabled. Awake overwrites the playing flag with the playOnAwake setting, so a Play made before
// Awake does not last.
void ParticleEmitter::Awake()
{
    playing = autoPlay;
}

void ParticleEmitter::OnEnable()
{
    RenderRegistry<ParticleEmitter>::Add(this);
}

void ParticleEmitter::OnDisable()
{
    RenderRegistry<ParticleEmitter>::Remove(this);
}

void ParticleEmitter::Update()
{
    Simulate(Time::deltaTime());
}

void ParticleEmitter::Emit(int count)
{
    const Vector3 origin = transform()->position();
    const Quaternion rotation = transform()->rotation();
    const float cone = glm::radians(std::clamp(coneAngle, 0.0f, 180.0f));
    for (int i = 0; i < count && static_cast<int>(live.size()) < limit; ++i) {
        // A direction in the cone around +y: uniform in the cone's cap of the unit sphere.
        const float cosine = 1.0f - Random::Value() * (1.0f - std::cos(cone));
        // Rounding can push the squared cosine slightly above 1; the max keeps sqrt from returning
        // NaN.
        const float sine = std::sqrt(std::max(0.0f, 1.0f - cosine * cosine));
        const float around = Random::Range(0.0f, 2.0f * glm::pi<float>());
        const Vector3 local{sine * std::cos(around), cosine, sine * std::sin(around)};
        // The 0.001 floor on lifetime keeps the division in ColorOf away from zero.
        live.push_back({origin, rotation * local * launchSpeed, 0.0f, std::max(0.001f, life)});
    }
}

void ParticleEmitter::Simulate(float seconds)
{
    if (seconds <= 0.0f) {
        return;
    }
    for (Particle& particle : live) {
        particle.age += seconds;
        particle.velocity.y -= fall * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(live, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (playing && perSecond > 0.0f) {
        // At 10 per second and 0.016 s frames, owed grows by 0.16 and the seventh frame reaches
        // 1.12: one particle is emitted and 0.12 is carried over.
        owed += perSecond * seconds;
        const int due = static_cast<int>(owed);
        owed -= static_cast<float>(due);
        // Emitting after the ageing loop lets newborns start at age 0 at the origin. Particles
        // refused by the limit are already subtracted from owed, so no backlog builds up.
        Emit(due);
    }
}

Color ParticleEmitter::ColorOf(const Particle& particle) const
{
    Color faded = colour;
    faded.a *= std::clamp(1.0f - particle.age / particle.lifetime, 0.0f, 1.0f);
    return faded;
}

} // namespace engine
