// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"

// The level widget: the level, an experience bar and "xp/maxXp", redrawn when the game record loads
// and after every change of level or experience while the object is enabled. Enabling draws nothing.
class LevelInfoScreen : public engine::Component {
public:
    struct Parts {
        engine::Text* levelText = nullptr;
        engine::Slider* xpBar = nullptr;
        engine::Text* xpText = nullptr;
    };
    void parts(const Parts& value);

    engine::Text* levelText() const { return level.get(); }
    engine::Slider* xpBar() const { return bar.get(); }
    engine::Text* xpText() const { return xp.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdatedLevel();

    engine::Handle<engine::Text> level;
    engine::Handle<engine::Slider> bar;
    engine::Handle<engine::Text> xp;
    engine::Subscription loaded;
    engine::Subscription levelChanged;
};
