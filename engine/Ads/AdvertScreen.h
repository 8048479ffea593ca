// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

#include <string>

namespace engine {

class GameObject;

enum class AdvertKind { Interstitial, Rewarded };

// The full-screen advert of the mediation stand-in, on a canvas of its own over everything: a product
// card, a countdown, and a close control that appears once closing is allowed (after the skip delay for
// an interstitial, and for a rewarded video too, though closing it before the countdown ends forfeits
// the reward). Built by BuildAdvertScreen; AdMediation owns its lifetime.
class AdvertScreen : public Component {
public:
    struct Words {
        std::string skipIn;
        std::string rewardIn;
        std::string rewardEarned;
    };

    // Starts the countdown; called once, by the builder.
    void Begin(AdvertKind kind, float seconds, float skipAfter, Words words);

    AdvertKind kind() const { return advertKind; }
    bool completed() const { return elapsed >= length; }
    bool closable() const;
    float remaining() const;
    void paused(bool value) { isPaused = value; }

    Button* closeButton() const { return close.get(); }
    Button* actionButton() const { return action.get(); }
    Text* countdownText() const { return countdown.get(); }

    // The countdown reached its end.
    Event<> onCompleted;
    // The player closed it; true when its countdown had ended.
    Event<bool> onClosed;
    // The player tapped the card's action.
    Event<> onClicked;

    // The builder's parts.
    void Bind(Button* closeControl, Button* actionControl, Text* countdownLabel, Image* progressFill);

protected:
    void Update() override;

private:
    void Refresh();

    AdvertKind advertKind = AdvertKind::Interstitial;
    float length = 0.0f;
    float skipDelay = 0.0f;
    float elapsed = 0.0f;
    bool isPaused = false;
    bool reportedEnd = false;
    bool closing = false;
    Words texts;
    Handle<Button> close;
    Handle<Button> action;
    Handle<Text> countdown;
    Handle<Image> progress;
};

} // namespace engine
