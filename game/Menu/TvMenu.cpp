// SPDX-License-Identifier: MIT
#include "game/Menu/TvMenu.h"

#include "base/Log.h"
#include "engine/App/Time.h"
#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Image.h"
#include "framework/Management/Audio/AudioManager.h"
#include "game/Management/GameManager.h"
#include "game/Menu/CareMenuFrame.h"
#include "game/Menu/StateScreen.h"
#include "game/Menu/TvMenuState.h"
#include "game/Tutorial/TutorialManager.h"

namespace {

// Both tints have alpha 1, so marking a channel changes only the brightness of its picture, not
// its transparency.
constexpr engine::Color chosenTint{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color otherTint{1.0f, 1.0f, 1.0f, 1.0f};

// The picture on the button's first child, which the menu tints to mark the channel on.
engine::Image* Marker(engine::Button* button)
{
    // A channel button without children gives null here, and ChangeChannel then skips the tint but
    // still switches the channel.
    if (button == nullptr || button->transform()->childCount() == 0) {
        return nullptr;
    }
    return button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>();
}

} // namespace

void TvMenu::parts(const Parts& value)
{
    closeButton = value.closeButton;
    funState = value.funState;
    // Empty slots are stored as null rather than skipped, so a button's position in the array
    // stays equal to its channel number. Each call adds listeners to the buttons it is given.
    for (int i = 0; i < channelCount; ++i) {
        engine::Button* button = value.channelButtons[static_cast<std::size_t>(i)];
        channelButtons[static_cast<std::size_t>(i)] = button;
        if (button != nullptr) {
            engine::Handle<TvMenu> self(this);
            button->onClick().AddTemplateListener([self, i] {
                if (TvMenu* menu = self.get()) {
                    menu->ChangeChannel(i);
                }
            });
        }
    }
}

// `callback` does not run when the menu opens: it travels into the close button's listener and
// from there into Close. The bubble and the ambient noise start at once, while the menu itself
// opens only when HideStatusDisplay calls back. The lambdas hold a handle because the menu may be
// gone by then.
void TvMenu::Open(Callback callback)
{
    if (isOpen()) {
        return;
    }
    CheckAchievements();
    if (StateScreen* bar = funState.get()) {
        bar->UpdateState();
    }
    if (TvMenuState* bubble = TvMenuState::instance()) {
        bubble->Open();
    }
    if (Orvalis::AudioManager* audio = Orvalis::AudioManager::instance()) {
        audio->PlayAmbient(noise, 0.0f);
    }
    engine::Handle<TvMenu> self(this);
    CareMenuFrame::HideStatusDisplay([self, callback = std::move(callback)]() mutable {
        TvMenu* menu = self.get();
        if (menu == nullptr) {
            return;
        }
        if (engine::Button* close = menu->closeButton.get()) {
            // The same button serves every opening. Without this, the listener of an earlier
            // opening would remain and could call Close with its outdated callback first, and
            // `closing` would then turn the current one away.
            close->onClick().RemoveAllCodeListeners();
            close->onClick().AddListener([self, callback = std::move(callback)] {
                if (TvMenu* shown = self.get()) {
                    shown->Close(callback);
                }
            });
        }
        // The qualified call reaches the base version; a plain Open() would come back into this
        // override. It has to precede ChangeChannel(0), which does nothing while isOpen() is
        // false.
        menu->Menu::Open();
        TutorialManager::instance()->LoadTutorial(openingStep);
        menu->ChangeChannel(0);
    });
}

void TvMenu::Close(Callback callback)
{
    if (!isOpen() || closing) {
        return;
    }
    // Set before the status display returns and the fade starts, because isOpen() alone would
    // still let a second request through during that time.
    closing = true;
    GameManager::instance()->Save();
    if (TvMenuState* bubble = TvMenuState::instance()) {
        bubble->Close();
    }
    if (Orvalis::AudioManager* audio = Orvalis::AudioManager::instance()) {
        audio->PlayAmbient(nullptr, 0.0f);
    }
    engine::Handle<TvMenu> self(this);
    CareMenuFrame::ShowStatusDisplay([self, callback = std::move(callback)]() mutable {
        TvMenu* menu = self.get();
        if (menu == nullptr) {
            return;
        }
        menu->Menu::Close([self, callback = std::move(callback)] {
            // Only the flag depends on the menu still existing; the callback, the dark screens and
            // the tutorial step follow either way. The flag is cleared before `callback` runs, so
            // a callback that reopens the menu does not find it still set.
            if (TvMenu* closed = self.get()) {
                closed->closing = false;
            }
            if (callback) {
                callback();
            }
            // Closed by now, so the screens go dark.
            OnTvUpdated.Raise(0);
            TutorialManager::instance()->LoadTutorial(closedStep);
        });
    });
}

void TvMenu::ChangeChannel(int chosen)
{
    if (!isOpen()) {
        return;
    }
    if (chosen < 0 || chosen >= channelCount) {
        engine::Log::Warning("TvMenu: there is no channel {}", chosen);
        return;
    }
    channel = chosen;
    if (engine::Image* marker = Marker(channelButtons[static_cast<std::size_t>(chosen)].get())) {
        marker->color(chosenTint);
    }
    // Raised here so the new channel shows at once instead of waiting for Update. imageChangeTimer
    // is not restarted, so with 1 second left on it the next picture follows after about 1 second,
    // not 3.
    OnTvUpdated.Raise(channel);
    // Every other marker is reset, so the previously chosen channel need not be known.
    for (int i = 0; i < channelCount; ++i) {
        if (i == chosen) {
            continue;
        }
        if (engine::Image* marker = Marker(channelButtons[static_cast<std::size_t>(i)].get())) {
            marker->color(otherTint);
        }
    }
}

void TvMenu::Update()
{
    if (!isOpen()) {
        return;
    }
    const float delta = engine::Time::deltaTime();
    // The timer counts only while the menu is open. With updates of 0.5 seconds, six of them take
    // it from 3.0 to 0 and the seventh raises the event and refills it.
    if (imageChangeTimer <= 0.0f) {
        OnTvUpdated.Raise(channel);
        imageChangeTimer = frameTime;
    } else {
        imageChangeTimer -= delta;
    }
    // `watching` starts at 0, so the first update after the first opening picks a favourite before
    // any fun can be given. Open and Close leave both countdowns alone, so a later visit resumes
    // them.
    if (watching <= 0.0f) {
        // Both ends included: every channel can be the favourite, for 1, 2, 3 or 4 seconds.
        favorite = engine::Random::Range(0, channelCount);
        watching = static_cast<float>(engine::Random::Range(1, 5));
        return;
    }
    TvMenuState* bubble = TvMenuState::instance();
    if (channel != favorite) {
        if (bubble != nullptr) {
            bubble->Set(false);
        }
        return;
    }
    // funTimer also starts at 0, so the first point comes without a wait. The update that gives a
    // point moves neither countdown. Without game data no point is given, yet the cooldown still
    // starts.
    if (funTimer <= 0.0f) {
        GameManager* game = GameManager::instance();
        if (game->hasGameData()) {
            game->fun(game->fun() + 1);
        }
        funTimer = funAdditionCooldown;
        return;
    }
    watching -= delta;
    funTimer -= delta;
    if (bubble != nullptr) {
        bubble->Set(true);
    }
}

void TvMenu::CheckAchievements()
{
    for (const char* name :
         {"achievement_tv_1", "achievement_tv_2", "achievement_tv_3", "achievement_tv_4"}) {
        GameManager::CheckAchievement(name, true, 0);
    }
}
