// SPDX-License-Identifier: MIT
#include "game/Minigames/MinigameResultMenu.h"

#include "framework/Management/Advertisement/AdvertisementManager.h"
#include "framework/Menu/LoadingMenu.h"
#include "framework/Menu/MessageMenu.h"
#include "game/Ads/AdvertisementController.h"
#include "game/Management/AnalyticsManager.h"
#include "game/Management/GameManager.h"

#include <memory>

// Shows a round's results and turns button presses into an Exit or Restart answer, with an
// optional rewarded video in between. The public Open goes through the interstitial first, then
// Show records the round, fills the widgets, wires the buttons and opens the menu. OfferReward and
// PayReward work from the amounts Show stored in the round fields. The widgets must have been
// handed over through parts before any opening.
void MinigameResultMenu::parts(const Parts& value)
{
    widgets = value;
}

// Builds the names from the lower-cased minigame name and the levels 1 to 4. A name of "Baker"
// gives achievement_baker_1 up to achievement_baker_4.
std::vector<std::string> MinigameResultMenu::BestScoreAchievements(Minigame minigame)
{
    std::string name = MinigameName(minigame);
    // Without this, a value that has no name would yield malformed names such as achievement__1.
    if (name.empty()) {
        return {};
    }
    for (char& letter : name) {
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which a plain char can hold.
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    std::vector<std::string> names;
    for (int level = 1; level <= 4; ++level) {
        names.push_back("achievement_" + name + "_" + std::to_string(level));
    }
    return names;
}

void MinigameResultMenu::Open(Minigame minigame, int score, int coins, int gems, int gifts,
                              AnswerCallback callback)
{
    // The round's values are captured by copy, so they are still valid if Show runs after this
    // call has returned.
    AdvertisementController::instance()->ShowInterstitial(
        placement, [this, minigame, score, coins, gems, gifts, callback = std::move(callback)] {
            Show(minigame, score, coins, gems, gifts, callback);
        });
}

void MinigameResultMenu::Show(Minigame minigame, int score, int coins, int gems, int gifts,
                              AnswerCallback callback)
{
    AnalyticsManager::instance()->SetGameEvent(MinigameName(minigame), score, coins, gems);
    // Kept in members because PayReward runs from a later callback that receives only whether the
    // video was rewarded.
    roundCoins = coins;
    roundGems = gems;
    roundGifts = gifts;

    widgets.scoreText->text(std::to_string(score));
    // A row shows only for a positive amount. The text is written in either case, so no number
    // from an earlier round is left behind.
    widgets.coinsHolder->SetActive(coins > 0);
    widgets.coinsText->text(std::to_string(coins));
    widgets.gemsHolder->SetActive(gems > 0);
    widgets.gemsText->text(std::to_string(gems));
    widgets.giftsHolder->SetActive(gifts > 0);
    widgets.giftsText->text(std::to_string(gifts));

    for (const std::string& name : BestScoreAchievements(minigame)) {
        GameManager::CheckAchievement(name, false, score);
    }

    const bool winnings = coins > 0 || gems > 0 || gifts > 0;
    widgets.rewardButton->gameObject()->SetActive(winnings);
    // Besides enabling the button, this marks the doubling as still unpaid. PayReward tests and
    // clears the same flag, so each opening with winnings allows it once.
    widgets.rewardButton->interactable(winnings);

    // One answer per opening, whichever button is pressed first.
    auto answered = std::make_shared<bool>(false);
    // Both button listeners hold their own copy of this lambda, so the flag is shared through a
    // pointer; a bool captured by value would let Exit and Restart each answer once.
    const auto answer = [this, callback, answered](MinigameEndResponse response) {
        if (*answered) {
            return;
        }
        *answered = true;
        Close([callback, response] {
            if (callback) {
                callback(response);
            }
        });
    };
    // The widgets are reused between openings, so the old listeners must go first, or an earlier
    // round's callback would answer too. The reward button does not use answer, which keeps the
    // menu open after a video.
    widgets.rewardButton->onClick().RemoveAllCodeListeners();
    widgets.rewardButton->onClick().AddListener([this] { OfferReward(); });
    widgets.exitButton->onClick().RemoveAllCodeListeners();
    widgets.exitButton->onClick().AddListener([answer] { answer(MinigameEndResponse::Exit); });
    widgets.restartButton->onClick().RemoveAllCodeListeners();
    widgets.restartButton->onClick().AddListener([answer] { answer(MinigameEndResponse::Restart); });

    Open();
}

// Chains four asynchronous steps: the question, the loading overlay, the video, and closing the
// overlay. Payment comes last, so its message opens only after the overlay has closed; declining
// the video or not earning the reward leaves the menu as it was.
void MinigameResultMenu::OfferReward()
{
    Orvalis::MessageMenu::instance()->Open(rewardQuestion, std::function<void(bool)>([this](bool watch) {
                                               if (!watch) {
                                                   return;
                                               }
                                               Orvalis::LoadingMenu* busy = Orvalis::LoadingMenu::instance();
                                               busy->Open([this, busy] {
                                                   Orvalis::AdvertisementManager::instance()->ShowRewarded(
                                                       placement, [this, busy](bool rewarded) {
                                                           busy->Close([this, rewarded] {
                                                               if (rewarded) {
                                                                   PayReward();
                                                               }
                                                           });
                                                       });
                                               });
                                           }));
}

void MinigameResultMenu::PayReward()
{
    // Only one doubling per round, even if a second video was asked for before this one answered.
    if (!widgets.rewardButton->interactable()) {
        return;
    }
    // Cleared before anything is paid, so a second call stops at the check above.
    widgets.rewardButton->interactable(false);
    Orvalis::MessageMenu::instance()->Open(rewardReceived, std::function<void()>());
    GameManager* game = GameManager::instance();
    // Adds the round's amounts once while the texts below show them doubled: with 30 coins won, 30
    // are added here and the screen shows 60.
    game->coins(game->coins() + roundCoins);
    game->gems(game->gems() + roundGems);
    game->gifts(game->gifts() + roundGifts);
    // Saved after all three balances are set, so one save covers the whole reward.
    game->Save();
    widgets.coinsText->text(std::to_string(2 * roundCoins));
    widgets.gemsText->text(std::to_string(2 * roundGems));
    widgets.giftsText->text(std::to_string(2 * roundGifts));
}
