// SPDX-License-Identifier: MIT
#include "framework/Management/Audio/AudioChannel.h"

#include "base/Log.h"
#include "engine/Audio/AudioMixer.h"

#include <cmath>

namespace Orvalis {

// Keeps a player volume as an integer and writes its decibel equivalent to a named mixer
// parameter; constructing a channel leaves the mixer untouched.
AudioChannel::AudioChannel(std::string parameterId, std::shared_ptr<engine::AudioMixer> audioMixer)
    : parameter(std::move(parameterId)), mixer(std::move(audioMixer))
{
}

float AudioChannel::ToDecibels(int volume)
{
    // The logarithm has no finite value at 0, so silence gets a fixed floor; volume 1 still gives
    // -40 dB.
    if (volume < 1) {
        return silentDecibels;
    }
    return 20.0f * std::log10(static_cast<float>(volume) / 100.0f);
}

void AudioChannel::volume(int value)
{
    level = value;
    if (mixer && !mixer->SetFloat(parameter, ToDecibels(value))) {
        engine::Log::Warning("AudioChannel: the mixer has no parameter \"{}\"", parameter);
    }
}

} // namespace Orvalis
