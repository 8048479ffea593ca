// SPDX-License-Identifier: MIT
#include "engine/Audio/AudioMixer.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "tests/engine/Audio/AudioTestDevice.h"

#include <cmath>
#include <limits>
#include <memory>

namespace engine::test {
namespace {

// Tests the mixer's arithmetic without a device first, then its effect on channels that are
// playing. Groups form a tree, and a group's gain is its own parameter, converted from decibels,
// multiplied by the gains of its parents. The device fixture puts Music and Sfx below Master, and
// sources join a group through output.
TEST(AudioMixer, DecibelsToLinear)
{
    struct Case {
        float decibels;
        float linear;
    };
    // The gain is 10^(dB / 20), so -20 dB gives 0.1. It is capped at 1, where 12 dB would
    // otherwise give about 3.98, and NaN counts as silence.
    const Case cases[] = {
        {0.0f, 1.0f},
        {-6.0206f, 0.5f},
        {-20.0f, 0.1f},
        {-40.0f, 0.01f},
        {-80.0f, 0.0f},
        {-200.0f, 0.0f},
        {12.0f, 1.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {-std::numeric_limits<float>::infinity(), 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(AudioMixer::DecibelsToLinear(c.decibels), c.linear, 1e-4f) << c.decibels;
    }
}

TEST(AudioMixer, ParametersAndGroups)
{
    AudioMixer mixer;
    ASSERT_TRUE(mixer.AddGroup("Master", "Master"));
    // The parent has to be added first, since an unknown one is refused.
    ASSERT_TRUE(mixer.AddGroup("Music", "Music", "Master"));
    EXPECT_FALSE(mixer.AddGroup("Music", "Other")) << "a repeated group name";
    EXPECT_FALSE(mixer.AddGroup("Sfx", "Sfx", "Nowhere")) << "an unknown parent";
    EXPECT_FALSE(mixer.HasGroup("Sfx"));

    // A new parameter starts at 0 dB, which is full gain. An empty optional would not compare
    // equal to 0.
    EXPECT_EQ(mixer.GetFloat("Music"), 0.0f);
    EXPECT_TRUE(mixer.SetFloat("Music", -20.0f));
    EXPECT_TRUE(mixer.SetFloat("Master", -6.0206f));
    EXPECT_EQ(mixer.GetFloat("Music"), -20.0f);
    // 0.1 for Music times 0.5 for Master.
    EXPECT_NEAR(mixer.GroupGain("Music"), 0.05f, 1e-4f);
    EXPECT_NEAR(mixer.GroupGain("Master"), 0.5f, 1e-4f);

    EXPECT_FALSE(mixer.SetFloat("Volume", -3.0f));
    EXPECT_FALSE(mixer.GetFloat("Volume").has_value());
    EXPECT_FALSE(mixer.SetFloat("Music", std::numeric_limits<float>::quiet_NaN()));
    // The refused NaN left the earlier value in place.
    EXPECT_EQ(mixer.GetFloat("Music"), -20.0f);
}

class AudioMixerDevice : public AudioTest {
protected:
    void SetUp() override
    {
        // The device must be open before the clip is made.
        AudioTest::SetUp();
        mixer = std::make_shared<AudioMixer>();
        ASSERT_TRUE(mixer->AddGroup("Master", "Master"));
        ASSERT_TRUE(mixer->AddGroup("Music", "Music", "Master"));
        ASSERT_TRUE(mixer->AddGroup("Sfx", "Sfx", "Master"));
        Synthesis tone;
        tone.duration = 0.5f;
        auto made = AudioClip::Synthesize(tone);
        ASSERT_TRUE(made) << made.error();
        clip = made.value();
    }

    std::shared_ptr<AudioMixer> mixer;
    std::shared_ptr<AudioClip> clip;
};

TEST_F(AudioMixerDevice, DecibelParametersReachTheChannelVolume)
{
    AudioSource music;
    music.clip(clip);
    // Looping keeps the half-second tone on its channel through all the rows below.
    music.loop(true);
    music.output(mixer, "Music");
    music.Play();
    ASSERT_TRUE(music.isPlaying());
    const int channel = music.channel();
    EXPECT_EQ(AudioDevice::ChannelVolume(channel), 128);

    struct Case {
        float master;
        float music;
        float sourceVolume;
        int expected; // of 128
    };
    // The expected volume is 128 * master gain * music gain * source volume, rounded: 128 * 0.5 *
    // 0.5 = 32, and 128 * 0.1 = 12.8 becomes 13. A boost of 10 dB stays at 128.
    const Case cases[] = {
        {0.0f, -6.0206f, 1.0f, 64}, {-6.0206f, -6.0206f, 1.0f, 32}, {0.0f, -20.0f, 1.0f, 13},
        {0.0f, -80.0f, 1.0f, 0},    {-80.0f, 0.0f, 1.0f, 0},        {0.0f, 10.0f, 1.0f, 128},
        {0.0f, 0.0f, 0.25f, 32},    {0.0f, -6.0206f, 0.5f, 32},
    };
    for (const Case& c : cases) {
        // Each row sets all three values, so none depends on the row before it. The channel is
        // already playing, so changes must reach it without a restart.
        mixer->SetFloat("Master", c.master);
        mixer->SetFloat("Music", c.music);
        music.volume(c.sourceVolume);
        EXPECT_EQ(AudioDevice::ChannelVolume(channel), c.expected)
            << c.master << " dB master, " << c.music << " dB music, volume " << c.sourceVolume;
    }

    // A parameter of another group leaves this channel alone.
    mixer->SetFloat("Master", 0.0f);
    mixer->SetFloat("Music", 0.0f);
    music.volume(1.0f);
    mixer->SetFloat("Sfx", -80.0f);
    EXPECT_EQ(AudioDevice::ChannelVolume(channel), 128);
}

TEST_F(AudioMixerDevice, SourceStartsAtTheRoutedGain)
{
    // Set before anything plays, so the gain has to be applied at the start: 128 * 0.5 * 0.5 = 32.
    mixer->SetFloat("Sfx", -6.0206f);
    AudioSource effects;
    effects.output(mixer, "Sfx");
    const int channel = effects.PlayOneShot(clip, 0.5f);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(AudioDevice::ChannelVolume(channel), 32);
}

} // namespace
} // namespace engine::test
