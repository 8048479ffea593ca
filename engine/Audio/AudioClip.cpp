// SPDX-License-Identifier: MIT
#include "engine/Audio/AudioClip.h"

#include "base/Log.h"
#include "base/Paths.h"
#include "engine/Audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace engine {
namespace {

constexpr float MaximumDuration = 600.0f; // ten minutes of mono PCM is 50 MB: past that is a slip

// Emits the low `bytes` bytes of value, least significant first, as WAV requires whatever the
// host's byte order. With 4 bytes, 44100 (0xAC44) goes out as 44 AC 00 00.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xffu));
    }
}

// Builds the whole file in memory: a 44-byte header (12 of RIFF, 24 of format chunk, 8 of data
// chunk header), then the samples.
std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int rate)
{
    // Two bytes per sample. At the duration limit that is 600 * 44100 * 2 = 52,920,000 bytes, well
    // inside the 32-bit size fields.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8 leading bytes, hence 36 and not 44.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2); // PCM
    PutLittleEndian(out, 1, 2); // mono
    PutLittleEndian(out, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, then bytes per sample frame, then bits per sample. All three follow from
    // 16-bit mono and must change together with the sample type or channel count.
    PutLittleEndian(out, static_cast<std::uint32_t>(rate * 2), 4);
    PutLittleEndian(out, 2, 2);
    PutLittleEndian(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLittleEndian(out, dataBytes, 4);
    for (std::int16_t sample : samples) {
        PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

// Returns a value in -1..1. Only the fraction of the phase counts, so 2.75 cycles reads as 0.75,
// where a square gives -1 and a triangle 0.
float Oscillator(Waveform waveform, double phase) // phase in cycles
{
    const double cycle = phase - std::floor(phase);
    switch (waveform) {
    case Waveform::Sine:
        return static_cast<float>(std::sin(2.0 * std::numbers::pi * cycle));
    case Waveform::Square:
        return cycle < 0.5 ? 1.0f : -1.0f;
    case Waveform::Triangle:
        return static_cast<float>(cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle);
    case Waveform::Sawtooth:
        return static_cast<float>(2.0 * cycle - 1.0);
    // SynthesizeWav draws noise from its own generator and doesn't come here for it.
    case Waveform::Noise:
        return 0.0f;
    }
    return 0.0f;
}

Status Validate(const Synthesis& synthesis)
{
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    if (!(synthesis.duration > 0.0f) || synthesis.duration > MaximumDuration) {
        return Status::Fail("duration must be above 0 and at most 600 seconds");
    }
    if (synthesis.waveform != Waveform::Noise) {
        if (synthesis.frequencies.empty()) {
            return Status::Fail("a tone needs at least one frequency");
        }
        for (float frequency : synthesis.frequencies) {
            // Half the rate, 22050 Hz, is itself refused; a tone above it would fold back to a
            // lower pitch.
            if (!(frequency > 0.0f) || frequency >= AudioClip::SynthesisRate / 2.0f) {
                return Status::Fail("frequencies must lie between 0 and half the sample rate");
            }
        }
    }
    // The later clamps bound range but don't remove NaN, which would otherwise reach the
    // conversion to integer samples. Finite values out of range are accepted here and clamped in
    // SynthesizeWav.
    if (!std::isfinite(synthesis.amplitude) || !std::isfinite(synthesis.attack) ||
        !std::isfinite(synthesis.release)) {
        return Status::Fail("amplitude, attack and release must be finite");
    }
    return Status::Ok();
}

} // namespace

Result<std::vector<std::uint8_t>> AudioClip::SynthesizeWav(const Synthesis& synthesis)
{
    if (Status valid = Validate(synthesis); !valid) {
        return Result<std::vector<std::uint8_t>>::Fail(valid.error());
    }
    const auto count = static_cast<std::size_t>(std::lround(synthesis.duration * SynthesisRate));
    const float amplitude = std::clamp(synthesis.amplitude, 0.0f, 1.0f);
    // Fades are measured in samples: 0.005 s is 220.5. A negative time becomes zero, which means
    // no fade.
    const double attack = std::max(0.0f, synthesis.attack) * SynthesisRate;
    const double release = std::max(0.0f, synthesis.release) * SynthesisRate;
    std::mt19937 noise(synthesis.seed);
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);

    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        float value = 0.0f;
        if (synthesis.waveform == Waveform::Noise) {
            value = uniform(noise);
        } else {
            // Computed afresh from the index, so rounding errors don't build up over a long clip.
            const double time = static_cast<double>(i) / SynthesisRate;
            for (float frequency : synthesis.frequencies) {
                value += Oscillator(synthesis.waveform, time * frequency);
            }
            // The mean of values in -1..1 stays in that range. Validate has refused an empty list,
            // so the divisor isn't zero.
            value /= static_cast<float>(synthesis.frequencies.size()); // a chord never clips
        }
        double envelope = 1.0;
        const auto index = static_cast<double>(i);
        if (attack > 0.0 && index < attack) {
            envelope = index / attack;
        }
        // Counts down to 0 at the last sample, so a release fade ends in exact silence. Since i <
        // count, the unsigned subtraction can't wrap.
        const double fromEnd = static_cast<double>(count - 1 - i);
        if (release > 0.0 && fromEnd < release) {
            // Where the fades overlap in a short clip, the quieter one wins. With 441 samples, an
            // attack of 220.5 and a release of 882, sample 220 has 0.998 from the attack and 220 /
            // 882 = 0.249 from the release, so it gets 0.249.
            envelope = std::min(envelope, fromEnd / release);
        }
        // Each factor is within -1..1, so the product fits 16 bits; full scale is 32767 on both
        // sides.
        samples[i] = static_cast<std::int16_t>(std::lround(value * amplitude * envelope * 32767.0));
    }
    return Result<std::vector<std::uint8_t>>::Ok(EncodeWav(samples, SynthesisRate));
}

Result<std::shared_ptr<AudioClip>> AudioClip::Synthesize(const Synthesis& synthesis)
{
    auto wav = SynthesizeWav(synthesis);
    if (!wav) {
        Log::Error("AudioClip: cannot synthesize \"{}\": {}", synthesis.name, wav.error());
        return Result<std::shared_ptr<AudioClip>>::Fail(wav.error());
    }
    return FromMemory(synthesis.name, wav.value());
}

Result<std::shared_ptr<AudioClip>> AudioClip::FromMemory(std::string name,
                                                         const std::vector<std::uint8_t>& file)
{
    if (!AudioDevice::isOpen()) {
        return Result<std::shared_ptr<AudioClip>>::Fail("the audio device is not open");
    }
    // The stream reads straight from the caller's buffer, which must stay alive until decoding
    // ends. The chunk holds its own decoded samples, so the buffer may go afterwards.
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    // The stream is closed here rather than by the decoder, which leaks it when decoding fails.
    Mix_Chunk* chunk = stream != nullptr ? Mix_LoadWAV_RW(stream, 0) : nullptr;
    if (stream != nullptr) {
        SDL_RWclose(stream);
    }
    if (chunk == nullptr) {
        // Copied at once, because SDL keeps the message in a buffer that later calls may
        // overwrite.
        std::string error = Mix_GetError();
        Log::Error("AudioClip: cannot decode \"{}\": {}", name, error);
        return Result<std::shared_ptr<AudioClip>>::Fail(error);
    }
    // The clip takes ownership of the chunk, and its destructor frees it. The constructor is
    // private, so std::make_shared can't be used.
    return Result<std::shared_ptr<AudioClip>>::Ok(
        std::shared_ptr<AudioClip>(new AudioClip(std::move(name), chunk)));
}

Result<std::shared_ptr<AudioClip>> AudioClip::Load(const std::filesystem::path& path)
{
    const std::filesystem::path full = path.is_absolute() ? path : Paths::AssetsDirectory() / path;
    if (!AudioDevice::isOpen()) {
        Log::Error("AudioClip: cannot load \"{}\": the audio device is not open", full.string());
        return Result<std::shared_ptr<AudioClip>>::Fail("the audio device is not open");
    }
    // The stream is closed here rather than by the decoder, which leaks it when decoding fails.
    SDL_RWops* stream = SDL_RWFromFile(full.string().c_str(), "rb");
    Mix_Chunk* chunk = stream != nullptr ? Mix_LoadWAV_RW(stream, 0) : nullptr;
    if (stream != nullptr) {
        SDL_RWclose(stream);
    }
    if (chunk == nullptr) {
        std::string error = Mix_GetError();
        Log::Error("AudioClip: cannot load \"{}\": {}", full.string(), error);
        return Result<std::shared_ptr<AudioClip>>::Fail(error);
    }
    // The clip is named after the file without folder or extension: "sfx/hit.ogg" becomes "hit".
    return Result<std::shared_ptr<AudioClip>>::Ok(
        std::shared_ptr<AudioClip>(new AudioClip(path.stem().string(), chunk)));
}

AudioClip::~AudioClip()
{
    // Freeing halts any channel still playing the chunk; it is safe after the device has closed.
    if (data != nullptr) {
        Mix_FreeChunk(data);
    }
}

// Derived from the decoded byte count and the device's format, not from the source file. For
// 16-bit stereo at 44100 Hz a second takes 176,400 bytes, so 88,200 bytes last 0.5 s.
float AudioClip::length() const
{
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Mix_QuerySpec returns 0 when the device isn't open, so the length then reads as 0. The other
    // checks keep the divisor below from being zero.
    if (data == nullptr || Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 ||
        channels <= 0) {
        return 0.0f;
    }
    const int bytesPerSample = static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8;
    return static_cast<float>(data->alen) / static_cast<float>(bytesPerSample * channels * frequency);
}

} // namespace engine
