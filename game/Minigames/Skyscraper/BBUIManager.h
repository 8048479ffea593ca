// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

class BBGameManager;

namespace engine {
class Text;
}

// The health display of Skyscraper: the number beside the heart, kept in step with the lost blocks.
class BBUIManager : public engine::Component {
public:
    // Scene data.
    engine::Handle<engine::Text> healthText;
    engine::Handle<BBGameManager> gameManager;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(int health);

    engine::Subscription fallenBlock;
};
