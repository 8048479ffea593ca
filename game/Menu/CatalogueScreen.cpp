// SPDX-License-Identifier: MIT
#include "game/Menu/CatalogueScreen.h"

#include "engine/Platform/Culture.h"
#include "engine/UI/LayoutRebuilder.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Menu/LocalizedText.h"

// Holds the steps of a catalogue open, taken in this order: Refresh, ClearRows, CreateRow for each
// item, Layout. Widgets are held by handle and skipped when gone, while the row list is an
// optional that stays empty until the first ClearRows.
void CatalogueScreen::parts(const Parts& value)
{
    title = value.nameText;
    resources = value.resourcesScreen;
    holder = value.elementHolder;
    reference = value.elementReference;
    close = value.closeButton;
}

void CatalogueScreen::Refresh(engine::GameObject* root, const std::optional<std::string>& text)
{
    Orvalis::LocalizedText::RefreshUnder(root);
    // Set after RefreshUnder, so that a title passed in has the last word.
    if (engine::Text* label = title.get(); label != nullptr && text) {
        label->text(*text);
    }
    if (ResourcesScreen* wallet = resources.get()) {
        wallet->UpdateResources();
    }
}

void CatalogueScreen::ClearRows()
{
    if (elementContent) {
        elementContent->Clear();
    }
    elementContent.emplace(holder.get(), reference);
}

engine::GameObject* CatalogueScreen::CreateRow()
{
    // Lets a caller add rows without having cleared the list first.
    if (!elementContent) {
        ClearRows();
    }
    return elementContent->Create();
}

void CatalogueScreen::Layout()
{
    if (engine::RectTransform* list = holder.get()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    }
}

void CatalogueScreen::BindClose(std::function<void()> action)
{
    if (engine::Button* button = close.get()) {
        // ClothMenu binds again at each open; without this, one press would run the action several
        // times.
        button->onClick().RemoveAllCodeListeners();
        button->onClick().AddListener(std::move(action));
    }
}

bool CatalogueScreen::NameHolds(std::string_view table, const std::string& name, const std::string& searched)
{
    if (searched.empty()) {
        return true;
    }
    const engine::Culture& culture = engine::Culture::Current();
    const std::string shown = Orvalis::LocalizationManager::instance()->Translate(table, name);
    // Searching "HAT" finds "Red Hat", since "hat" is in "red hat"; the match may start anywhere
    // in the name.
    return culture.ToLower(shown).find(culture.ToLower(searched)) != std::string::npos;
}
