// SPDX-License-Identifier: MIT
#include "game/Tutorial/SettingsResetTutorialButtonTemplate.h"

#include "base/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Menu/LocalizedText.h"
#include "framework/Menu/MenuWidgets.h"
#include "framework/Menu/SettingsMenu.h"
#include "game/Tutorial/SettingsResetTutorialButton.h"
#include "game/Tutorial/TutorialMenu.h"

// Adds the tutorial reset button to the game row of an existing settings dialog, labels it from
// the tutorial's text table and attaches the component that handles its click. When the dialog has
// no such row it logs an error, creates nothing and returns null, so callers must be ready for
// that.
SettingsResetTutorialButton* BuildSettingsResetTutorialButton(Orvalis::SettingsMenu& settings)
{
    engine::Transform* row = settings.transform()->Find(Orvalis::SettingsMenu::gameRowPath);
    if (row == nullptr) {
        engine::Log::Error("SettingsResetTutorialButton: the settings dialog has no row for it");
        return nullptr;
    }
    constexpr engine::Vector2 size{560.0f, 110.0f};
    engine::Button* button =
        Orvalis::MenuWidgets::CreateButton("ResetTutorialButton", row, Orvalis::MenuWidgets::secondary, size);
    Orvalis::MenuWidgets::Place(button->rectTransform(), {0.5f, 0.5f}, size);
    auto* label = button->gameObject()->GetComponentInChildren<engine::Text>();
    label->fontSize(52);
    label->gameObject()->AddComponent<Orvalis::LocalizedText>()->entry(TutorialMenu::table,
                                                                       "button_reset_tutorial");
    auto* reset = button->gameObject()->AddComponent<SettingsResetTutorialButton>();
    // Must happen before the component's Start, which reads this button once and gives up if it is
    // null.
    reset->resetButton(button);
    return reset;
}
