// SPDX-License-Identifier: MIT
#include "game/Game/FridgePreview.h"

#include "game/Game/MenuPreview.h"

// Hands MenuPreview the "fridge" key and passes its subscription on.
engine::Subscription FridgePreview::OpenAfterStartup()
{
    return MenuPreview::OpenAfterStartup("fridge");
}
