// SPDX-License-Identifier: MIT
#include "game/Minigames/Highway/FRGenerateMap.h"

#include "base/Log.h"
#include "engine/Animation/SmoothDamp.h"
#include "engine/App/Time.h"
#include "engine/Core/Random.h"
#include "engine/Routine/Routines.h"
#include "engine/Routine/Waits.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "game/Minigames/Highway/FRGameManager.h"
#include "game/Minigames/Highway/FRGenerateCoin.h"
#include "game/Minigames/Highway/FRPlayerCharacter.h"

#include <algorithm>

namespace {

// A removed row stays a moment so that a car or coin reading it this frame still finds it.
constexpr float rowRemovalDelay = 0.1f;

} // namespace

void FRGenerateMap::cameraTransform(engine::Transform* value)
{
    rig = value;
}

void FRGenerateMap::playerTransform(engine::Transform* value)
{
    player = value;
}

void FRGenerateMap::Update()
{
    // Until Play is pressed, and again after the pet's death, the camera stands still and rows
    // stay, but the road below is still filled up to its limit.
    if (FRGameManager::initialized() && FRPlayerCharacter::alive()) {
        RemovePassedRows();
        MoveCamera();
    }
    // One row a frame at most, so a new road takes maxTotalRow frames to fill.
    if (static_cast<int>(rows.size()) < maxTotalRow) {
        MakeRow();
    }
}

void FRGenerateMap::MakeRow()
{
    if (rowPrefab.empty()) {
        engine::Log::Error("FRGenerateMap: no row templates; the road stays as it is");
        return;
    }
    // Row 0 counts as safe too: a safeArea of 4 gives five rows of the first template, 0 to 4.
    const engine::Template& chosen = index <= safeArea
                                         ? rowPrefab.front()
                                         : rowPrefab[static_cast<std::size_t>(
                                               engine::Random::Range(0, static_cast<int>(rowPrefab.size())))];
    engine::GameObject* row = engine::Object::Instantiate(chosen, transform());
    // Placed by the running index, not by rows.size(), so removed rows don't shift new ones.
    row->transform()->position(transform()->position() +
                               engine::Vector3(0.0f, 0.0f, rowDistance * static_cast<float>(index)));
    row->transform()->rotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));

    if (auto* coins = row->GetComponent<FRGenerateCoin>()) {
        if (coins->Roll(probabilityCoin)) {
            probabilityCoin = coinRange;
        } else {
            // Misses lower the range from 1000 to 910, 820 and on to 10, then the clamp gives 0,
            // which with a progress of 0 or less makes the next draw a sure 0.
            probabilityCoin = std::clamp(probabilityCoin - coinRangeStep, 0, coinRange);
        }
        // The result is dropped, so only the first roll drives probabilityCoin. A row can get two
        // coins, even at the same place.
        coins->Roll(secondCoinRange);
    }
    ++index;
    rows.emplace_back(row);
}

void FRGenerateMap::RemovePassedRows()
{
    if (!rig) {
        return;
    }
    const float behind = rig->position().z;
    // Erasing while walking must not skip the row after a removed one.
    std::erase_if(rows, [&](const engine::Handle<engine::GameObject>& row) {
        if (!row) {
            return true;
        }
        // A row at z 3 with a distance of 6 goes once the rig reaches z 9.
        if (row->transform()->position().z + distanceLastRow > behind) {
            return false;
        }
        // The row leaves the list at once, so Update can make its successor in the same frame.
        engine::Routines::Start(*this, DestroyLater(row, rowRemovalDelay));
        return true;
    });
}

// Takes the handle by value, because the list entry it came from is erased while the routine
// waits.
engine::Routine FRGenerateMap::DestroyLater(engine::Handle<engine::GameObject> row, float seconds)
{
    co_await engine::Seconds{seconds};
    if (row) {
        engine::Object::Destroy(row.get());
    }
}

void FRGenerateMap::MoveCamera()
{
    if (!rig || !player) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    // Both positions are local, so the rig and the pet must share a parent. With an offset of -5,
    // a pet at z 12 draws the rig to 7; a rig already past that is not pulled back.
    const float chase = player->localPosition().z + offset;
    if (rig->localPosition().z < chase) {
        rig->localPosition(
            engine::SmoothDamp(rig->localPosition(), {0.0f, 0.0f, chase}, velocity, smoothTime, dt));
    }
    // Added on top of the chase, so the rig creeps on even when the pet stands still.
    rig->localPosition(rig->localPosition() +
                       rig->localRotation() * engine::Vector3(0.0f, 0.0f, cameraspeed * dt));
}
