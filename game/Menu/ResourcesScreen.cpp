// SPDX-License-Identifier: MIT
#include "game/Menu/ResourcesScreen.h"

#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/RectTransform.h"
#include "game/Management/GameManager.h"
#include "game/Menu/ShopMenus.h"

#include <string>

namespace {

// The badge round the number is the text's parent: rebuilt at once, it fits the new number this frame.
void Show(engine::Text* text, int value)
{
    if (text == nullptr) {
        return;
    }
    text->text(std::to_string(value));
    if (auto* badge = dynamic_cast<engine::RectTransform*>(text->transform()->parent())) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(badge);
    }
}

void Rebind(engine::Button* button, std::function<void()> action)
{
    if (button != nullptr) {
        button->onClick().RemoveAllCodeListeners();
        button->onClick().AddListener(std::move(action));
    }
}

} // namespace

void ResourcesScreen::parts(const Parts& value)
{
    coins = value.coinsButton;
    coinsLabel = value.coinsText;
    gems = value.gemsButton;
    gemsLabel = value.gemsText;
    gifts = value.giftsButton;
    giftsLabel = value.giftsText;
    // Given after OnEnable (outside a scene builder), the gifts badge decides its listening here.
    if (isActiveAndEnabled()) {
        Listen();
    }
}

void ResourcesScreen::OnEnable()
{
    Listen();
}

void ResourcesScreen::Listen()
{
    coinsChanged = GameManager::OnUpdatedCoins.Add([this](int value) { OnUpdatedCoins(value); });
    gemsChanged = GameManager::OnUpdatedGems.Add([this](int value) { OnUpdatedGems(value); });
    // A wallet without a gifts badge takes no interest in gifts.
    if (gifts) {
        giftsChanged = GameManager::OnUpdatedGifts.Add([this](int value) { OnUpdatedGifts(value); });
    } else {
        giftsChanged.Reset();
    }
}

void ResourcesScreen::OnDisable()
{
    coinsChanged.Reset();
    gemsChanged.Reset();
    giftsChanged.Reset();
}

void ResourcesScreen::UpdateResources()
{
    GameManager* game = GameManager::instance();
    if (!game->hasGameData()) {
        return;
    }
    Rebind(coins.get(), [] { ShopMenus::OpenStore(); });
    OnUpdatedCoins(game->coins());
    Rebind(gems.get(), [] { ShopMenus::OpenStore(); });
    OnUpdatedGems(game->gems());
    if (gifts) {
        Rebind(gifts.get(), [] { ShopMenus::OpenGifts(); });
        OnUpdatedGifts(game->gifts());
    }
}

void ResourcesScreen::OnUpdatedCoins(int value)
{
    Show(coinsLabel.get(), value);
}

void ResourcesScreen::OnUpdatedGems(int value)
{
    Show(gemsLabel.get(), value);
}

void ResourcesScreen::OnUpdatedGifts(int value)
{
    Show(giftsLabel.get(), value);
}
