// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Management/Audio/AudioManager.h"

// The waterfall's sounds, synthesised once per run: the pet's bounce, spring and trap, the bird's call
// and the water's rush (which loops as the ambience). Without an audio device every clip is none and
// nothing plays.
struct UpstreamSounds {
    Orvalis::AudioManager::Clip bounce;
    Orvalis::AudioManager::Clip spring;
    Orvalis::AudioManager::Clip trap;
    Orvalis::AudioManager::Clip bird;
    Orvalis::AudioManager::Clip waterfall;

    static const UpstreamSounds& Get();
};
