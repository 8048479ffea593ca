// SPDX-License-Identifier: MIT
#pragma once

#include "game/Data/SlotType.h"

#include <functional>
#include <string_view>
#include <vector>

class Slot;

// The activity a tap on a slot starts once the pet stands at it: the steps before its menu (camera
// close-up, the piece switched on, the pet jumping onto it and lying or sitting down), the menu, and
// after the player has closed the menu the steps that undo them. One table row per SlotType.
class SlotActivity {
public:
    using Callback = std::function<void()>;

    enum class Step {
        CloseUp,        // camera over the slot at closeUpSize; the piece switched on
        TelevisionView, // camera shifted televisionShift along -x at televisionSize; the piece on
        JumpIn,         // onto the jumping point, off the navigation mesh
        JumpOut,        // back to the walking point, on the mesh again
        SleepingOn,
        SleepingOff,
        SittingOn,
        SittingOff,
        FurnitureOff,
        CameraBack, // camera to the room's view without waiting for it
    };

    // The menu each slot type opens; None ends the activity at once.
    enum class Screen { None, Bed, Cloth, Bath, Fridge, Tv, Player, Skin, Complement, Seat };

    struct Sequence {
        std::vector<Step> before;
        Screen screen = Screen::None;
        std::vector<Step> after;
    };

    static constexpr float closeUpSize = 5.0f;
    static constexpr float televisionSize = 7.0f;
    static constexpr float televisionShift = 3.0f;

    static const Sequence& Of(SlotType type);
    static std::string_view Name(Step step);
    static std::string_view Name(Screen screen);

    // Runs the slot's sequence and calls back right after its last step.
    static void Run(Slot& slot, Callback callback);
    // Opens the furniture screen of the slot; calls back when the player has closed it.
    static void Edit(Slot& slot, Callback callback);
};
