// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Menu/Menu.h"

// The display over a running round: its score and coins, and a button to leave the round (after a
// yes/no question), which pays what was earned so far. It follows the host only while open. Built by
// MinigameMenuTemplates::BuildMinigameMenu.
class MinigameMenu : public Orvalis::Menu<MinigameMenu> {
public:
    static constexpr const char* exitQuestion = "dialogue_minigame_exit";

    void Open(Callback callback = {}) override;
    void Close(Callback callback = {}) override;

    struct Parts {
        engine::Text* scoreText = nullptr;
        engine::Text* coinsText = nullptr;
        engine::Button* closeButton = nullptr;
    };
    void parts(const Parts& value);

    engine::Text* scoreText() const { return score.get(); }
    engine::Text* coinsText() const { return coins.get(); }
    engine::Button* closeButton() const { return close.get(); }

private:
    engine::Handle<engine::Text> score;
    engine::Handle<engine::Text> coins;
    engine::Handle<engine::Button> close;
    engine::Subscription scoreChanged;
    engine::Subscription coinsChanged;
};
