// SPDX-License-Identifier: MIT
#include "engine/Ads/AdvertScreen.h"

#include "engine/App/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Runs one advert's countdown and turns it into what the player sees and what listeners hear. Bind
// stores the widgets and hooks up the taps, Begin sets the times, and Update then advances the
// elapsed time that the close control, progress bar and label are all derived from. Bind goes
// first, so that the Refresh inside Begin can already hide the close control.
std::string Fill(const std::string& pattern, int seconds)
{
    std::string text = pattern;
    if (std::size_t at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, std::to_string(seconds));
    }
    return text;
}

} // namespace

void AdvertScreen::Begin(AdvertKind kind, float seconds, float skipAfter, Words words)
{
    advertKind = kind;
    // The length is floored first because it is the upper bound of the clamp below. A skip delay
    // of 20 on a 15 second advert becomes 15.
    length = std::max(seconds, 0.0f);
    skipDelay = std::clamp(skipAfter, 0.0f, length);
    elapsed = 0.0f;
    texts = std::move(words);
    Refresh();
}

void AdvertScreen::Bind(Button* closeControl, Button* actionControl, Text* countdownLabel,
                        Image* progressFill)
{
    close = closeControl;
    action = actionControl;
    countdown = countdownLabel;
    progress = progressFill;
    // The listeners hold a handle instead of this, and look it up on each tap in case the screen
    // has gone.
    Handle<AdvertScreen> self(this);
    close->onClick().AddTemplateListener([self] {
        AdvertScreen* screen = self.get();
        if (screen != nullptr && screen->closable() && !screen->closing) {
            // One close per advert, however many taps arrive before it goes.
            screen->closing = true;
            screen->onClosed.Raise(screen->completed());
        }
    });
    action->onClick().AddTemplateListener([self] {
        if (AdvertScreen* screen = self.get()) {
            screen->onClicked.Raise();
        }
    });
}

bool AdvertScreen::closable() const
{
    return elapsed >= skipDelay;
}

float AdvertScreen::remaining() const
{
    return std::max(length - elapsed, 0.0f);
}

void AdvertScreen::Update()
{
    if (isPaused || closing) {
        return;
    }
    // Unscaled time keeps the countdown running when game time is slowed or stopped. The cap makes
    // elapsed land exactly on length, so the bar never passes full.
    elapsed = std::min(elapsed + Time::unscaledDeltaTime(), length);
    Refresh();
    if (completed() && !reportedEnd) {
        reportedEnd = true;
        onCompleted.Raise();
    }
}

void AdvertScreen::Refresh()
{
    if (close) {
        close->gameObject()->SetActive(closable());
    }
    if (progress) {
        // A zero-length advert shows a full bar instead of dividing by zero.
        progress->fillAmount(length > 0.0f ? elapsed / length : 1.0f);
    }
    if (!countdown) {
        return;
    }
    // Rounding up shows 5 for 4.2 seconds left, and 0 only at the very end.
    const int secondsLeft = static_cast<int>(std::ceil(remaining()));
    if (advertKind == AdvertKind::Rewarded) {
        countdown->text(completed() ? texts.rewardEarned : Fill(texts.rewardIn, secondsLeft));
    } else {
        // With 15 seconds and a skip delay of 5, 3.5 seconds in fills skipIn with 2, 6.5 seconds
        // in shows a bare 9, and the end shows nothing.
        const int untilSkip = static_cast<int>(std::ceil(std::max(skipDelay - elapsed, 0.0f)));
        // Once it can be skipped, the seconds left are enough; the close control says the rest.
        countdown->text(closable() ? (completed() ? std::string() : std::to_string(secondsLeft))
                                   : Fill(texts.skipIn, untilSkip));
    }
}

} // namespace engine
