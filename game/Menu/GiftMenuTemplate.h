// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Transform;
}
class GiftMenu;
class GiftRewardMenu;

// The gift box: a card over the dimmed house with the gift icon and its count, the open button and the
// advert button (its label while an advert gift is available, the countdown while it is not), and the
// close button at the card's corner.
GiftMenu* BuildGiftMenu(engine::Transform* canvas);
// The reveal: the reward's icon large on a card, its name and amount under it, and the get button.
GiftRewardMenu* BuildGiftRewardMenu(engine::Transform* canvas);
