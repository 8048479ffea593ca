// SPDX-License-Identifier: MIT
#include "engine/Audio/AudioSource.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioDevice.h"
#include "engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Draws an owner id at construction and passes it with the channel number to AudioDevice, so a
// source whose channel was reused cannot affect the new sound. Play stops the old clip before
// starting the next.
AudioSource::AudioSource() : owner(AudioDevice::NewOwner())
{
}

AudioSource::~AudioSource()
{
    Stop();
}

void AudioSource::volume(float value)
{
    level = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    AudioDevice::SetVolume(playingChannel, owner, level);
}

// Heard from the next Play or one-shot; a voice already playing keeps the mixer and group it
// started with.
void AudioSource::output(std::shared_ptr<AudioMixer> target, std::string targetGroup)
{
    mixer = std::move(target);
    group = std::move(targetGroup);
}

void AudioSource::Play()
{
    Stop();
    playingChannel = AudioDevice::Start(current, looping, level, mixer, group, owner);
}

void AudioSource::Stop()
{
    AudioDevice::Stop(playingChannel, owner);
    playingChannel = -1;
}

bool AudioSource::isPlaying() const
{
    return AudioDevice::IsPlaying(playingChannel, owner);
}

int AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& effect, float volumeScale) const
{
    const float scale = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
    // Level 0.5 with scale 3 passes 1.5, which the device clamps to 1 before applying the group's
    // gain.
    return AudioDevice::Start(effect, false, level * scale, mixer, group, AudioDevice::Unowned);
}

} // namespace engine
