// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Transform;
}

class DeathMenu;
class EventMenu;
class ReviewMenu;

// The screens the house shows at set moments, each a cream panel over the dimmed house, in canvas units
// of the 1080 x 1920 menu canvas: the death screen (revive for gems or start again), the seasonal
// event's announcement and the review prompt.
class PromptMenuTemplates {
public:
    static constexpr int resurrectionPrice = 5; // gems
    static constexpr int reviewLaunch = 3;      // the prompt shows on the fourth start

    static DeathMenu* BuildDeathMenu(engine::Transform* canvas);
    static EventMenu* BuildEventMenu(engine::Transform* canvas);
    static ReviewMenu* BuildReviewMenu(engine::Transform* canvas);
};
