// SPDX-License-Identifier: MIT
#pragma once

#include "game/Minigames/Baker/TEPickup.h"

#include <memory>

namespace engine {
class AudioClip;
}

// A score pickup: worth `points` to the round.
class TEScore : public TEPickup {
public:
    static constexpr int points = 2;

    // Scene data.
    std::shared_ptr<engine::AudioClip> scoreAudioClip;

protected:
    void Take(TEPlayerCharacter& pet) override;
};
