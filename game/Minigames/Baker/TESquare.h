// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Template.h"
#include "engine/Tween/AnimationCurve.h"

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class GameObject;
class Transform;
} // namespace engine

class TEPlayerCharacter;

// One pedestal of the Baker board. Cakes dropped on it stack up one unit each; it keeps two heights:
// the logical one, raised as soon as a cake starts to fall (what the waves choose by), and its landed
// top (`position().y`, what the pet stands and steps on). Keeps at most `maxCakes` cakes.
class TESquare : public engine::Component {
public:
    static constexpr int maxCakes = 9;
    // Cakes start this far above the landed top.
    static constexpr float dropHeight = 20.0f;

    // Scene data.
    int firstInt = 0;
    int secondInt = 0;
    // The starting height until the pedestal starts; then the logical height.
    float height = 0.0f;
    std::vector<engine::Color> _colors; // one per cake template: the landing dust of its top cake
    engine::Handle<TEPlayerCharacter> player;
    std::shared_ptr<engine::AudioClip> cakeFall;
    std::vector<engine::Template> cubePrefabs;
    engine::Template circlePrefab;
    engine::AnimationCurve animationCurve;
    engine::Handle<engine::Transform> parentTransform;
    float timeMove = 1.0f;

    const std::vector<engine::Color>& colors() const { return _colors; }
    // x and z of the pedestal; y is the top of its landed cakes.
    engine::Vector3 position() const { return top; }
    int currentColors() const { return topColour; }
    int index() const { return lastTemplate; }
    int cakeCount() const { return static_cast<int>(cubeList.size()); }
    const std::vector<engine::Handle<engine::GameObject>>& cakes() const { return cubeList; }
    // The colour of the top cake's dust.
    engine::Color topColor() const;

    // Drops the next cake template from high above onto the pedestal.
    void SpawnCube();

protected:
    void Start() override;
    void Update() override;

private:
    void Land(engine::Handle<engine::GameObject> cake, engine::Handle<engine::GameObject> marker,
              int cakeTemplate);

    engine::Vector3 top{0.0f};
    int topColour = 0;
    int lastTemplate = 0;
    std::vector<engine::Handle<engine::GameObject>> cubeList;
    std::vector<engine::Handle<engine::GameObject>> circlesList;
};
