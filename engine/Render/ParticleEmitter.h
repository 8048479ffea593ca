// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

#include <memory>
#include <vector>

namespace engine {

class Texture;

// Simple particles: camera-facing squares born at the object's position and flying out along its up
// axis within a cone, fading out over their lifetime. Emits `rate` per second while playing, and
// bursts on Emit. Particles live in world space, so moving the emitter leaves them behind.
class ParticleEmitter : public Component {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    float rate() const { return perSecond; }
    void rate(float value) { perSecond = value; }
    float lifetime() const { return life; }
    void lifetime(float seconds) { life = seconds; }
    float speed() const { return launchSpeed; }
    void speed(float value) { launchSpeed = value; }
    // Half-angle of the cone of directions, degrees; 0 flies straight up the object's up axis.
    float spread() const { return coneAngle; }
    void spread(float degrees) { coneAngle = degrees; }
    Color startColor() const { return colour; }
    void startColor(Color value) { colour = value; }
    float startSize() const { return size; }
    void startSize(float value) { size = value; }
    // World units per second squared, along -y.
    float gravity() const { return fall; }
    void gravity(float value) { fall = value; }
    int maxParticles() const { return limit; }
    void maxParticles(int value) { limit = value; }
    // The particle's picture; a soft disc when none is set.
    const std::shared_ptr<Texture>& texture() const { return image; }
    void texture(std::shared_ptr<Texture> value) { image = std::move(value); }
    bool playOnAwake() const { return autoPlay; }
    void playOnAwake(bool value) { autoPlay = value; }

    void Play() { playing = true; }
    // Stops emitting; the particles in flight live out their lifetime.
    void Stop() { playing = false; }
    bool isPlaying() const { return playing; }
    // Bursts count particles at once (never past maxParticles).
    void Emit(int count);
    // Removes every particle in flight.
    void Clear() { live.clear(); }

    const std::vector<Particle>& particles() const { return live; }
    // The colour of a particle now: the start colour fading to transparent over its life.
    Color ColorOf(const Particle& particle) const;

    // Advances the particles by seconds (Update calls it with the frame's delta).
    void Simulate(float seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float perSecond = 10.0f;
    float life = 1.0f;
    float launchSpeed = 2.0f;
    float coneAngle = 25.0f;
    Color colour = Color::White();
    float size = 0.2f;
    float fall = 0.0f;
    int limit = 500;
    std::shared_ptr<Texture> image;
    bool autoPlay = false;
    bool playing = false;
    float owed = 0.0f; // fraction of a particle carried to the next frame
    std::vector<Particle> live;
};

} // namespace engine
