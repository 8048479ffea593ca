// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Event.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "framework/Menu/Menu.h"

#include <array>
#include <memory>

namespace engine {
class AudioClip;
}
class StateScreen;

// The television, shown while the pet watches it: four channels, one of which the pet likes at a time
// without saying which. On that channel fun rises a point every funAdditionCooldown seconds and the
// bubble over the pet shows a heart; after 1 to 4 seconds of it the pet picks its favourite again
// (perhaps the same). On any other channel the pet frowns and both countdowns stand still.
class TvMenu : public Orvalis::Menu<TvMenu> {
public:
    static constexpr int channelCount = 4;
    static constexpr float frameTime = 3.0f; // seconds a picture stays on the screen
    static constexpr const char* openingStep = "tutorial_36_home_tvController";
    static constexpr const char* closedStep = "tutorial_37_slotEdition";

    // Asks the television screens for a picture of this channel.
    inline static engine::Event<int> OnTvUpdated;

    void Open(Callback callback = {}) override;
    void Close(Callback callback = {}) override;
    // Called by the channel buttons; ignored while the menu is closed and for a channel it has no
    // button for.
    void ChangeChannel(int channel);

    // Scene value: seconds between two fun points on the favourite channel.
    float funAdditionCooldown = 2.0f;

    int currentChannel() const { return channel; }
    int currentFavoriteChannel() const { return favorite; }
    float watchingTimer() const { return watching; }
    float funAdditionTimer() const { return funTimer; }

    struct Parts {
        engine::Button* closeButton = nullptr;
        StateScreen* funState = nullptr;
        std::array<engine::Button*, channelCount> channelButtons{};
    };
    void parts(const Parts& value);
    void noiseTv(std::shared_ptr<engine::AudioClip> value) { noise = std::move(value); }

protected:
    void Update() override;

private:
    static void CheckAchievements();
    void Mark(int chosen);

    engine::Handle<engine::Button> closeButton;
    engine::Handle<StateScreen> funState;
    std::array<engine::Handle<engine::Button>, channelCount> channelButtons;
    std::shared_ptr<engine::AudioClip> noise;
    float watching = 0.0f;
    float funTimer = 0.0f;
    float imageChangeTimer = frameTime;
    int favorite = 0;
    int channel = 0;
    // From the request to the end of the fade: a second tap on close then changes nothing.
    bool closing = false;
};
