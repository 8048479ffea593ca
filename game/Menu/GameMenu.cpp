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
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialObject.h"

#include <string>

namespace {

void Rebind(engine::Button* button, std::function<void()> action)
{
    if (button != nullptr) {
        button->onClick().RemoveAllCodeListeners();
        button->onClick().AddListener(std::move(action));
    }
}

// The names the tour gives the status display's targets, in the order user button, overall bar, then
// the need bars as needStates() lists them.
constexpr std::array<const char*, 7> targetNames{
    "GameMenu.userButton",  "GameMenu.globalState", "GameMenu.healthState", "GameMenu.funState",
    "GameMenu.energyState", "GameMenu.foodState",   "GameMenu.hygieneState"};

// Reports a press to the tutorial; a widget without its marker reports nothing.
void ReportTutorial(engine::Component* widget)
{
    if (widget == nullptr) {
        return;
    }
    if (auto* marker = widget->gameObject()->GetComponent<TutorialObject>()) {
        marker->Interact(0);
    }
}

// Which step a marker ends is known only once the tour is loaded, after the menus are built, so each
// opening gives the markers their steps again.
void MarkForTour(engine::Component* widget, const char* targetName)
{
    if (widget == nullptr) {
        return;
    }
    if (auto* marker = widget->gameObject()->GetComponent<TutorialObject>()) {
        marker->Setup(TutorialManager::instance()->TargetStep(targetName), TutorialObject::Type::Interface);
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
    const engine::Handle<GameMenu> self(this);
    MarkForTour(user.get(), targetNames[0]);
    MarkForTour(global.get(), targetNames[1]);
    for (std::size_t i = 0; i < needs.size(); ++i) {
        MarkForTour(needs[i].get(), targetNames[i + 2]);
    }
    Rebind(user.get(), [self] {
        if (Orvalis::UserMenu* account = Orvalis::UserMenu::instance()) {
            account->Open();
        }
        if (GameMenu* menu = self.get()) {
            ReportTutorial(menu->user.get());
        }
    });
    Rebind(store.get(), [] { ShopMenus::OpenStore(); });
    if (StateScreen* overall = global.get()) {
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
            // A need bar's button only tells the tutorial it was pressed.
            const engine::Handle<StateScreen> bar(need);
            Rebind(need->actionButton(), [bar] { ReportTutorial(bar.get()); });
        }
    }
    Menu::Open(std::move(callback));
    // Opening brings a menu to the front, but the status display lies under every screen and dialog
    // over the house, whichever opened first: it reopens after the city map and after the house's
    // set-up, when another screen may already be up.
    if (engine::RectTransform* own = rectTransform()) {
        own->SetAsFirstSibling();
    }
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
        engine::UITweens::Fill(
            bar, FillRatio(static_cast<float>(levels->xp()), static_cast<float>(levels->maxXp())),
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
    ReportTutorial(global.get());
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
