// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "game/Data/EventType.h"

// A seasonal decoration: before its first frame it stays active only when its event is the one in
// force for this launch (a decoration of None only when no event is).
class EventObject : public engine::Component {
public:
    EventType eventType() const { return type; }
    void eventType(EventType value) { type = value; }

protected:
    void Start() override;

private:
    EventType type = EventType::None;
};
