// SPDX-License-Identifier: MIT
#include "framework/Management/Audio/AudioManager.h"

#include "engine/App/Application.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioDevice.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Scene/GameObject.h"
#include "framework/Management/Audio/AudioManagerTemplate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Orvalis {
namespace {

// Tests music, ambient and effect playback by stepping the application one fixed frame at a time
// and reading the source volumes. The fixture opens a null audio device, builds and initializes
// the manager, and loads two clips before each test. A timed change spends half its time fading
// out and half fading in, so a time divided by this frame length gives the number of volumes to
// expect.
constexpr float frame = 0.25f; // a binary fraction, so the fade steps below are exact

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Start from an empty application and an open device; the manager is built only after both
        // are ready.
        engine::Application::Reset();
        ASSERT_TRUE(engine::AudioDevice::Open(engine::AudioDevice::Driver::Null));
        manager = BuildAudioManager(*engine::GameObject::Create("AudioManager"));
        bool answered = false;
        manager->Initialize([&answered](InitializationResponse response) {
            answered = true;
            EXPECT_TRUE(response.success);
            // The error text is filled in even on success, so the success flag is what tells the
            // outcome.
            EXPECT_EQ(response.error, "error");
        });
        ASSERT_TRUE(answered) << "the service answers within Initialize";
        music = Load("Audio/House/music.ogg");
        ambient = Load("Audio/House/ambient.ogg");
        // One frame first, so the frame duration that a fade's first step adds is the test's.
        engine::Application::StepFrame(frame);
    }

    void TearDown() override
    {
        // SetUp in reverse: the application is reset while the device is still open.
        engine::Application::Reset();
        engine::AudioDevice::Close();
    }

    static AudioManager::Clip Load(const char* path)
    {
        auto clip = engine::AudioClip::Load(path);
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value. A failed load then yields null.
        EXPECT_TRUE(clip) << path << ": " << clip.error();
        return clip ? clip.value() : nullptr;
    }

    // The music source's volume after each of `frames` frames.
    std::vector<float> MusicVolumes(int frames)
    {
        std::vector<float> volumes;
        for (int i = 0; i < frames; ++i) {
            // The frame runs before the volume is read, so the first entry is the volume after one
            // step. Repeated calls carry on where the last one stopped.
            engine::Application::StepFrame(frame);
            volumes.push_back(manager->musicSource().volume());
        }
        return volumes;
    }

    static void ExpectVolumes(const std::vector<float>& actual, const std::vector<float>& expected)
    {
        // Sizes first, and fatal, so that the loop cannot index past the end of `expected`.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_NEAR(actual[i], expected[i], 1e-6f) << "frame " << i + 1;
        }
    }

    AudioManager* manager = nullptr;
    AudioManager::Clip music;
    AudioManager::Clip ambient;
};

TEST_F(AudioManagerTest, CreatesTheFourChannelsWithoutTouchingTheMixer)
{
    // Each id serves both as the channel's name and as the mixer parameter it writes.
    const std::pair<AudioChannel*, const char*> channels[] = {{manager->master(), "Master"},
                                                              {manager->music(), "Music"},
                                                              {manager->ambient(), "Ambient"},
                                                              {manager->sfx(), "Sfx"}};
    for (const auto& [channel, id] : channels) {
        ASSERT_NE(channel, nullptr) << id;
        EXPECT_EQ(channel->id(), id);
        EXPECT_EQ(channel->volume(), 0);
        EXPECT_EQ(channel->audioMixer(), manager->audioMixer());
        EXPECT_EQ(manager->audioMixer()->GetFloat(id), 0.0f) << id;
    }
    manager->music()->volume(10);
    EXPECT_NEAR(*manager->audioMixer()->GetFloat("Music"), -20.0f, 1e-4f);
    // The gain is the decibel value turned back into a factor: 10^(-20 / 20) = 0.1.
    EXPECT_NEAR(manager->audioMixer()->GroupGain("Music"), 0.1f, 1e-5f);
}

TEST_F(AudioManagerTest, ChangeFadesOutOverHalfTheTimeThenInOverTheOther)
{
    // A start other than 1 shows that the fade in returns to the volume it found, not to full
    // volume.
    manager->musicSource().volume(0.8f);
    int called = 0;
    manager->PlayMusic(music, 2.0f, [&called] { ++called; });
    EXPECT_FLOAT_EQ(manager->musicSource().volume(), 0.8f);
    EXPECT_FALSE(manager->musicSource().isPlaying());

    // Two seconds are 8 frames, 4 for each half, so each frame moves the volume by 0.8 / 4 = 0.2.
    ExpectVolumes(MusicVolumes(4), {0.6f, 0.4f, 0.2f, 0.0f});
    EXPECT_EQ(manager->musicSource().clip(), music) << "the new clip starts when the fade out has ended";
    EXPECT_TRUE(manager->musicSource().isPlaying());
    EXPECT_EQ(called, 0);

    ExpectVolumes(MusicVolumes(4), {0.2f, 0.4f, 0.6f, 0.8f});
    EXPECT_EQ(called, 1);
    // Frames past the end of the change, to show that the callback does not come again.
    MusicVolumes(4);
    EXPECT_EQ(called, 1);
}

TEST_F(AudioManagerTest, ZeroTimeSwitchesWithinTheCall)
{
    int called = 0;
    manager->PlayAmbient(ambient, 0.0f, [&called] { ++called; });
    // No frame has been stepped since the call, so the switch and its callback both happened
    // inside it.
    EXPECT_EQ(called, 1);
    EXPECT_EQ(manager->ambientSource().clip(), ambient);
    EXPECT_TRUE(manager->ambientSource().isPlaying());
    EXPECT_FLOAT_EQ(manager->ambientSource().volume(), 1.0f);

    // Without a clip the source stops, yet its volume stays at 1 for the next clip.
    manager->PlayAmbient(nullptr, 0.0f, [&called] { ++called; });
    EXPECT_EQ(called, 2);
    EXPECT_FALSE(manager->ambientSource().isPlaying());
    EXPECT_FLOAT_EQ(manager->ambientSource().volume(), 1.0f);
}

TEST_F(AudioManagerTest, NoClipFadesOutStopsAndRestoresTheVolume)
{
    manager->PlayMusic(music, 0.0f);
    manager->musicSource().volume(0.5f);
    bool called = false;
    manager->PlayMusic(nullptr, 1.0f, [&called] { called = true; });
    // The fade out takes half of the second, 2 frames. The first brings 0.5 down to 0.25; the
    // second reaches 0, stops the source and restores 0.5 within the same frame, so 0 is never
    // seen here.
    ExpectVolumes(MusicVolumes(2), {0.25f, 0.5f});
    EXPECT_TRUE(called);
    EXPECT_FALSE(manager->musicSource().isPlaying());
    EXPECT_FLOAT_EQ(manager->musicSource().volume(), 0.5f);
}

TEST_F(AudioManagerTest, NewChangeEndsTheRunningOneAndRestoresTheFirstVolume)
{
    std::vector<std::string> calls;
    manager->PlayMusic(ambient, 2.0f, [&calls] { calls.emplace_back("first"); });
    // One second of fade out is 4 frames, so two of them take the volume from 1 to 0.5.
    ExpectVolumes(MusicVolumes(2), {0.75f, 0.5f});

    // The second change starts while the source is half faded: it fades on from there and brings the
    // volume back to 1, not to the 0.5 it found.
    manager->PlayMusic(music, 2.0f, [&calls] { calls.emplace_back("second"); });
    // Fading out from 0.5 over 4 frames takes 0.125 a frame, while the way back to 1 takes 0.25 a
    // frame.
    ExpectVolumes(MusicVolumes(8), {0.375f, 0.25f, 0.125f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f});
    EXPECT_EQ(manager->musicSource().clip(), music);
    // More frames than the first change had left, so a late callback from it would show up in
    // `calls`.
    MusicVolumes(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"})) << "an ended change never calls back";
    EXPECT_FLOAT_EQ(manager->musicSource().volume(), 1.0f);
}

TEST_F(AudioManagerTest, QuickChangesNeverRatchetTheVolumeDown)
{
    // Each change has a fade out of 2 frames but is replaced after one, which halves the volume:
    // 1, 0.5, 0.25 and so on down to 1/64. Had each change taken the volume it found as its
    // target, the music would stay almost silent.
    for (int i = 0; i < 6; ++i) {
        manager->PlayMusic(i % 2 == 0 ? music : ambient, 1.0f);
        MusicVolumes(1);
    }
    manager->PlayMusic(nullptr, 1.0f);
    MusicVolumes(6);
    EXPECT_FLOAT_EQ(manager->musicSource().volume(), 1.0f);
    EXPECT_FALSE(manager->musicSource().isPlaying());

    manager->PlayMusic(music, 0.5f);
    // Replaces the change of the line above before a frame has passed, and must leave nothing of
    // it running.
    manager->PlayMusic(music, 0.0f);
    EXPECT_FLOAT_EQ(manager->musicSource().volume(), 1.0f);
    MusicVolumes(4);
    EXPECT_FLOAT_EQ(manager->musicSource().volume(), 1.0f) << "the ended change no longer writes the volume";
}

TEST_F(AudioManagerTest, EffectsOverlapAndNoneIsSilent)
{
    AudioManager::Clip click = Load("Audio/House/roomAudio.ogg");
    // Compared as a difference, so the test does not depend on what the device already plays.
    const int before = engine::AudioDevice::PlayingChannels();
    manager->PlaySfx(nullptr);
    EXPECT_EQ(engine::AudioDevice::PlayingChannels(), before);
    manager->PlaySfx(click);
    manager->PlaySfx(click);
    // The same clip twice takes two channels: the second play does not cut off the first.
    EXPECT_EQ(engine::AudioDevice::PlayingChannels(), before + 2);
}

} // namespace
} // namespace Orvalis
