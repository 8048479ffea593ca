// SPDX-License-Identifier: MIT
#include "game/Menu/GiftMenu.h"

#include "engine/Platform/LocalClock.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/LayoutRebuilder.h"
#include "framework/Management/Advertisement/AdvertisementManager.h"
#include "framework/Menu/LoadingMenu.h"
#include "game/Data/GameDate.h"
#include "game/Management/EventManager.h"
#include "game/Management/GameManager.h"
#include "game/Menu/GiftRewardMenu.h"
#include "game/Menu/GiftRoll.h"
#include "game/Menu/GiftWindow.h"

#include <chrono>

namespace {

// When the last advert gift was earned; an empty or unreadable date counts as a year ago.
std::optional<engine::DateTime> LastAdvertGift()
{
    // Without game data the result is empty too, just as for an unreadable date, so a caller that
    // wants to write the date has to ask hasGameData() itself, as Open does.
    const GameManager* game = GameManager::instance();
    return game->hasGameData() ? GameDate::Parse(game->gameData().lastGiftAdDate) : std::nullopt;
}

} // namespace

// The raw pointers become handles here; a part left null, or destroyed later, is skipped by the
// checks at each use.
void GiftMenu::parts(const Parts& value)
{
    contentHolder = value.contentHolder;
    giftsText = value.giftsText;
    openButton = value.openButton;
    adButton = value.adButton;
    closeButton = value.closeButton;
    adButtonText = value.adButtonText;
    adCooldownText = value.adCooldownText;
}

void GiftMenu::Open(Callback callback)
{
    // Leaves before anything is subscribed; the callback of such a repeated Open is dropped.
    if (isOpen()) {
        return;
    }
    GameManager* game = GameManager::instance();
    if (game->hasGameData() && !LastAdvertGift().has_value()) {
        const engine::DateTime now = engine::LocalClock::Now();
        engine::DateTime yearAgo = now;
        // For example, 29 February 2024 becomes 29 February 2023, which is not valid, and then 28
        // February 2023.
        yearAgo.year -= 1;
        // 29 February a year back does not exist: the day before it does.
        if (!yearAgo.valid()) {
            yearAgo.day -= 1;
        }
        game->gameData().lastGiftAdDate = GameDate::ToText(yearAgo);
    }
    giftsChanged = GameManager::OnUpdatedGifts.Add([this](int gifts) { OnGiftsUpdated(gifts); });
    // The subscription only reports later changes, so the first drawing is done by hand. Without
    // game data the box shows "x0" and no open button.
    OnGiftsUpdated(game->hasGameData() ? game->gifts() : 0);
    if (engine::Button* close = closeButton.get()) {
        // Cleared first because each opening adds the listener again; otherwise a third opening
        // would leave three Close calls on one press.
        close->onClick().RemoveAllCodeListeners();
        close->onClick().AddListener([this] { Close(); });
    }
    Menu::Open(std::move(callback));
}

void GiftMenu::Close(Callback callback)
{
    // The handler captures this menu, and a closed box needs no redraw; the next Open subscribes
    // again.
    giftsChanged.Reset();
    Menu::Close(std::move(callback));
}

void GiftMenu::OnGiftsUpdated(int gifts)
{
    if (engine::Text* count = giftsText.get()) {
        count->text("x" + std::to_string(gifts));
    }
    if (engine::Button* opener = openButton.get()) {
        opener->gameObject()->SetActive(gifts > 0);
        // This runs at every redraw, so without the removal one press would open several gifts.
        opener->onClick().RemoveAllCodeListeners();
        opener->onClick().AddListener([this] { OpenGift(); });
    }
    const std::optional<engine::DateTime> last = LastAdvertGift();
    // The last advert gift must lie before the start of the current window. If that window began
    // at 12:00, a gift from 11:59 makes the advert available, while one from 12:00 or 12:30 does
    // not. No date at all counts as available.
    const bool available = !last.has_value() || *last < CurrentTime();
    if (engine::Button* advert = adButton.get()) {
        advert->interactable(available);
        advert->onClick().RemoveAllCodeListeners();
        advert->onClick().AddListener([this] { WatchAdvert(); });
    }
    if (engine::GameObject* label = adButtonText.get()) {
        label->SetActive(available);
    }
    if (engine::Text* countdown = adCooldownText.get()) {
        countdown->gameObject()->SetActive(!available);
    }
    if (engine::RectTransform* content = contentHolder.get()) {
        // Last, because the open button may just have been shown or hidden and the column has to
        // close or make the gap at once.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    }
}

void GiftMenu::Update()
{
    if (!isOpen()) {
        return;
    }
    if (engine::Text* countdown = adCooldownText.get()) {
        // Only the text is refreshed, even while it is hidden; whether the advert button can be
        // pressed stays as the last OnGiftsUpdated left it.
        countdown->text(GiftWindow::Countdown(engine::LocalClock::Now(), NextTime()));
    }
}

void GiftMenu::OpenGift()
{
    GameManager* game = GameManager::instance();
    if (!game->hasGameData() || game->gifts() <= 0) {
        return;
    }
    // The draw sees the number of gifts opened before this one, so the very first is drawn with 0;
    // the counter goes up only further down.
    const GiftReward reward = GiftRoll::Draw(game->openedGifts(), EventManager::instance()->eventType());
    // Granted before the reveal starts: closing the game during it loses nothing.
    GiftRoll::Grant(reward);
    if (GiftRewardMenu* reveal = GiftRewardMenu::instance()) {
        reveal->Reward(reward);
    }
    game->gifts(game->gifts() - 1);
    game->openedGifts(game->openedGifts() + 1);
    // Saved once, after the reward, the smaller gift count and the larger opened count are all in
    // place, so they are stored together.
    game->Save();
}

void GiftMenu::WatchAdvert()
{
    // The callbacks below capture the loading screen and not this menu, so an earned gift is still
    // counted if the box was closed in the meantime.
    Orvalis::LoadingMenu* busy = Orvalis::LoadingMenu::instance();
    if (busy == nullptr) {
        return;
    }
    busy->Open([busy] {
        Orvalis::AdvertisementManager::instance()->ShowRewarded(advertPlacement, [busy](bool earned) {
            // The loading screen closes whether or not the gift was earned; the reward is handled
            // only after that.
            busy->Close([earned] {
                if (!earned) {
                    return;
                }
                // The advert's earning is the gift: the window is spent, the box redraws.
                GameManager* game = GameManager::instance();
                if (!game->hasGameData()) {
                    return;
                }
                // The date must be set before the count: changing the count redraws the box, and
                // that redraw reads this date. The other way round the advert button would stay
                // enabled.
                game->gameData().lastGiftAdDate = GameDate::ToText(engine::LocalClock::Now());
                game->gifts(game->gifts() + 1);
                game->Save();
            });
        });
    });
}

// Not the present moment but the start of the advert window it falls in; OnGiftsUpdated compares
// the last gift with it.
engine::DateTime GiftMenu::CurrentTime() const
{
    return GiftWindow::Start(engine::LocalClock::Now(), adHoursCooldown);
}

// The end of the same window, which the countdown in Update runs towards.
engine::DateTime GiftMenu::NextTime() const
{
    return GiftWindow::End(engine::LocalClock::Now(), adHoursCooldown);
}
