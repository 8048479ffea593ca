// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/Management/Achievement/AchievementData.h"
#include "framework/Menu/Menu.h"

#include <deque>

namespace Orvalis {

// The pop-up that announces each completed achievement: icon and name, shown for openTime seconds
// between its fades. Achievements completed while one shows wait their turn, first in first out.
// Hears AchievementManager::onCompleted while enabled. Built by BuildAchievementNotificationMenu.
class AchievementNotificationMenu : public Menu<AchievementNotificationMenu> {
public:
    struct Parts {
        engine::Image* iconImage = nullptr;
        engine::Text* nameText = nullptr;
    };
    void parts(const Parts& value);

    // Seconds each pop-up stays fully shown.
    float openTime() const { return shownFor; }
    void openTime(float value) { shownFor = value; }

    // The completed achievements still to show, the one showing first.
    const std::deque<AchievementData>& achievements() const { return queue; }

    engine::Image* iconImage() const { return icon.get(); }
    engine::Text* nameText() const { return name.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAchievementCompleted(const AchievementData& achievement);
    void Show();

    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> name;
    float shownFor = 3.0f;
    std::deque<AchievementData> queue;
    engine::Subscription completed;
};

} // namespace Orvalis
