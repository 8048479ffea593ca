// SPDX-License-Identifier: MIT
#include "game/Menu/BedMenu.h"

#include "base/Log.h"
#include "engine/App/Time.h"
#include "framework/Management/Application/ApplicationManager.h"
#include "game/Ads/AdvertisementController.h"
#include "game/Management/GameManager.h"
#include "game/Management/TimeManager.h"
#include "game/Menu/CareMenuFrame.h"
#include "game/Menu/StateScreen.h"
#include "game/Tutorial/TutorialManager.h"

// Puts the pet to bed and gives it energy while the menu is open. Open sets the sleeping flag,
// shows the advert and goes on in Show, which hides the status display, binds the buttons and
// opens the base menu. Close clears the flag, saves and takes the way back, while Exit quits with
// the flag still set. The flags opening and closing cover the waits in between, when isOpen alone
// would let a second request through.
void BedMenu::parts(const Parts& value)
{
    closeButton = value.closeButton;
    exitButton = value.exitButton;
    energyState = value.energyState;
}

void BedMenu::Open(Callback callback)
{
    if (isOpen() || opening) {
        return;
    }
    opening = true;
    // In bed from here on: a quit or a crash before the close counts the time away as sleep.
    TimeManager::instance()->SetSleeping(true);
    // The advert may end after the menu has been destroyed, so its callback holds a Handle and not
    // this.
    engine::Handle<BedMenu> self(this);
    AdvertisementController::instance()->ShowInterstitial(advertPlacement,
                                                          [self, callback = std::move(callback)]() mutable {
                                                              if (BedMenu* menu = self.get()) {
                                                                  menu->Show(std::move(callback));
                                                              }
                                                          });
}

// The second half of Open, run once the advert reports back.
void BedMenu::Show(Callback callback)
{
    if (StateScreen* bar = energyState.get()) {
        bar->UpdateState();
    }
    CheckAchievements();
    if (GameManager::instance()->hasGameData()) {
        engine::Log::Info("BedMenu: in bed, energy {}", GameManager::instance()->energy());
    }
    engine::Handle<BedMenu> self(this);
    CareMenuFrame::HideStatusDisplay([self, callback = std::move(callback)]() mutable {
        BedMenu* menu = self.get();
        if (menu == nullptr) {
            return;
        }
        // Cleared only now, just before the base Open, so that a second request during the advert
        // or the fade is refused.
        menu->opening = false;
        // The callback given to Open is kept for the close button, which passes it to Close.
        menu->BindButtons(std::move(callback));
        menu->Menu::Open();
    });
}

void BedMenu::Close(Callback callback)
{
    if (!isOpen() || closing) {
        return;
    }
    closing = true;
    // Cleared at the request and not after the fade, so a game that ends during the fade finds the
    // pet awake.
    TimeManager::instance()->SetSleeping(false);
    if (GameManager::instance()->hasGameData()) {
        engine::Log::Info("BedMenu: up again, energy {}", GameManager::instance()->energy());
    }
    // The energy slept in is the player's: kept even if the game ends before the next minute's save.
    GameManager::instance()->Save();
    engine::Handle<BedMenu> self(this);
    CareMenuFrame::ShowStatusDisplay([self, callback = std::move(callback)]() mutable {
        BedMenu* menu = self.get();
        if (menu == nullptr) {
            return;
        }
        // The caller's callback is wrapped so that closing is cleared before it runs. It is called
        // even if the menu went away during this last fade.
        menu->Menu::Close([self, callback = std::move(callback)] {
            if (BedMenu* closed = self.get()) {
                closed->closing = false;
            }
            if (callback) {
                callback();
            }
        });
        TutorialManager::instance()->LoadTutorial(closingStep);
    });
}

void BedMenu::BindButtons(Callback callback)
{
    engine::Handle<BedMenu> self(this);
    if (engine::Button* close = closeButton.get()) {
        // Each opening binds again; without the removal the listeners of earlier visits, with
        // their old callbacks, would run too.
        close->onClick().RemoveAllCodeListeners();
        close->onClick().AddListener([self, callback = std::move(callback)] {
            if (BedMenu* menu = self.get()) {
                menu->Close(callback);
            }
        });
    }
    if (engine::Button* exit = exitButton.get()) {
        // The tour leads the player out of the bedroom through the close button.
        exit->interactable(!TutorialManager::instance()->isTutorial());
        exit->onClick().RemoveAllCodeListeners();
        exit->onClick().AddListener([] { Exit(); });
    }
}

// Does not go through Close, which would clear the sleeping flag.
void BedMenu::Exit()
{
    // The flag stays 1; the save asked here (energy slept in, anything still in its cooldown) is written
    // by the game's quit before the process ends.
    if (GameManager::instance()->hasGameData()) {
        engine::Log::Info("BedMenu: quitting with the pet asleep, energy {}",
                          GameManager::instance()->energy());
    }
    GameManager::instance()->Save();
    Orvalis::ApplicationManager::instance()->Exit();
}

// timer starts at 0, so the first visit gives a point on its first frame and then one about every
// two seconds: five points take about 8 seconds. The point comes on the frame after timer has run
// out, and timer then restarts from the full cooldown, without carrying over the small overshoot.
void BedMenu::Update()
{
    if (!isOpen()) {
        return;
    }
    if (timer > 0.0f) {
        timer -= engine::Time::deltaTime();
        return;
    }
    GameManager* game = GameManager::instance();
    if (game->hasGameData()) {
        game->energy(game->energy() + 1);
    }
    timer = sleepingTimeCooldown;
}

// Called from Show, so it counts visits to the bed and not points of energy.
void BedMenu::CheckAchievements()
{
    for (const char* name :
         {"achievement_sleep_1", "achievement_sleep_2", "achievement_sleep_3", "achievement_sleep_4"}) {
        GameManager::CheckAchievement(name, true, 0);
    }
}
