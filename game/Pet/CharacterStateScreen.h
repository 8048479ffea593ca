// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
class Transform;
} // namespace engine

// The need bubble over the pet: after a quiet spell it looks at the five needs and, when the lowest is
// low enough, grows with that need's icon, faces the camera for a while and shrinks again. Forever.
class CharacterStateScreen : public engine::Component {
public:
    struct StateInfo {
        std::string state; // need key: "health", "fun", "energy", "food", "hygiene"
        std::string icon;  // sprite name
    };

    // Raised each time the bubble has finished growing.
    inline static engine::Event<> OnStateScreen;

    static constexpr std::array<const char*, 5> needKeys{"health", "fun", "energy", "food", "hygiene"};
    static constexpr float growTime = 0.25f;

    // The key of the need to show for these value / maximum ratios (in needKeys order): the lowest,
    // the first of equals, when it is at or below alertValue; none otherwise.
    static std::optional<std::string> NeedToShow(const std::array<float, 5>& ratios, float alertValue);

    // Scene values.
    float alertValue = 0.3f;
    float cooldown = 6.0f;
    float time = 3.0f;
    void cameraTransform(engine::Transform* value);
    void stateInfos(std::vector<StateInfo> value) { infos = std::move(value); }
    void stateImage(engine::Image* value);
    // Whether the television screen is open; the bubble stays away over it.
    void isTelevisionOpen(std::function<bool()> value) { televisionOpen = std::move(value); }

protected:
    void Start() override;
    void Update() override;

private:
    void Check();

    engine::Handle<engine::Transform> cameraHandle;
    std::vector<StateInfo> infos;
    engine::Handle<engine::Image> image;
    std::function<bool()> televisionOpen;
    float currentCooldown = 0.0f;
    float currentTime = 0.0f;
    float scale = 1.0f;
};
