// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Audio/AudioSource.h"
#include "engine/Routine/RoutineHandle.h"
#include "framework/Base/IInitializable.h"
#include "framework/Base/Singleton.h"
#include "framework/Management/Audio/AudioChannel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace engine {
class AudioClip;
class AudioMixer;
} // namespace engine

namespace Orvalis {

// The game's sound: music and ambience on two looping sources that change clip with a fade out and in,
// effects as overlapping one-shots, and the four player volume channels on the mixer. A start-up
// service of the house scene; it must start before SettingsManager, which applies the stored volumes
// to its channels. The scene gives it its mixer and sources (see AudioManagerTemplate).
class AudioManager : public Singleton<AudioManager>, public IInitializable {
public:
    using Channel = AudioChannel;
    using Clip = std::shared_ptr<engine::AudioClip>;

    // Creates the channels "Master", "Music", "Ambient" and "Sfx" on the mixer and answers success at
    // once. No mixer parameter changes here.
    void Initialize(Callback callback) final;

    // Null until Initialize has run.
    Channel* master() { return channelOrNull(masterChannel); }
    Channel* music() { return channelOrNull(musicChannel); }
    Channel* ambient() { return channelOrNull(ambientChannel); }
    Channel* sfx() { return channelOrNull(sfxChannel); }

    // Fades the music out over half of `time`, then starts `clip` (none: silence) and fades it back in
    // over the other half; callback when that ends. A time of zero switches within the call. A new
    // change ends the running one on the same source, whose callback is then never called, and aims
    // for the volume the source had before the first of them, so quick changes never ratchet it down.
    void PlayMusic(Clip clip, float time, std::function<void()> callback = {});
    void PlayAmbient(Clip clip, float time, std::function<void()> callback = {});
    // Plays once on the effects source; effects overlap and are never stopped. None plays nothing.
    void PlaySfx(const Clip& clip);

    // Scene data.
    const std::shared_ptr<engine::AudioMixer>& audioMixer() const { return mixer; }
    void audioMixer(std::shared_ptr<engine::AudioMixer> value) { mixer = std::move(value); }
    engine::AudioSource& musicSource() { return musicPlayer; }
    engine::AudioSource& ambientSource() { return ambientPlayer; }
    engine::AudioSource& sfxSource() { return sfxPlayer; }

private:
    // The clip change in progress on one source, if any.
    struct Change {
        engine::RoutineHandle fade;
        std::uint64_t generation = 0;
        bool running = false;
        float rememberedVolume = 1.0f;
    };

    static Channel* channelOrNull(std::optional<Channel>& channel) { return channel ? &*channel : nullptr; }

    void ChangeClip(engine::AudioSource& source, Change& change, Clip clip, float time,
                    std::function<void()> callback);
    // Fades the source's own volume (0..1) and runs then() when the fade ends, unless a newer change on
    // the source has taken over by then.
    void FadeVolume(engine::AudioSource& source, Change& change, std::uint64_t generation, float value,
                    float time, std::function<void()> then);

    std::shared_ptr<engine::AudioMixer> mixer;
    engine::AudioSource musicPlayer;
    engine::AudioSource ambientPlayer;
    engine::AudioSource sfxPlayer;
    std::optional<Channel> masterChannel;
    std::optional<Channel> musicChannel;
    std::optional<Channel> ambientChannel;
    std::optional<Channel> sfxChannel;
    Change musicChange;
    Change ambientChange;
};

} // namespace Orvalis
