// SPDX-License-Identifier: MIT
#include "engine/Audio/AudioDevice.h"

#include "base/Log.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Keeps one voice per SDL_mixer channel in a process-wide table and lets a caller touch a channel
// only while the owner id it holds matches that voice. Open has to succeed before Start can play;
// Start takes an idle channel, fills its voice, sets the gain and then plays. Stop and SetVolume
// both go through IsPlaying, so a stale channel number is ignored. A sound that ends by itself
// leaves its voice in the table until the next Start on that channel or Close.
struct Voice {
    std::shared_ptr<const AudioClip> clip; // keeps the chunk alive until the channel is reused
    std::shared_ptr<const AudioMixer> mixer;
    std::string group;
    float volume = 1.0f;
    std::uint64_t owner = AudioDevice::Unowned;
};

struct DeviceState {
    bool open = false;
    bool initialisedSdl = false;
    std::string driver;
    // Counts from 1, so an id handed out differs from Unowned (0). Close leaves the counter alone,
    // so ids stay unique across a reopen.
    std::uint64_t nextOwner = 1;
    std::array<Voice, AudioDevice::ChannelCount> voices;
};

DeviceState& State()
{
    static DeviceState state;
    return state;
}

bool ValidChannel(int channel)
{
    return channel >= 0 && channel < AudioDevice::ChannelCount;
}

// Volume 0.5 in a group with gain 0.5 gives 0.25, and 0.25 × 128 sets the channel to 32. The
// channel must be valid already, as it indexes the table unchecked.
void ApplyVolume(int channel)
{
    const Voice& voice = State().voices[static_cast<std::size_t>(channel)];
    float gain = std::clamp(voice.volume, 0.0f, 1.0f);
    if (voice.mixer) {
        gain *= voice.mixer->GroupGain(voice.group);
    }
    Mix_Volume(channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

Status OpenWith(const char* driverName)
{
    // A null name leaves the choice of driver to SDL.
    if (SDL_AudioInit(driverName) != 0) {
        return Status::Fail(SDL_GetError());
    }
    if (Mix_OpenAudio(AudioDevice::Frequency, AUDIO_S16SYS, 2, 1024) != 0) {
        // Copied before SDL_AudioQuit, because the message lives in SDL's own buffer and later SDL
        // calls may overwrite it.
        std::string error = Mix_GetError();
        SDL_AudioQuit();
        return Status::Fail(error);
    }
    return Status::Ok();
}

} // namespace

Status AudioDevice::Open(Driver driver)
{
    DeviceState& state = State();
    if (state.open) {
        return Status::Ok();
    }
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Error("AudioDevice: SDL audio failed to start: {}", SDL_GetError());
            return Status::Fail(SDL_GetError());
        }
        state.initialisedSdl = true;
        SDL_AudioQuit(); // the subsystem stays counted; the driver is chosen below
    } else {
        // Audio was started elsewhere: the current driver is shut so that OpenWith can choose one,
        // and initialisedSdl stays false so that Close leaves that other user's subsystem count
        // alone.
        SDL_AudioQuit();
    }
    Status opened = driver == Driver::Null ? OpenWith("dummy") : OpenWith(nullptr);
    // Only a System request falls back; a failed Null request is returned as an error.
    if (!opened && driver == Driver::System) {
        Log::Warning("AudioDevice: no audio output ({}), playing silently", opened.error());
        opened = OpenWith("dummy");
    }
    if (!opened) {
        Log::Error("AudioDevice: could not open the audio device: {}", opened.error());
        if (state.initialisedSdl) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            state.initialisedSdl = false;
        }
        return opened;
    }
    // SDL_mixer starts with 8 channels; this gives each of the 32 voices a channel of its own.
    Mix_AllocateChannels(ChannelCount);
    state.open = true;
    const char* current = SDL_GetCurrentAudioDriver();
    state.driver = current != nullptr ? current : "";
    Log::Info("AudioDevice: opened on the {} driver", state.driver);
    return Status::Ok();
}

void AudioDevice::Close()
{
    DeviceState& state = State();
    if (!state.open) {
        return;
    }
    // Halting comes first because the mixer reads a playing channel's chunk, and clearing the
    // voices may release the last reference to its clip.
    Mix_HaltChannel(-1);
    state.voices = {};
    Mix_CloseAudio();
    SDL_AudioQuit();
    if (state.initialisedSdl) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state.initialisedSdl = false;
    }
    state.open = false;
    state.driver.clear();
}

bool AudioDevice::isOpen()
{
    return State().open;
}

std::string AudioDevice::driverName()
{
    return State().driver;
}

std::uint64_t AudioDevice::NewOwner()
{
    return State().nextOwner++;
}

int AudioDevice::Start(std::shared_ptr<const AudioClip> clip, bool loop, float volume,
                       std::shared_ptr<const AudioMixer> mixer, std::string group, std::uint64_t owner)
{
    DeviceState& state = State();
    if (!state.open || !clip || clip->chunk() == nullptr) {
        return -1;
    }
    int channel = -1;
    for (int candidate = 0; candidate < ChannelCount; ++candidate) {
        if (Mix_Playing(candidate) == 0) {
            channel = candidate;
            break;
        }
    }
    if (channel < 0) {
        Log::Warning("AudioDevice: no free channel for \"{}\"", clip->name());
        return -1;
    }
    // The gain is set before the channel starts, so the first samples already play at it. Only the
    // main thread starts channels; the mixer thread only ends them, so the free one stays free.
    Mix_Chunk* chunk = clip->chunk();
    // The clip is moved away here, so its chunk pointer had to be read beforehand; it stays valid
    // because the voice now holds the clip. The channel is idle, so dropping the previous voice's
    // clip cuts nothing off.
    state.voices[static_cast<std::size_t>(channel)] =
        Voice{std::move(clip), std::move(mixer), std::move(group), volume, owner};
    ApplyVolume(channel);
    // The argument counts extra repeats: -1 loops without end, 0 plays the clip once.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) {
        Log::Warning("AudioDevice: channel {} did not start: {}", channel, Mix_GetError());
        state.voices[static_cast<std::size_t>(channel)] = {};
        return -1;
    }
    return channel;
}

void AudioDevice::Stop(int channel, std::uint64_t owner)
{
    if (!IsPlaying(channel, owner)) {
        return;
    }
    Mix_HaltChannel(channel);
}

// If owner 5 played on channel 3, its clip ended and owner 6 then started there, owner 5 gets
// false although the channel is busy. Unowned is refused outright, since it would otherwise match
// every one-shot.
bool AudioDevice::IsPlaying(int channel, std::uint64_t owner)
{
    const DeviceState& state = State();
    if (!state.open || !ValidChannel(channel) || owner == Unowned) {
        return false;
    }
    return state.voices[static_cast<std::size_t>(channel)].owner == owner && Mix_Playing(channel) != 0;
}

void AudioDevice::SetVolume(int channel, std::uint64_t owner, float volume)
{
    if (!IsPlaying(channel, owner)) {
        return;
    }
    // Stored as well as applied, so that a later Refresh computes from the new volume.
    State().voices[static_cast<std::size_t>(channel)].volume = volume;
    ApplyVolume(channel);
}

void AudioDevice::Refresh(const AudioMixer* mixer)
{
    const DeviceState& state = State();
    if (!state.open) {
        return;
    }
    for (int channel = 0; channel < ChannelCount; ++channel) {
        // Voices whose sound has ended can match too; that has no lasting effect, as Start sets
        // the volume again.
        if (state.voices[static_cast<std::size_t>(channel)].mixer.get() == mixer) {
            ApplyVolume(channel);
        }
    }
}

int AudioDevice::ChannelVolume(int channel)
{
    if (!State().open || !ValidChannel(channel)) {
        return -1;
    }
    return Mix_Volume(channel, -1);
}

int AudioDevice::PlayingChannels()
{
    return State().open ? Mix_Playing(-1) : 0;
}

} // namespace engine
