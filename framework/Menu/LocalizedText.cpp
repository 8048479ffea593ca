// SPDX-License-Identifier: MIT
#include "framework/Menu/LocalizedText.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Text.h"
#include "framework/Management/Localization/LocalizationManager.h"

namespace Orvalis {

// Remembers a table and key, and writes their translation into the object's Text on refresh.
// Setting the entry does not change the shown text; that waits for the next refresh, which comes
// from a caller or from the per-frame language check.
void LocalizedText::entry(std::string table, std::string key)
{
    tableName = std::move(table);
    entryKey = std::move(key);
}

void LocalizedText::Refresh()
{
    LocalizationManager* localization = LocalizationManager::instance();
    // Recorded even when there is no Text, so Update does not refresh again every frame.
    shownLocale = localization->locale();
    if (auto* text = gameObject()->GetComponent<engine::Text>()) {
        text->text(localization->Translate(tableName, entryKey));
    }
}

void LocalizedText::Update()
{
    // The starting value of shownLocale matches no locale, so a label never refreshed before does
    // so on its first update.
    if (LocalizationManager::instance()->locale() != shownLocale) {
        Refresh();
    }
}

void LocalizedText::RefreshUnder(engine::GameObject* root)
{
    if (root == nullptr) {
        return;
    }
    for (LocalizedText* label : root->GetComponentsInChildren<LocalizedText>(true)) {
        label->Refresh();
    }
}

} // namespace Orvalis
