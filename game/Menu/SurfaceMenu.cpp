// SPDX-License-Identifier: MIT
#include "game/Menu/SurfaceMenu.h"

#include "framework/Management/Localization/LocalizationManager.h"
#include "game/Data/SurfaceData.h"
#include "game/House/Surface.h"
#include "game/Management/DataManager.h"
#include "game/Menu/SurfaceMenuElement.h"
#include "game/Tutorial/TutorialManager.h"

void SurfaceMenu::Open(Surface* surface, Callback callback)
{
    // A surface that shows no covering yet still knows whether it is a wall or a floor.
    std::optional<SurfaceType> type;
    if (surface != nullptr) {
        type = surface->data() != nullptr ? surface->data()->type : surface->type();
    }
    std::optional<std::string> title;
    if (type) {
        title = Orvalis::LocalizationManager::instance()->Translate(
            "Menu", *type == SurfaceType::Floor ? "menu_surface_floor" : "menu_surface_wall");
    }
    list.Refresh(gameObject(), title);
    const std::function<void()> closing = CatalogueScreen::Closing(this, std::move(callback));
    list.ClearRows();
    const DataManager* data = DataManager::instance();
    if (type && data != nullptr && data->surfaces) {
        for (const SurfaceData& covering : data->surfaces->Get()) {
            if (covering.type != *type) {
                continue;
            }
            if (engine::GameObject* row = list.CreateRow()) {
                row->GetComponent<SurfaceMenuElement>()->Setup(surface, covering, closing);
            }
        }
    }
    list.Layout();
    list.BindClose(closing);
    Menu::Open();
}

void SurfaceMenu::Close(Callback callback)
{
    Menu::Close(std::move(callback));
    TutorialManager* tutorial = TutorialManager::instance();
    // The step after this screen ends the whole tutorial once its chain is done. Only the tour's own
    // way here may start it: closing the screen on some other step of the tour, between two steps,
    // would otherwise skip every step left and end the tutorial.
    if (tutorial == nullptr || tutorial->lastTutorial() != editionStep) {
        return;
    }
    const engine::Handle<TutorialManager> tour(tutorial);
    tutorial->LoadTutorial(closingStep, [tour] {
        if (TutorialManager* manager = tour.get()) {
            manager->CompleteTutorial();
        }
    });
}

std::vector<SurfaceMenuElement*> SurfaceMenu::elements() const
{
    return list.elements<SurfaceMenuElement>();
}
