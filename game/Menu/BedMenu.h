// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "framework/Menu/Menu.h"

class StateScreen;

// The bed, shown while the pet sleeps in a bed or on a sofa: energy rises by one point every
// sleepingTimeCooldown seconds while it is open, and the exit button quits the game with the pet still
// asleep, so that the time away counts as sleep at the next start.
class BedMenu : public Orvalis::Menu<BedMenu> {
public:
    static constexpr const char* closingStep = "tutorial_33_bedroom_exit";
    static constexpr const char* advertPlacement = "bedMenu";

    void Open(Callback callback = {}) override;
    void Close(Callback callback = {}) override;

    // Scene value: seconds between two energy points.
    float sleepingTimeCooldown = 2.0f;
    // Seconds until the next energy point; kept between visits, so a later visit goes on counting down.
    float sleepingTimer() const { return timer; }

    struct Parts {
        engine::Button* closeButton = nullptr;
        engine::Button* exitButton = nullptr;
        StateScreen* energyState = nullptr;
    };
    void parts(const Parts& value);

protected:
    void Update() override;

private:
    static void CheckAchievements();
    void Show(Callback callback);
    void BindButtons(Callback callback);
    static void Exit();

    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::Button> exitButton;
    engine::Handle<StateScreen> energyState;
    float timer = 0.0f;
    // From the request to the base Open: the advert and the status display's fade come in between.
    bool opening = false;
    // From the request to the end of the fade: a second tap on close then changes nothing.
    bool closing = false;
};
