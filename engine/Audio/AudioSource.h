// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioClip;
class AudioMixer;

// Plays one clip at a time on a channel of the AudioDevice (music, ambience), looping or not, and
// fires overlapping one-shot effects beside it. Owned by whoever holds it, typically a component;
// destroying it stops its clip but lets its one-shots finish.
class AudioSource {
public:
    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::shared_ptr<AudioClip>& clip() const { return current; }
    // A new clip takes effect at the next Play; the playing one goes on until then.
    void clip(std::shared_ptr<AudioClip> value) { current = std::move(value); }

    float volume() const { return level; }
    // 0..1 (clamped), applied at once to the playing clip.
    void volume(float value);

    bool loop() const { return looping; }
    void loop(bool value) { looping = value; }

    // Routes the source through group of mixer; an empty mixer plays at unity gain.
    void output(std::shared_ptr<AudioMixer> mixer, std::string group);
    const std::string& outputGroup() const { return group; }

    // Restarts the clip from its beginning; without a clip or a device it plays nothing.
    void Play();
    void Stop();
    bool isPlaying() const;
    // The channel that the last Play started, or -1 (also after Stop).
    int channel() const { return playingChannel; }

    // Plays clip once on a channel of its own at volume() × volumeScale; one-shots overlap and are
    // never stopped. Returns the channel, or -1 when nothing could play.
    int PlayOneShot(const std::shared_ptr<AudioClip>& effect, float volumeScale = 1.0f) const;

private:
    std::shared_ptr<AudioClip> current;
    std::shared_ptr<AudioMixer> mixer;
    std::string group;
    float level = 1.0f;
    bool looping = false;
    int playingChannel = -1;
    std::uint64_t owner;
};

} // namespace engine
