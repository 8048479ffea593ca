// SPDX-License-Identifier: MIT
#include "game/Ads/AdvertisementController.h"

#include "base/Log.h"
#include "engine/Platform/LocalClock.h"
#include "framework/Management/Advertisement/AdvertisementManager.h"
#include "framework/Menu/LoadingMenu.h"
#include "game/Tutorial/TutorialManager.h"

#include <chrono>
#include <utility>

// Limits how often interstitials appear and makes sure the screen behind them can go on.
// ShowInterstitial answers refused requests at once through the callback; an allowed one goes
// through the busy overlay to AdvertisementManager, whose answer leads to Finish. Finish closes
// the overlay, and only then is lastAdTime renewed and the callback run.
void AdvertisementController::Awake()
{
    AllowFirstRequest();
}

void AdvertisementController::Start()
{
    // A request let through between Awake and Start must keep its time, so the clock is set back
    // again only if there was none.
    if (!attempted) {
        AllowFirstRequest();
    }
}

void AdvertisementController::AllowFirstRequest()
{
    // Puts the last advert exactly one interval back: with an interval of 60 s the elapsed time is
    // at least 60, and 60 < 60 is false, so the first request passes.
    lastAdTime = engine::DateTime::FromLocalSeconds(engine::LocalClock::Now().ToLocalSeconds() -
                                                    std::chrono::seconds(secondsBetweenAds));
}

void AdvertisementController::ShowInterstitial(std::string placement, std::function<void()> callback)
{
    engine::Log::Debug("AdvertisementController: Showing interstitial...");
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing.
    if (!callback) {
        callback = [] {};
    }
    if (TutorialManager::instance()->isTutorial()) {
        engine::Log::Debug("AdvertisementController: Returning ad for reason tutorial...");
        callback();
        return;
    }
    // A clock set back before the last attempt counts as no time passed, until it catches up.
    const auto elapsed = engine::LocalClock::Now().ToLocalSeconds() - lastAdTime.ToLocalSeconds();
    if (elapsed < std::chrono::seconds(secondsBetweenAds)) {
        engine::Log::Debug("AdvertisementController: Returning ad for reason time");
        callback();
        return;
    }
    Orvalis::LoadingMenu* overlay = Orvalis::LoadingMenu::instance();
    // Opening an overlay that is up or still fading out does nothing and never calls back: the caller's
    // screen would never come. Such a request is answered at once, without an advert.
    if (overlay != nullptr && overlay->isOpen()) {
        engine::Log::Debug("AdvertisementController: Returning ad for reason busy");
        callback();
        return;
    }
    engine::Log::Debug("AdvertisementController: Allowing showing interstitial...");
    attempted = true;
    // The advert can outlast this object, so the lambdas hold a handle and check it; if the
    // controller is gone, neither the time nor the callback is touched.
    engine::Handle<AdvertisementController> self(this);
    // Mutable so that placement and callback can be moved out, which makes show good for a single
    // run.
    auto show = [self, placement = std::move(placement), callback = std::move(callback)]() mutable {
        Orvalis::AdvertisementManager::instance()->ShowInterstitial(
            std::move(placement), [self, callback = std::move(callback)]() mutable {
                if (AdvertisementController* controller = self.get()) {
                    controller->Finish(std::move(callback));
                }
            });
    };
    if (overlay == nullptr) {
        show();
        return;
    }
    overlay->Open(std::move(show));
}

void AdvertisementController::Finish(std::function<void()> callback)
{
    engine::Handle<AdvertisementController> self(this);
    auto completed = [self, callback = std::move(callback)] {
        if (AdvertisementController* controller = self.get()) {
            engine::Log::Debug("AdvertisementController: Completed!");
            // The interval counts from here, after the advert has been answered and the overlay
            // closed, not from the request.
            controller->lastAdTime = engine::LocalClock::Now();
            callback();
        }
    };
    Orvalis::LoadingMenu* overlay = Orvalis::LoadingMenu::instance();
    // With no overlay up there is no close to wait for, so completion runs directly.
    if (overlay == nullptr || !overlay->isOpen()) {
        completed();
        return;
    }
    overlay->Close(std::move(completed));
}
