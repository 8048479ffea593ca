// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"

#include <functional>

// Keeps the pet's death state in step with its health once the house's set-up is over, and opens or
// closes the death screen to match. The house gives it the screen (see game/Pet/README.md).
class CharacterDeath : public engine::Component {
public:
    struct DeathScreen {
        std::function<bool()> isOpen;
        std::function<void()> open;
        std::function<void()> close;
    };

    bool isSetup = false;
    bool isDeadState = false;

    // Health 0 or less: dead, and the death screen opens; otherwise alive, and it closes. Does nothing
    // before the set-up is over or while no game record is loaded.
    void CheckDeathState();

    void deathScreen(DeathScreen value) { screen = std::move(value); }
    bool deathScreenOpen() const { return screen.isOpen && screen.isOpen(); }
    void OpenDeathScreen() const;
    void CloseDeathScreen() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DeathScreen screen;
    engine::Subscription needChanges;
};
