// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Routine/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Template.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// The road builder: lays rows one behind the other along +z from its own position (row 0), a safe
// stretch first and then rows drawn at random, puts coins on them, removes the rows the camera has left
// behind, and drives the camera rig that scrolls forward and hurries after a pet running ahead. One in
// the Highway scene.
class FRGenerateMap : public engine::Component {
public:
    // The first coin roll's range on a row after a coin; each row without one lowers it by this much.
    static constexpr int coinRange = 1000;
    static constexpr int coinRangeStep = 90;
    // The second, independent roll's range.
    static constexpr int secondCoinRange = 100;
    static constexpr float smoothTime = 1.2f;

    // Scene data.
    std::vector<engine::Template> rowPrefab;
    float rowDistance = 3.0f;
    float distanceLastRow = 6.0f;
    float cameraspeed = 0.75f;
    float offset = -5.0f;
    int safeArea = 4;
    int maxTotalRow = 20;
    void cameraTransform(engine::Transform* value);
    engine::Transform* cameraTransform() const { return rig.get(); }
    void playerTransform(engine::Transform* value);

    int probabilityCoin = coinRange;
    int index = 0;
    const std::vector<engine::Handle<engine::GameObject>>& currentRows() const { return rows; }

    // Makes the next row ahead and rolls its coins.
    void MakeRow();

protected:
    void Update() override;

private:
    void RemovePassedRows();
    void MoveCamera();
    engine::Routine DestroyLater(engine::Handle<engine::GameObject> row, float seconds);

    engine::Handle<engine::Transform> rig;
    engine::Handle<engine::Transform> player;
    engine::Vector3 velocity{0.0f};
    std::vector<engine::Handle<engine::GameObject>> rows;
};
