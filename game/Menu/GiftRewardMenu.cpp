// SPDX-License-Identifier: MIT
#include "game/Menu/GiftRewardMenu.h"

#include "base/Log.h"
#include "engine/Core/Random.h"
#include "engine/Routine/Routines.h"
#include "engine/Routine/Waits.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/LayoutRebuilder.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "game/Data/ConsumableData.h"
#include "game/Data/PurchasableRef.h"
#include "game/Management/DataManager.h"
#include "game/Menu/GiftRoll.h"

namespace {

// Shows a gift's reward as a short slot-machine reveal and changes nothing in the game record.
// Each reward call hands Prepare a callable that fills in the icon and the texts. Prepare blanks
// the widgets and opens the menu, and the open callback starts a coroutine that flips random
// icons, runs the callable and plays the reward sound. The get button is disabled by Open and
// enabled after the reveal, so it can't close the menu early. The widgets must have been set
// through parts first.
constexpr float popScale = 1.4f;
constexpr float popTime = 0.1f;

// The catalogue an item's name is found in, as the name of its text table; empty when none has it.
std::string TableOf(const std::string& name)
{
    // The first catalogue that knows the name wins, so a name found in two of them is translated
    // from the earlier table. A catalogue that isn't loaded is passed over.
    const DataManager* data = DataManager::instance();
    if (data->skins && data->skins->Get(name) != nullptr) {
        return "Skin";
    }
    if (data->clothes && data->clothes->Get(name) != nullptr) {
        return "Cloth";
    }
    if (data->complements && data->complements->Get(name) != nullptr) {
        return "Complement";
    }
    if (data->surfaces && data->surfaces->Get(name) != nullptr) {
        return "Surface";
    }
    if (data->furnitures && data->furnitures->Get(name) != nullptr) {
        return "Furniture";
    }
    if (data->musics && data->musics->Get(name) != nullptr) {
        return "Music";
    }
    return "";
}

// The text is emptied even when it is shown, so the previous gift's name or amount isn't seen
// during the flips.
void Show(const engine::Handle<engine::Text>& text, bool shown)
{
    if (engine::Text* label = text.get()) {
        label->gameObject()->SetActive(shown);
        label->text("");
    }
}

} // namespace

void GiftRewardMenu::parts(const Parts& value)
{
    coinIcon = value.coinIcon;
    gemIcon = value.gemIcon;
    giftLoadAudioSource.clip(value.giftLoadAudio);
    // Looping keeps the sound going through the fade and the flips whatever the clip's length; the
    // coroutine stops it at the reveal.
    giftLoadAudioSource.loop(true);
    rewardAudio = value.rewardAudio;
    contentHolder = value.contentHolder;
    iconImage = value.iconImage;
    nameText = value.nameText;
    amountText = value.amountText;
    getButton = value.getButton;
}

void GiftRewardMenu::Open(Callback callback)
{
    // With the menu already open, the call has no effect and its callback is dropped, so a second
    // run of flips can't start beside the first.
    if (isOpen()) {
        return;
    }
    if (engine::Image* icon = iconImage.get()) {
        // Fully transparent while the menu fades in; the coroutine makes the icon visible when the
        // flips begin.
        icon->color({0.0f, 0.0f, 0.0f, 0.0f});
    }
    if (engine::Button* get = getButton.get()) {
        get->interactable(false);
        // Open adds a listener each time, so the earlier ones go first; otherwise the third
        // opening would call Close three times for one press.
        get->onClick().RemoveAllCodeListeners();
        get->onClick().AddListener([this] { Close(); });
    }
    giftLoadAudioSource.output(Orvalis::AudioManager::instance()->audioMixer(), "Sfx");
    giftLoadAudioSource.Play();
    Menu::Open(std::move(callback));
}

void GiftRewardMenu::RewardCoins(int amount)
{
    // Coins and gems show no name, just the icon and an amount such as "x25".
    Prepare(false, true, [this, amount] {
        iconImage->sprite(coinIcon);
        amountText->text("x" + std::to_string(amount));
    });
}

void GiftRewardMenu::RewardGems(int amount)
{
    Prepare(false, true, [this, amount] {
        iconImage->sprite(gemIcon);
        amountText->text("x" + std::to_string(amount));
    });
}

void GiftRewardMenu::RewardConsumable(const ConsumableData& consumable, int amount)
{
    // The consumable is captured by reference and read only after the fade and the flips, so it
    // must outlive them: a catalogue entry will do, a temporary won't.
    Prepare(true, true, [this, &consumable, amount] {
        iconImage->sprite(consumable.icon);
        nameText->text(Orvalis::LocalizationManager::instance()->Translate("Consumable", consumable.name));
        amountText->text("x" + std::to_string(amount));
    });
}

void GiftRewardMenu::RewardPurchasable(const PurchasableEntityData& purchasable)
{
    // An item comes singly, so its amount stays hidden. As with a consumable, the record must live
    // until the reveal.
    Prepare(true, false, [this, &purchasable] {
        iconImage->sprite(purchasable.icon);
        nameText->text(
            Orvalis::LocalizationManager::instance()->Translate(TableOf(purchasable.name), purchasable.name));
    });
}

void GiftRewardMenu::Reward(const GiftReward& reward)
{
    switch (reward.kind) {
    case GiftReward::Kind::Coins:
        RewardCoins(reward.amount);
        break;
    case GiftReward::Kind::Gems:
        RewardGems(reward.amount);
        break;
    case GiftReward::Kind::Consumable:
        if (reward.consumable != nullptr) {
            RewardConsumable(*reward.consumable, reward.amount);
        }
        break;
    case GiftReward::Kind::Item:
        if (reward.item != nullptr) {
            RewardPurchasable(*reward.item);
        }
        break;
    }
}

void GiftRewardMenu::Prepare(bool showName, bool showAmount, Reveal reveal)
{
    // The reveal callables use these three without checking them, so the menu doesn't open when
    // one is absent.
    if (iconImage.get() == nullptr || nameText.get() == nullptr || amountText.get() == nullptr) {
        return;
    }
    iconImage->sprite("");
    Show(nameText, showName);
    Show(amountText, showAmount);
    if (engine::RectTransform* content = contentHolder.get()) {
        // Showing or hiding a text changes what the content holds, so the layout is settled before
        // the menu appears.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    }
    // The closure is mutable because it moves `reveal` on into the coroutine, which keeps its own
    // copy across the waits. It can therefore serve one opening only.
    Open([this, reveal = std::move(reveal)]() mutable {
        engine::Routines::Start(*this, OpenCoroutine(std::move(reveal)));
    });
}

engine::Routine GiftRewardMenu::OpenCoroutine(Reveal reveal)
{
    if (engine::Image* icon = iconImage.get()) {
        // Half transparent during the flips, which sets the passing icons apart from the final one
        // in full white.
        icon->color({1.0f, 1.0f, 1.0f, 0.5f});
    }
    for (int flip = 0; flip < flips; ++flip) {
        // Fetched again on each pass, since the icon may have been destroyed during the wait.
        engine::Image* icon = iconImage.get();
        if (icon == nullptr) {
            co_return;
        }
        const auto& items = DataManager::instance()->purchasables;
        // The upper bound is exclusive, so this is an even choice between 0 and 1. On a 1 with an
        // empty catalogue the icon stays as it was for this flip.
        if (engine::Random::Range(0, 2) == 1) {
            if (items && !items->Get().empty()) {
                const int index = engine::Random::Range(0, static_cast<int>(items->Get().size()));
                icon->sprite(items->Get()[static_cast<std::size_t>(index)]->icon);
            }
        } else {
            // A gem turns into a coin; whatever else is showing, an item or the empty sprite
            // included, turns into a gem.
            icon->sprite(icon->sprite() == gemIcon ? coinIcon : gemIcon);
        }
        co_await engine::Seconds{flipTime};
    }
    engine::Image* icon = iconImage.get();
    if (icon == nullptr) {
        co_return;
    }
    // Runs before the log line, which reads the sprite that the callable has just set.
    reveal();
    engine::Log::Info("GiftRewardMenu: revealed {}", icon->sprite());
    icon->color(engine::Color::White());
    giftLoadAudioSource.Stop();
    Orvalis::AudioManager::instance()->PlaySfx(rewardAudio);
    if (engine::Button* get = getButton.get()) {
        get->interactable(true);
    }
    const engine::Handle<engine::Transform> popped(icon->transform());
    // Ends a tween still running on the icon, so that two don't drive its scale at once.
    engine::Tweens::Kill(popped);
    // Grows to 1.4 times the size in 0.1 seconds, then returns to 1 in another 0.1. The handle is
    // captured instead of the menu, so the second step doesn't depend on the menu.
    engine::Tweens::Scale(popped, popScale, popTime).OnComplete([popped] {
        engine::Tweens::Scale(popped, 1.0f, popTime);
    });
}
