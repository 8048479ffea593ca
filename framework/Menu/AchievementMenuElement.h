// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Orvalis {

struct AchievementData;

// One row of the achievements list, on the root of the row template (BuildAchievementMenuElement).
class AchievementMenuElement : public engine::Component {
public:
    struct Parts {
        engine::Image* iconImage = nullptr;
        engine::Text* nameText = nullptr;
        engine::Text* descriptionText = nullptr;
        engine::GameObject* completedIndicator = nullptr;
        // The bar and its text, shown only for achievements that take more than one step.
        engine::GameObject* progressIndicator = nullptr;
        engine::Image* progressBar = nullptr;
        engine::Text* progressText = nullptr;
    };
    void parts(const Parts& value);

    // Shows the achievement as it stands now; texts from the "Achievement" table.
    void Setup(const AchievementData& achievement);

    engine::Image* iconImage() const { return icon.get(); }
    engine::Text* nameText() const { return name.get(); }
    engine::Text* descriptionText() const { return description.get(); }
    engine::GameObject* completedIndicator() const { return completed.get(); }
    engine::GameObject* progressIndicator() const { return progress.get(); }
    engine::Image* progressBar() const { return bar.get(); }
    engine::Text* progressText() const { return barText.get(); }

private:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> name;
    engine::Handle<engine::Text> description;
    engine::Handle<engine::GameObject> completed;
    engine::Handle<engine::GameObject> progress;
    engine::Handle<engine::Image> bar;
    engine::Handle<engine::Text> barText;
};

} // namespace Orvalis
