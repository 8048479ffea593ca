// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"
#include "engine/Platform/DateTime.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Menu/Menu.h"

// The gift box: how many unopened gifts the player has, a button that opens one, and once per advert
// window one more gift for watching a rewarded advert, with a countdown to the next window while the
// last one is spent. Opened by the wallet's gifts button.
class GiftMenu : public Orvalis::Menu<GiftMenu> {
public:
    static constexpr const char* advertPlacement = "gift";

    void Open(Callback callback = {}) override;
    void Close(Callback callback = {}) override;

    // The length of an advert window, in hours (at least 1).
    int adHoursCooldown = 6;

    struct Parts {
        engine::RectTransform* contentHolder = nullptr;
        engine::Text* giftsText = nullptr;
        engine::Button* openButton = nullptr;
        engine::Button* adButton = nullptr;
        engine::Button* closeButton = nullptr;
        engine::GameObject* adButtonText = nullptr;
        engine::Text* adCooldownText = nullptr;
    };
    void parts(const Parts& value);

protected:
    // The countdown to the next advert window.
    void Update() override;

private:
    // Redraws the box and decides whether the advert gift is available: only here, when the box opens
    // and whenever the gift count changes.
    void OnGiftsUpdated(int gifts);
    void OpenGift();
    void WatchAdvert();
    engine::DateTime CurrentTime() const;
    engine::DateTime NextTime() const;

    engine::Handle<engine::RectTransform> contentHolder;
    engine::Handle<engine::Text> giftsText;
    engine::Handle<engine::Button> openButton;
    engine::Handle<engine::Button> adButton;
    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::GameObject> adButtonText;
    engine::Handle<engine::Text> adCooldownText;
    engine::Subscription giftsChanged;
};
