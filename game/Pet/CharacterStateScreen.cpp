// SPDX-License-Identifier: MIT
#include "game/Pet/CharacterStateScreen.h"

#include "engine/App/Time.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Image.h"
#include "game/Management/GameManager.h"

#include <algorithm>
#include <numeric>

// Runs the need bubble as a repeating cycle of two countdowns, one hidden and one for viewing.
// Start hides the bubble and loads both timers; Update counts the first down, calls Check once
// when it runs out, then counts the second down and reloads both. Check turns the game's values
// into ratios, lets NeedToShow choose, and starts the growing tween.
std::optional<std::string> CharacterStateScreen::NeedToShow(const std::array<float, 5>& ratios,
                                                            float alertValue)
{
    std::array<std::size_t, 5> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Indices are sorted instead of the ratios so the winner still leads to its key. Ratios {0.9,
    // 0.2, 0.5, 0.2, 1.0} give the order 1, 3, 2, 0, 4, hence "fun"; the stable sort keeps 1 ahead
    // of 3.
    std::stable_sort(order.begin(), order.end(),
                     [&ratios](std::size_t a, std::size_t b) { return ratios[a] < ratios[b]; });
    const std::size_t lowest = order.front();
    if (ratios[lowest] > alertValue) {
        return std::nullopt;
    }
    return std::string(needKeys[lowest]);
}

void CharacterStateScreen::cameraTransform(engine::Transform* value)
{
    cameraHandle = value;
}

void CharacterStateScreen::stateImage(engine::Image* value)
{
    image = value;
}

void CharacterStateScreen::Start()
{
    // The scale set by the builder is the bubble's full size. It must be read before the next line
    // zeroes it, because Check grows the bubble back to this value.
    scale = transform()->localScale().x;
    transform()->localScale(engine::Vector3(0.0f));
    currentCooldown = cooldown;
    currentTime = time;
}

void CharacterStateScreen::Update()
{
    if (!GameManager::instance()->hasGameData()) {
        return;
    }
    if (currentCooldown > 0.0f) {
        currentCooldown -= engine::Time::deltaTime();
        if (currentCooldown <= 0.0f) {
            Check();
        }
        // In the frame the cooldown ends, control falls through to the viewing countdown. That
        // countdown runs even if Check showed nothing, so with the default values a cycle takes
        // about 6 + 3 = 9 seconds either way.
        if (currentCooldown > 0.0f) {
            return;
        }
    }
    if (engine::Transform* view = cameraHandle.get()) {
        transform()->rotation(view->rotation());
    }
    if (currentTime > 0.0f) {
        currentTime -= engine::Time::deltaTime();
        if (currentTime <= 0.0f) {
            engine::Tweens::Scale(transform(), 0.0f, growTime);
            currentCooldown = cooldown;
            currentTime = time;
        }
    }
}

void CharacterStateScreen::Check()
{
    const GameManager* game = GameManager::instance();
    const auto ratio = [](int value, int max) { return static_cast<float>(value) / static_cast<float>(max); };
    // The order must match needKeys, since NeedToShow returns the key at the index of the lowest
    // ratio.
    const std::array<float, 5> ratios{
        ratio(game->health(), game->maxHealth()), ratio(game->fun(), game->maxFun()),
        ratio(game->energy(), game->maxEnergy()), ratio(game->food(), game->maxFood()),
        ratio(game->hygiene(), game->maxHygiene())};
    const std::optional<std::string> need = NeedToShow(ratios, alertValue);
    // The television is asked only here, so opening it later does not shrink a bubble that is
    // already up.
    if (!need || (televisionOpen && televisionOpen())) {
        return;
    }
    for (const StateInfo& info : infos) {
        if (info.state == *need && image) {
            image->sprite(info.icon);
        }
    }
    // The event is static, so the callback captures nothing and does not depend on this component
    // still existing.
    engine::Tweens::Scale(transform(), scale, growTime).OnComplete([] { OnStateScreen.Raise(); });
}
