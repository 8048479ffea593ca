// SPDX-License-Identifier: MIT
#include "game/Minigames/Upstream/UpstreamSounds.h"

#include "base/Log.h"
#include "engine/Audio/AudioClip.h"

namespace {

// A sound that cannot be made is logged under its name and becomes a null clip. One failure
// therefore costs one sound, and the others are still synthesised.
Orvalis::AudioManager::Clip Make(const engine::Synthesis& synthesis)
{
    auto made = engine::AudioClip::Synthesize(synthesis);
    if (!made) {
        engine::Log::Warning("UpstreamSounds: no {} sound: {}", synthesis.name, made.error());
        return nullptr;
    }
    return std::move(made).value();
}

} // namespace

const UpstreamSounds& UpstreamSounds::Get()
{
    // The static is filled on the first call, and later calls return the same object, so the
    // synthesis cost is paid once. A clip that failed then stays null for the rest of the run. The
    // scene, the pet and the bird template all read their clips from here.
    static const UpstreamSounds sounds = [] {
        UpstreamSounds made;
        made.bounce =
            Make({"upstream_bounce", engine::Waveform::Sine, {523.0f, 784.0f}, 0.12f, 0.35f, 0.004f, 0.08f});
        made.spring = Make({"upstream_spring",
                            engine::Waveform::Triangle,
                            {392.0f, 587.0f, 880.0f},
                            0.3f,
                            0.4f,
                            0.004f,
                            0.2f});
        made.trap = Make({"upstream_trap", engine::Waveform::Noise, {}, 0.3f, 0.3f, 0.002f, 0.2f, 7});
        made.bird =
            Make({"upstream_bird", engine::Waveform::Sine, {1760.0f, 2349.0f}, 0.18f, 0.2f, 0.01f, 0.1f});
        made.waterfall =
            Make({"upstream_waterfall", engine::Waveform::Noise, {}, 4.0f, 0.12f, 0.3f, 0.3f, 11});
        return made;
    }();
    return sounds;
}
