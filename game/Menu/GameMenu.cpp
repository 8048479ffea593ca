// SPDX-License-Identifier: MIT
#include "game/Menu/GameMenu.h"

#include "engine/Tween/Tweens.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UITweens.h"
#include "framework/Management/Avatar/AvatarManager.h"
#include "framework/Management/User/UserManager.h"
#include "framework/Menu/User/UserMenu.h"
#include "game/Management/LevelManager.h"
#include "game/Menu/FillRatio.h"
#include "game/Menu/ResourcesScreen.h"
#include "game/Menu/ShopMenus.h"
#include "game/Menu/StateScreen.h"

#include <string>

namespace {

void Rebind(engine::Button* button, std::function<void()> action)
{
    if (button != nullptr) {
        button->onClick().RemoveAllCodeListeners();
        button->onClick().AddListener(std::move(action));
    }
}

} // namespace

void GameMenu::parts(const Parts& value)
{
    resources = value.resourcesScreen;
    user = value.userButton;
    avatar = value.avatarImage;
    xp = value.xpImage;
    level = value.levelText;
    store = value.storeButton;
    states = value.statesCanvas;
    global = value.globalState;
    needs = {value.healthState, value.funState, value.energyState, value.foodState, value.hygieneState};
}

std::array<StateScreen*, 5> GameMenu::needStates() const
{
    return {needs[0].get(), needs[1].get(), needs[2].get(), needs[3].get(), needs[4].get()};
}

void GameMenu::Open(Callback callback)
{
    // The base ignores this Open; subscribing first would leave the handlers of an open that never
    // happened (and, with plain listener lists, twice).
    if (isOpen()) {
        return;
    }
    userUpdated = Orvalis::UserManager::onUserUpdated.Add(
        [this](const Orvalis::UserData& data) { OnUserUpdated(data); });
    if (const Orvalis::UserData* signedIn = Orvalis::UserManager::instance()->data()) {
        OnUserUpdated(*signedIn);
    }
    levelUpdated = LevelManager::OnUpdatedLevel.Add([this] { OnUpdatedLevel(); });
    OnUpdatedLevel();
    if (ResourcesScreen* wallet = resources.get()) {
        wallet->UpdateResources();
    }
    Rebind(user.get(), [] {
        if (Orvalis::UserMenu* account = Orvalis::UserMenu::instance()) {
            account->Open();
        }
    });
    Rebind(store.get(), [] { ShopMenus::OpenStore(); });
    if (StateScreen* overall = global.get()) {
        const engine::Handle<GameMenu> self(this);
        Rebind(overall->actionButton(), [self] {
            if (GameMenu* menu = self.get()) {
                menu->TogglePanel();
            }
        });
        overall->UpdateState();
    }
    for (StateScreen* need : needStates()) {
        if (need != nullptr) {
            need->UpdateState();
            Rebind(need->actionButton(), [] {});
        }
    }
    Menu::Open(std::move(callback));
}

void GameMenu::Close(Callback callback)
{
    userUpdated.Reset();
    levelUpdated.Reset();
    Menu::Close(std::move(callback));
}

void GameMenu::OnUserUpdated(const Orvalis::UserData& data)
{
    const Orvalis::AvatarData* shown = Orvalis::AvatarManager::instance()->Get(data.avatar);
    engine::Image* picture = avatar.get();
    if (shown != nullptr && picture != nullptr) {
        picture->sprite(shown->icon);
    }
}

void GameMenu::OnUpdatedLevel()
{
    const LevelManager* levels = LevelManager::instance();
    if (engine::Image* bar = xp.get()) {
        engine::UITweens::Fill(bar,
                             FillRatio(static_cast<float>(levels->xp()), static_cast<float>(levels->maxXp())),
                             xpFillTime);
    }
    engine::Text* text = level.get();
    if (text == nullptr || text->text() == std::to_string(levels->level())) {
        return;
    }
    const engine::Handle<engine::Transform> popped(text->transform());
    const engine::Handle<engine::Text> shown(text);
    // A level reached while the last pop still runs starts a new one from the scale it has now.
    engine::Tweens::Kill(popped);
    engine::Tweens::Scale(popped, levelPopScale, levelPopTime).OnComplete([popped, shown] {
        if (engine::Text* number = shown.get()) {
            number->text(std::to_string(LevelManager::instance()->level()));
        }
        engine::Tweens::Scale(popped, 1.0f, levelPopTime);
    });
}

void GameMenu::TogglePanel()
{
    engine::CanvasGroup* panel = states.get();
    if (panel == nullptr) {
        return;
    }
    const float alpha = panel->alpha();
    // Still fading: the press is ignored, so the panel ends where the first press sent it.
    if (alpha != 0.0f && alpha != 1.0f) {
        return;
    }
    const bool showing = alpha == 0.0f;
    engine::Tweens::Scale(engine::Handle<engine::Transform>(panel->transform()), showing ? 1.0f : 0.0f,
                          panelTime);
    panel->interactable(showing);
    panel->blocksRaycasts(showing);
    Fade(panel, showing ? 1.0f : 0.0f, panelTime, {});
}
