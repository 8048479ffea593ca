// SPDX-License-Identifier: MIT
#pragma once

#include "engine/App/Application.h"
#include "engine/Core/Random.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneManager.h"
#include "game/Minigames/Baker/BakerScene.h"
#include "game/Minigames/Baker/TEGameManager.h"
#include "game/Minigames/Baker/TEPlayerCharacter.h"
#include "game/Minigames/Baker/TESpawn.h"
#include "game/Minigames/Baker/TESquare.h"

#include <algorithm>
#include <cstdint>

// The Baker scene as the game builds it, on the manual clock with the null renderer. A test starts
// the round itself, or holds the waves and drops cakes where it wants them.
struct BakerBoard {
    static constexpr float frame = 1.0f / 30.0f;

    TEPlayerCharacter* pet = nullptr;
    TESpawn* spawn = nullptr;

    void Build(std::uint32_t seed = 7)
    {
        engine::Random::Seed(seed);
        BakerScene::Build(*engine::SceneManager::activeScene());
        pet = engine::Object::FindFirstObjectOfType<TEPlayerCharacter>();
        spawn = engine::Object::FindFirstObjectOfType<TESpawn>();
        // The pedestals register themselves with the pet when they start.
        Frames(frame);
    }

    // The round runs, but only the cakes and pickups a test drops or lays come.
    void StartWithoutWaves()
    {
        spawn->enabled(false);
        TEGameManager::initialized(true);
    }

    static void Frames(float seconds, float step = frame)
    {
        for (float left = seconds; left > 1e-4f; left -= step) {
            engine::Application::StepFrame(std::min(step, left));
        }
    }

    TESquare* Square(int first, int second) const { return pet->square(first, second); }

    // Drops `count` cakes on a pedestal, each once the one before has landed.
    void Stack(int first, int second, int count)
    {
        for (int i = 0; i < count; ++i) {
            Square(first, second)->SpawnCube();
            Frames(Square(first, second)->timeMove + 0.1f);
        }
    }

    // A swipe toward the board step (dx, dy), as the screen sees it from the camera's corner.
    static engine::Vector2 SwipeFor(int dx, int dy)
    {
        if (dx == 1) {
            return {0.7071f, 0.7071f}; // upper right: first index + 1
        }
        if (dx == -1) {
            return {-0.7071f, -0.7071f};
        }
        if (dy == 1) {
            return {0.7071f, -0.7071f}; // lower right: second index + 1
        }
        return {-0.7071f, 0.7071f};
    }

    // Swipes and waits out the hop.
    void Hop(int dx, int dy)
    {
        pet->Move(SwipeFor(dx, dy));
        Frames(pet->moveCooldown + 0.1f);
    }
};
