// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "framework/Menu/Content.h"
#include "framework/Menu/Menu.h"

#include <optional>

namespace Orvalis {

class AchievementMenuElement;

// The list of every achievement, opened from the account screen; rebuilt from AchievementManager's
// records at each opening, those still to complete first. Built by BuildAchievementMenu.
class AchievementMenu : public Menu<AchievementMenu> {
public:
    void Open(Callback callback = {}) override;

    struct Parts {
        engine::RectTransform* achievementHolder = nullptr;
        engine::Template achievementElement;
        engine::Button* closeButton = nullptr;
    };
    void parts(const Parts& value);

    engine::Button* closeButton() const { return close.get(); }
    // The rows of the latest opening, in list order.
    std::vector<AchievementMenuElement*> elements() const;

private:
    engine::Handle<engine::RectTransform> holder;
    engine::Template element;
    engine::Handle<engine::Button> close;
    std::optional<Content> achievementContent;
};

} // namespace Orvalis
