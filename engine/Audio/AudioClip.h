// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

enum class Waveform { Sine, Square, Triangle, Sawtooth, Noise };

// What AudioClip::Synthesize makes: one or more tones played together (a chord), or noise, with a
// linear fade in and out so the clip starts and ends without a click.
struct Synthesis {
    std::string name = "synthesized";
    Waveform waveform = Waveform::Sine;
    std::vector<float> frequencies{440.0f}; // hertz; several make a chord; unused for noise
    float duration = 0.25f;                 // seconds
    float amplitude = 0.5f;                 // peak, 0..1
    float attack = 0.005f;                  // seconds of fade in
    float release = 0.02f;                  // seconds of fade out
    std::uint32_t seed = 1;                 // noise only: the same seed gives the same clip
};

// Decoded sound data in the device's format, shared by the sources that play it. Loading and
// synthesis need an open AudioDevice, because SDL_mixer converts to the device format on load.
class AudioClip {
public:
    static constexpr int SynthesisRate = 44100;

    // WAV or OGG; a relative path is taken under the assets directory.
    static Result<std::shared_ptr<AudioClip>> Load(const std::filesystem::path& path);
    static Result<std::shared_ptr<AudioClip>> Synthesize(const Synthesis& synthesis);
    // The same sound as a 16-bit mono WAV file image, for code that wants to keep it.
    static Result<std::vector<std::uint8_t>> SynthesizeWav(const Synthesis& synthesis);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return clipName; }
    float length() const; // seconds
    Mix_Chunk* chunk() const { return data; }

private:
    AudioClip(std::string name, Mix_Chunk* chunk) : clipName(std::move(name)), data(chunk) {}
    static Result<std::shared_ptr<AudioClip>> FromMemory(std::string name,
                                                         const std::vector<std::uint8_t>& file);

    std::string clipName;
    Mix_Chunk* data = nullptr;
};

} // namespace engine
