// SPDX-License-Identifier: MIT
#include "framework/Management/Audio/AudioChannel.h"

#include "engine/Audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <memory>

namespace Orvalis {
namespace {

// Checks how a channel turns a whole-number volume into decibels and hands the result to a mixer
// parameter. The conversion is tested alone first, then through a real mixer, and last without
// one.
TEST(AudioChannel, VolumeToDecibels)
{
    struct Case {
        int volume;
        float decibels;
    };
    // From 1 up the values follow 20 * log10(volume / 100), so 50 gives 20 * log10(0.5) = -6.0206.
    // Zero and below have no logarithm and give the floor of -80.
    const Case cases[] = {
        {100, 0.0f}, {50, -6.0206f}, {10, -20.0f}, {1, -40.0f}, {0, -80.0f}, {-5, -80.0f}, {99, -0.0873f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(AudioChannel::ToDecibels(c.volume), c.decibels, 1e-3f) << c.volume;
    }
}

TEST(AudioChannel, WritesItsMixerParameterAndStoresUnclamped)
{
    // Shared, because the channel receives the same mixer that the test goes on to read.
    auto mixer = std::make_shared<engine::AudioMixer>();
    ASSERT_TRUE(mixer->AddGroup("Master", "Master"));
    ASSERT_TRUE(mixer->AddGroup("Music", "Music", "Master"));
    AudioChannel music("Music", mixer);
    EXPECT_EQ(music.volume(), 0) << "a new channel reads 0 until a volume is applied";
    EXPECT_EQ(mixer->GetFloat("Music"), 0.0f) << "creating a channel touches no parameter";

    music.volume(10);
    EXPECT_NEAR(*mixer->GetFloat("Music"), -20.0f, 1e-4f);
    EXPECT_EQ(mixer->GetFloat("Master"), 0.0f);

    // Above 100 the formula turns positive: 20 * log10(1.5) = 3.5218 dB. The channel and the
    // parameter keep the excess, and only the group's gain stops at 1.
    music.volume(150);
    EXPECT_EQ(music.volume(), 150);
    EXPECT_NEAR(*mixer->GetFloat("Music"), 3.5218f, 1e-3f);
    EXPECT_EQ(mixer->GroupGain("Music"), 1.0f) << "the mixer never plays louder than the source";
}

TEST(AudioChannel, WithoutAMixerOnlyStores)
{
    AudioChannel sfx("Sfx", nullptr);
    sfx.volume(40);
    EXPECT_EQ(sfx.volume(), 40);
}

} // namespace
} // namespace Orvalis
