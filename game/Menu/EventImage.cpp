// SPDX-License-Identifier: MIT
#include "game/Menu/EventImage.h"

#include "game/Management/EventManager.h"

// Start copies the sprite that type selects from the event's asset to the target image, and
// returns early when there is no event, no asset or no image left to change.
void EventImage::Start()
{
    const EventManager* events = EventManager::instance();
    const EventAsset* asset = events->eventAsset();
    engine::Image* shown = target.get();
    if (events->eventType() == EventType::None || asset == nullptr || shown == nullptr) {
        return;
    }
    switch (type) {
    case Type::Logo:
        shown->sprite(asset->logo);
        break;
    case Type::Illustration:
        shown->sprite(asset->illustration);
        break;
    case Type::Sky:
        shown->sprite(asset->sky);
        break;
    }
}
