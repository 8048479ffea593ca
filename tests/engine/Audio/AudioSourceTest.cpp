// SPDX-License-Identifier: MIT
#include "engine/Audio/AudioSource.h"

#include "engine/Audio/AudioClip.h"
#include "tests/engine/Audio/AudioTestDevice.h"

#include <SDL_mixer.h>

#include <chrono>
#include <memory>
#include <thread>

namespace engine::test {
namespace {

// Plays short synthesized tones on the silent device and checks which channels are busy, asking
// both the source and SDL_mixer. Play ties a source to one channel, which Stop and the destructor
// release, while one-shots run on channels of their own. Tone makes the clips, and WaitUntil polls
// until a clip has really ended.
std::shared_ptr<AudioClip> Tone(float seconds)
{
    Synthesis tone;
    tone.duration = seconds;
    auto made = AudioClip::Synthesize(tone);
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
    // returning void.
    EXPECT_TRUE(made) << made.error();
    return made ? made.value() : nullptr;
}

// The dummy driver consumes audio in real time, so a clip's end needs real waiting.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A last look, in case the condition became true during the final sleep.
    return condition();
}

using AudioSourceTest = AudioTest;

TEST_F(AudioSourceTest, TwoOneShotsOverlapOnTwoChannels)
{
    // Long enough for both one-shots to be still playing at the checks.
    auto effect = Tone(1.0f);
    AudioSource effects;
    const int first = effects.PlayOneShot(effect);
    const int second = effects.PlayOneShot(effect);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_NE(first, second);
    EXPECT_TRUE(Mix_Playing(first));
    EXPECT_TRUE(Mix_Playing(second));
    EXPECT_EQ(AudioDevice::PlayingChannels(), 2);

    effects.Stop(); // one-shots are never stopped
    EXPECT_EQ(AudioDevice::PlayingChannels(), 2);
}

TEST_F(AudioSourceTest, LoopingClipOutlivesItsLengthAndStops)
{
    AudioSource looping;
    looping.clip(Tone(0.05f));
    looping.loop(true);
    AudioSource once;
    // As long as the looping clip, so once this one has ended the other has outlived its length
    // too.
    once.clip(Tone(0.05f));

    looping.Play();
    once.Play();
    EXPECT_TRUE(looping.isPlaying());
    EXPECT_TRUE(once.isPlaying());
    EXPECT_TRUE(WaitUntil([&] { return !once.isPlaying(); }, std::chrono::seconds(3)));
    EXPECT_TRUE(looping.isPlaying());

    looping.Stop();
    EXPECT_FALSE(looping.isPlaying());
    EXPECT_EQ(AudioDevice::PlayingChannels(), 0);
}

TEST_F(AudioSourceTest, ChannelReusedByAnotherSourceIsNoLongerPlaying)
{
    AudioSource first;
    first.clip(Tone(0.05f));
    first.Play();
    const int channel = first.channel();
    // Wait for the end, so that the channel is free for the second source to take.
    ASSERT_TRUE(WaitUntil([&] { return !first.isPlaying(); }, std::chrono::seconds(3)));

    AudioSource second;
    second.clip(Tone(1.0f));
    second.loop(true);
    second.Play();
    ASSERT_EQ(second.channel(), channel) << "the freed channel is the first free one";
    // The channel is busy again, but with another source's clip, so asking only whether it is
    // playing would give the wrong answer.
    EXPECT_FALSE(first.isPlaying());
    first.Stop();
    EXPECT_TRUE(second.isPlaying()) << "stopping a finished source must not halt the channel's new owner";
}

TEST_F(AudioSourceTest, NothingToPlay)
{
    AudioSource source;
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    // With no clip there is no channel to return, and -1 says so.
    EXPECT_EQ(source.PlayOneShot(nullptr), -1);

    source.clip(Tone(0.5f));
    // The source has a clip now, so the closed device is the only reason left for Play to do
    // nothing.
    AudioDevice::Close();
    source.Play();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheSourceStopsItsClip)
{
    int channel = -1;
    {
        AudioSource music;
        music.clip(Tone(1.0f));
        // A looping clip cannot end by itself, so silence after the block comes from the
        // destructor.
        music.loop(true);
        music.Play();
        channel = music.channel();
        ASSERT_TRUE(Mix_Playing(channel));
    }
    EXPECT_FALSE(Mix_Playing(channel));
}

} // namespace
} // namespace engine::test
