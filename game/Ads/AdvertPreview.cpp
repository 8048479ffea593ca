// SPDX-License-Identifier: MIT
#include "game/Ads/AdvertPreview.h"

#include "base/Log.h"
#include "engine/App/Application.h"
#include "engine/App/FramePhase.h"
#include "engine/Scene/Object.h"
#include "framework/Management/Advertisement/AdvertisementManager.h"
#include "framework/Management/User/UserManager.h"
#include "framework/Menu/InitialLoadingMenu.h"
#include "framework/Menu/LoadingMenu.h"
#include "game/Ads/AdvertisementController.h"

namespace {

// Starts a test advert once the game is ready for one. ShowAfterStartup installs a hook that polls
// late in each frame, then calls one of the two helpers a single time. The rewarded helper drives
// the busy overlay itself, while the interstitial one leaves that to AdvertisementController.
void ShowRewarded()
{
    Orvalis::LoadingMenu* overlay = Orvalis::LoadingMenu::instance();
    auto request = [] {
        Orvalis::AdvertisementManager::instance()->ShowRewarded("gift", [](bool earned) {
            engine::Log::Info("AdvertPreview: rewarded answered {}", earned);
            // The overlay is looked up again because the answer may come after the one opened here
            // is gone.
            if (Orvalis::LoadingMenu* shown = Orvalis::LoadingMenu::instance()) {
                shown->Close();
            }
        });
    };
    // Without an overlay the request goes out directly, so the preview doesn't depend on that
    // screen.
    if (overlay == nullptr) {
        request();
        return;
    }
    overlay->Open(request);
}

void ShowInterstitial()
{
    AdvertisementController::instance()->ShowInterstitial(
        "bedMenu", [] { engine::Log::Info("AdvertPreview: interstitial answered"); });
}

} // namespace

engine::Subscription AdvertPreview::ShowAfterStartup(std::string kind)
{
    return engine::Application::AddPhaseHook(
        engine::FramePhase::LateUpdate, [kind = std::move(kind), asked = false]() mutable {
            // The hook stays registered after asking, so this flag in its own state keeps later
            // frames from asking again.
            if (asked) {
                return;
            }
            // Looked up without Singleton::instance, which would make a service before the scene has one.
            const auto* users = engine::Object::FindFirstObjectOfType<Orvalis::UserManager>();
            const Orvalis::InitialLoadingMenu* progress = Orvalis::InitialLoadingMenu::instance();
            // Nor while the sign-in's busy overlay is still fading out: the policy would refuse then.
            const Orvalis::LoadingMenu* overlay = Orvalis::LoadingMenu::instance();
            // A missing progress menu counts as still starting, whereas a missing busy overlay
            // does not hold the request back.
            if (users == nullptr || users->data() == nullptr || progress == nullptr || progress->isOpen() ||
                (overlay != nullptr && overlay->isOpen())) {
                return;
            }
            asked = true;
            // Any kind other than "rewarded" shows an interstitial.
            kind == "rewarded" ? ShowRewarded() : ShowInterstitial();
        });
}
