// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Menu/Menu.h"
#include "game/Minigames/Minigame.h"
#include "game/Minigames/MinigameEndResponse.h"

#include <functional>
#include <string>
#include <vector>

// The screen after a round: what it earned, the best-score achievements, an offer to double the
// winnings by watching a rewarded video (once per round), and leave or play again. Opens after the
// interstitial policy has had its say. Built by MinigameMenuTemplates::BuildResultMenu.
class MinigameResultMenu : public Orvalis::Menu<MinigameResultMenu> {
public:
    using Orvalis::Menu<MinigameResultMenu>::Open;
    using AnswerCallback = std::function<void(MinigameEndResponse)>;

    static constexpr const char* placement = "endMinigame";
    static constexpr const char* rewardQuestion = "rewardedAd";
    static constexpr const char* rewardReceived = "rewardedAdReceived";

    // Answers Exit or Restart once, after the menu has faded out.
    void Open(Minigame minigame, int score, int coins, int gems, int gifts, AnswerCallback callback);

    // The four best-score achievements of a minigame, in the order they are checked; none for another
    // value.
    static std::vector<std::string> BestScoreAchievements(Minigame minigame);

    struct Parts {
        engine::Text* scoreText = nullptr;
        engine::GameObject* coinsHolder = nullptr;
        engine::Text* coinsText = nullptr;
        engine::GameObject* gemsHolder = nullptr;
        engine::Text* gemsText = nullptr;
        engine::GameObject* giftsHolder = nullptr;
        engine::Text* giftsText = nullptr;
        engine::Button* rewardButton = nullptr;
        engine::Button* restartButton = nullptr;
        engine::Button* exitButton = nullptr;
    };
    void parts(const Parts& value);
    const Parts& parts() const { return widgets; }

private:
    void Show(Minigame minigame, int score, int coins, int gems, int gifts, AnswerCallback callback);
    void OfferReward();
    void PayReward();

    Parts widgets;
    // The round of the latest opening: the reward and the answer use these.
    int roundCoins = 0;
    int roundGems = 0;
    int roundGifts = 0;
};
