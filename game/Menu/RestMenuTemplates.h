// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Transform;
}
class BedMenu;
class SeatMenu;
class TvMenu;
class TvMenuState;

// The screens of the pet's rest and entertainment, each over the pet in the middle of the screen: the
// bed (energy bar, close, and the sleep-and-quit button at the bottom), the seat (close only), the
// television (fun bar, close, four channel buttons at the bottom) and the like bubble over the pet.
class RestMenuTemplates {
public:
    static BedMenu* BuildBedMenu(engine::Transform* canvas);
    static SeatMenu* BuildSeatMenu(engine::Transform* canvas);
    static TvMenu* BuildTvMenu(engine::Transform* canvas);
    // Under the pet: a world-space canvas above its head, facing `camera` when it opens.
    static TvMenuState* BuildTvMenuState(engine::Transform* pet, engine::Transform* camera);
};
