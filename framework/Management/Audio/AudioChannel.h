// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

namespace engine {
class AudioMixer;
}

namespace Orvalis {

// One player volume (0..100) driving one decibel parameter of the game's mixer. Created by
// AudioManager::Initialize and never replaced; its volume is written by SettingsManager alone.
class AudioChannel {
public:
    static constexpr float silentDecibels = -80.0f;

    AudioChannel(std::string parameterId, std::shared_ptr<engine::AudioMixer> mixer);

    // Below 1 is silence; otherwise 20 × log10(volume / 100), so 100 is 0 dB and 10 is -20 dB.
    static float ToDecibels(int volume);

    const std::string& id() const { return parameter; }
    const std::shared_ptr<engine::AudioMixer>& audioMixer() const { return mixer; }

    int volume() const { return level; }
    // Stores the value unclamped (the caller keeps it in 0..100) and sets the mixer parameter, when
    // there is a mixer.
    void volume(int value);

private:
    std::string parameter;
    std::shared_ptr<engine::AudioMixer> mixer;
    int level = 0;
};

} // namespace Orvalis
