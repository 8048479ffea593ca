// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Event.h"
#include "engine/Routine/Routine.h"
#include "engine/Scene/Component.h"

// A coin riding on a tower block, on a trigger: the next block dropped onto it collects it. It pays once,
// however many contacts it gets before it is gone. Built by the coin template as a child of its block.
class BBCoin : public engine::Component {
public:
    static inline engine::Event<> OnCoinAdded;

    // Degrees per second about the vertical, so the coin catches the light.
    static constexpr float spinSpeed = 180.0f;

    bool collected() const { return isCollected; }

protected:
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    engine::Routine DestroyLater();

    bool isCollected = false;
};
