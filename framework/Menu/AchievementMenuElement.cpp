// SPDX-License-Identifier: MIT
#include "framework/Menu/AchievementMenuElement.h"

#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/RectTransform.h"
#include "framework/Management/Achievement/AchievementData.h"
#include "framework/Management/Localization/LocalizationManager.h"

#include <string>

namespace Orvalis {

// Shows one achievement in a row whose parts were handed over beforehand; Setup skips a part whose
// handle yields null.
void AchievementMenuElement::parts(const Parts& value)
{
    icon = value.iconImage;
    name = value.nameText;
    description = value.descriptionText;
    completed = value.completedIndicator;
    progress = value.progressIndicator;
    bar = value.progressBar;
    barText = value.progressText;
}

void AchievementMenuElement::Setup(const AchievementData& achievement)
{
    const LocalizationManager* texts = LocalizationManager::instance();
    if (engine::Image* image = icon.get()) {
        image->sprite(achievement.icon);
    }
    if (engine::Text* text = name.get()) {
        // The name is the stem of both text keys: "first_win" looks up "first_win_name" and
        // "first_win_description".
        text->text(texts->Translate("Achievement", achievement.name + "_name"));
    }
    if (engine::Text* text = description.get()) {
        text->text(texts->Translate("Achievement", achievement.name + "_description"));
    }
    if (engine::GameObject* mark = completed.get()) {
        mark->SetActive(achievement.value == achievement.maxValue);
    }
    if (engine::GameObject* indicator = progress.get()) {
        // A maximum of 1 hides the bar and its text, as the completed mark already tells
        // everything.
        indicator->SetActive(achievement.maxValue > 1);
    }
    if (engine::Image* fill = bar.get()) {
        // The casts make this a float division: 3 of 4 fills 0.75 of the bar.
        fill->fillAmount(static_cast<float>(achievement.value) / static_cast<float>(achievement.maxValue));
    }
    if (engine::Text* text = barText.get()) {
        text->text(std::to_string(achievement.value) + "/" + std::to_string(achievement.maxValue));
    }
    // Comes last, so the layout is worked out with the new texts and visible parts.
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
}

} // namespace Orvalis
