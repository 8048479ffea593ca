// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Audio/AudioSource.h"
#include "engine/Routine/Routine.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Management/Audio/AudioManager.h"
#include "framework/Menu/Menu.h"

#include <functional>
#include <string>

struct ConsumableData;
struct GiftReward;
struct PurchasableEntityData;

// The reveal of an opened gift: over a suspense sound the icon flips among coins, gems and catalogue
// items for a second and a half, then lands on what the gift held (granted already), with its name
// and amount; the get button closes it over the gift box.
class GiftRewardMenu : public Orvalis::Menu<GiftRewardMenu> {
public:
    static constexpr int flips = 30;
    static constexpr float flipTime = 0.05f;

    void Open(Callback callback = {}) override;

    void RewardCoins(int amount);
    void RewardGems(int amount);
    void RewardConsumable(const ConsumableData& consumable, int amount);
    void RewardPurchasable(const PurchasableEntityData& purchasable);
    // The one of the four above that fits the reward.
    void Reward(const GiftReward& reward);

    struct Parts {
        std::string coinIcon;
        std::string gemIcon;
        Orvalis::AudioManager::Clip giftLoadAudio;
        Orvalis::AudioManager::Clip rewardAudio;
        engine::RectTransform* contentHolder = nullptr;
        engine::Image* iconImage = nullptr;
        engine::Text* nameText = nullptr;
        engine::Text* amountText = nullptr;
        engine::Button* getButton = nullptr;
    };
    void parts(const Parts& value);

private:
    using Reveal = std::function<void()>;

    // Shows or hides the two texts, empties them and the icon, opens the menu and, once it has faded
    // in, starts the flips that end in `reveal`.
    void Prepare(bool showName, bool showAmount, Reveal reveal);
    engine::Routine OpenCoroutine(Reveal reveal);

    std::string coinIcon;
    std::string gemIcon;
    engine::AudioSource giftLoadAudioSource;
    Orvalis::AudioManager::Clip rewardAudio;
    engine::Handle<engine::RectTransform> contentHolder;
    engine::Handle<engine::Image> iconImage;
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> amountText;
    engine::Handle<engine::Button> getButton;
};
