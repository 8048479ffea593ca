// SPDX-License-Identifier: MIT
#include "game/Menu/StateScreen.h"

#include "engine/Tween/Tweens.h"
#include "engine/UI/UITweens.h"
#include "game/Management/GameManager.h"
#include "game/Menu/FillRatio.h"

// Turns the needs held by GameManager into the fill and colour of one bar. While enabled, the bar
// listens to OnUpdatedStates; each raise picks the value and maximum for its kind and starts two
// tweens on the image. The subscription captures this, so OnDisable has to drop it.
void StateScreen::parts(Parts value)
{
    kind = value.type;
    button = value.actionButton;
    fill = value.fillImage;
    seconds = value.fillTime;
    gradient = std::move(value.fillGradient);
}

void StateScreen::OnEnable()
{
    statesChanged = GameManager::OnUpdatedStates.Add([this] { UpdateState(); });
}

void StateScreen::OnDisable()
{
    statesChanged.Reset();
}

void StateScreen::UpdateState()
{
    GameManager* game = GameManager::instance();
    if (!game->hasGameData()) {
        return;
    }
    int value = 0;
    int max = 0;
    // Global adds up both sides: needs of 50, 60, 70, 80 and 40, each with a maximum of 100, give
    // 300 of 500. An unknown kind leaves the bar as it is.
    switch (kind) {
    case StateScreenType::Global:
        value = game->health() + game->fun() + game->energy() + game->food() + game->hygiene();
        max = game->maxHealth() + game->maxFun() + game->maxEnergy() + game->maxFood() + game->maxHygiene();
        break;
    case StateScreenType::Health:
        value = game->health();
        max = game->maxHealth();
        break;
    case StateScreenType::Fun:
        value = game->fun();
        max = game->maxFun();
        break;
    case StateScreenType::Energy:
        value = game->energy();
        max = game->maxEnergy();
        break;
    case StateScreenType::Food:
        value = game->food();
        max = game->maxFood();
        break;
    case StateScreenType::Hygiene:
        value = game->hygiene();
        max = game->maxHygiene();
        break;
    default:
        return;
    }
    UpdateFillImage(static_cast<float>(value), static_cast<float>(max));
}

void StateScreen::UpdateFillImage(float value, float max)
{
    engine::Image* image = fill.get();
    if (image == nullptr) {
        return;
    }
    // A change while the bar still moves starts from where the killed tweens left it.
    engine::Tweens::Kill(image);
    // One ratio drives both tweens, so length and colour arrive together.
    const float ratio = FillRatio(value, max);
    engine::UITweens::Fill(image, ratio, seconds);
    engine::UITweens::Tint(image, gradient.Evaluate(ratio), seconds);
}
