// SPDX-License-Identifier: MIT
#include "game/Map/EventObject.h"

#include "engine/Scene/GameObject.h"
#include "game/Management/EventManager.h"

void EventObject::Start()
{
    // The event in force is fixed for the launch, so one look is enough.
    gameObject()->SetActive(type == EventManager::instance()->eventType());
}
