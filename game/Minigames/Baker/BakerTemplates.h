// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Template.h"

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

// The Baker scene's templates: the falling cakes (one per flavour, with the colour of their dust),
// the landing marker and the pickups (the coin first, then the score pickups). A cake's root is the
// middle of its top, so it lands at the height it brings the pedestal to.
class BakerTemplates {
public:
    struct Cake {
        engine::Template prefab;
        engine::Color dust;
    };

    static std::vector<Cake> Cakes();
    static engine::Template Marker();
    static std::vector<engine::Template> Pickups(std::shared_ptr<engine::AudioClip> scoreAudio);

    // The pet's trigger box, the one a falling cake must meet to end the round.
    static constexpr engine::Vector3 petBox{0.5f, 0.8f, 0.5f};
    static constexpr engine::Vector3 petBoxCentre{0.0f, 0.45f, 0.0f};
};
