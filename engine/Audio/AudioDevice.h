// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioClip;
class AudioMixer;

// The one SDL_mixer output of the process, and the table of what plays on each of its channels.
// Static because SDL_mixer's state is process-wide. The Null driver is SDL's silent "dummy" device:
// clips decode and channels play in real time with no sound, which is what tests and a machine
// without audio hardware get.
class AudioDevice {
public:
    enum class Driver { System, Null };

    static constexpr int ChannelCount = 32;
    static constexpr int Frequency = 44100;
    // The owner id of voices nobody stops (one-shot effects).
    static constexpr std::uint64_t Unowned = 0;

    // Opens the device. When the system driver cannot open, falls back to the null one so the game
    // still runs, silently. Opening an open device does nothing.
    static Status Open(Driver driver = Driver::System);
    static void Close();
    static bool isOpen();
    static std::string driverName();

    // A fresh id for a source, so a channel reused by someone else no longer reads as its own.
    static std::uint64_t NewOwner();

    // Starts clip on a free channel at volume (0..1) routed through group of mixer (either may be
    // empty: unity gain). Returns the channel, or -1 when the device is closed or all channels play.
    static int Start(std::shared_ptr<const AudioClip> clip, bool loop, float volume,
                     std::shared_ptr<const AudioMixer> mixer, std::string group, std::uint64_t owner);
    static void Stop(int channel, std::uint64_t owner);
    static bool IsPlaying(int channel, std::uint64_t owner);
    static void SetVolume(int channel, std::uint64_t owner, float volume);

    // Re-applies the gains of every channel routed through mixer; the mixer calls this when one of
    // its parameters changes, so a playing sound follows the parameter at once.
    static void Refresh(const AudioMixer* mixer);

    // The channel's volume as SDL_mixer holds it, 0..MIX_MAX_VOLUME (128); -1 for a bad channel.
    static int ChannelVolume(int channel);
    static int PlayingChannels();
};

} // namespace engine
