// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Menu/Menu.h"
#include "game/Minigames/Minigame.h"

#include <functional>

// The screen before a round: the minigame's title and description, start and close. Built by
// MinigameMenuTemplates::BuildStartMenu.
class MinigameStartMenu : public Orvalis::Menu<MinigameStartMenu> {
public:
    using Orvalis::Menu<MinigameStartMenu>::Open;

    static constexpr const char* table = "Menu";

    // Answers true for start, false for close, once the menu has faded out. A new opening replaces the
    // buttons' earlier answers.
    void Open(Minigame minigame, std::function<void(bool)> callback);

    struct Parts {
        engine::RectTransform* panel = nullptr;
        engine::Text* nameText = nullptr;
        engine::Text* descriptionText = nullptr;
        engine::Button* startButton = nullptr;
        engine::Button* closeButton = nullptr;
    };
    void parts(const Parts& value);

    engine::Text* nameText() const { return name.get(); }
    engine::Text* descriptionText() const { return description.get(); }
    engine::Button* startButton() const { return start.get(); }
    engine::Button* closeButton() const { return close.get(); }

private:
    engine::Handle<engine::RectTransform> panel;
    engine::Handle<engine::Text> name;
    engine::Handle<engine::Text> description;
    engine::Handle<engine::Button> start;
    engine::Handle<engine::Button> close;
};
