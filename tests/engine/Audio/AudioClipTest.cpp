// SPDX-License-Identifier: MIT
#include "engine/Audio/AudioClip.h"

#include "base/LogCapture.h"
#include "tests/engine/Audio/AudioTestDevice.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine::test {
namespace {

using AudioClipTest = AudioTest;

// Synthesizes tones and checks their length, their raw samples, the rejection of bad settings and
// loading from files. The fixture opens the silent device before each test, which matters because
// decoding a clip needs the device's format. SynthesizeWav gives the bytes of a WAV file, which
// one test reads sample by sample and another writes to disk as an asset.
TEST_F(AudioClipTest, SynthesizedLength)
{
    for (Waveform waveform :
         {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Sawtooth, Waveform::Noise}) {
        Synthesis synthesis;
        synthesis.waveform = waveform;
        synthesis.frequencies = {261.6f, 329.6f, 392.0f};
        synthesis.duration = 0.3f;
        auto clip = AudioClip::Synthesize(synthesis);
        ASSERT_TRUE(clip) << clip.error();
        EXPECT_NEAR(clip.value()->length(), 0.3f, 0.001f);
    }
}

TEST_F(AudioClipTest, SynthesisStaysInRangeAndFades)
{
    Synthesis chord;
    chord.waveform = Waveform::Square;
    // Equal frequencies keep the three voices in step, so their peaks coincide: the loudest sum
    // possible.
    chord.frequencies = {440.0f, 440.0f, 440.0f};
    chord.amplitude = 1.0f;
    chord.attack = 0.01f;
    chord.release = 0.01f;
    auto wav = AudioClip::SynthesizeWav(chord);
    ASSERT_TRUE(wav);
    const auto& bytes = wav.value();
    ASSERT_GT(bytes.size(), 44u);
    auto sample = [&](std::size_t i) {
        // Samples are 16-bit little-endian after a 44-byte header: bytes 0xFF 0x7F give 255 + 127
        // * 256 = 32767.
        return static_cast<std::int16_t>(bytes[44 + 2 * i] | (bytes[45 + 2 * i] << 8));
    };
    const std::size_t count = (bytes.size() - 44) / 2;
    EXPECT_EQ(sample(0), 0) << "fades in from silence";
    EXPECT_EQ(sample(count - 1), 0) << "fades out to silence";
    // The middle is clear of both fades. A plain sum cut to 16 bits would wrap instead: 3 * 32767
    // = 98301 leaves 32765.
    EXPECT_EQ(sample(count / 2 + 10), 32767) << "three equal voices add up to full scale, not beyond";
}

TEST_F(AudioClipTest, BadSynthesisFails)
{
    Synthesis noDuration;
    noDuration.duration = 0.0f;
    Synthesis noFrequency;
    noFrequency.frequencies.clear();
    Synthesis aboveNyquist;
    // A tone above half the sample rate cannot be represented and would sound as a different,
    // lower one.
    aboveNyquist.frequencies = {30000.0f};
    Synthesis tooLong;
    tooLong.duration = 3600.0f;
    LogCapture log;
    for (const Synthesis& bad : {noDuration, noFrequency, aboveNyquist, tooLong}) {
        EXPECT_FALSE(AudioClip::Synthesize(bad));
    }
    EXPECT_TRUE(log.Contains("AudioClip: cannot synthesize"));
}

TEST_F(AudioClipTest, LoadsWavFromAssetsAndReportsBadFiles)
{
    const std::filesystem::path assets = std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "assets";
    std::filesystem::create_directories(assets / "Audio");
    Synthesis tone;
    tone.duration = 0.2f;
    const auto wav = AudioClip::SynthesizeWav(tone).value();
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(assets / "Audio" / "tone.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    std::ofstream(assets / "Audio" / "broken.wav") << "not a sound";
    // Relative clip names are looked up below this directory.
    setenv("PIBO_ASSETS_DIR", assets.c_str(), 1);

    auto loaded = AudioClip::Load("Audio/tone.wav");
    ASSERT_TRUE(loaded) << loaded.error();
    EXPECT_EQ(loaded.value()->name(), "tone");
    EXPECT_NEAR(loaded.value()->length(), 0.2f, 0.001f);

    LogCapture log;
    EXPECT_FALSE(AudioClip::Load("Audio/missing.ogg"));
    EXPECT_FALSE(AudioClip::Load("Audio/broken.wav"));
    EXPECT_TRUE(log.Contains("AudioClip: cannot load"));
    unsetenv("PIBO_ASSETS_DIR");

    // TearDown closes the device again, so Close has to accept being called twice.
    AudioDevice::Close();
    EXPECT_FALSE(AudioClip::Load(assets / "Audio" / "tone.wav")) << "decoding needs the device's format";
}

} // namespace
} // namespace engine::test
