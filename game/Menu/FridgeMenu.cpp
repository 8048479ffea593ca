// SPDX-License-Identifier: MIT
#include "game/Menu/FridgeMenu.h"

#include "base/Log.h"
#include "engine/Core/Dispatcher.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/UI/EventTrigger.h"
#include "framework/Menu/MenuWidgets.h"
#include "game/Data/ConsumableData.h"
#include "game/Management/DataManager.h"
#include "game/Management/GameManager.h"
#include "game/Menu/CareMenuFrame.h"
#include "game/Menu/StateScreen.h"
#include "game/Pet/Character.h"
#include "game/Pet/CharacterAnimator.h"
#include "game/Tutorial/TutorialManager.h"

#include <string>

// Lets the player browse the owned food and feed the pet by dragging the picture onto it. Open
// subscribes to drops on snoffleZone and shows the current food; the arrow buttons move through
// the list with GetConsumable. A drop goes to OnFoodConsumed, which uses one item if the pet has
// room for it, then posts ReturnIcon to bring the picture back to baseZone. The member current is
// the shared position in a list that is read afresh at each use.
void FridgeMenu::parts(const Parts& value)
{
    leftButton = value.leftButton;
    rightButton = value.rightButton;
    closeButton = value.closeButton;
    foodState = value.foodState;
    baseZone = value.baseZone;
    snoffleZone = value.snoffleZone;
    emptyImage = value.emptyImage;
    foodImage = value.foodImage;
    foodAmount = value.foodAmount;
}

void FridgeMenu::Open(Callback callback)
{
    if (isOpen()) {
        return;
    }
    if (Orvalis::DroppableObject* zone = snoffleZone.get()) {
        // Kept in feeding, which Close resets, so that drops count as meals only between Open and
        // Close.
        feeding = zone->onUpdated.Add([this](Orvalis::DroppableObject& dropped) { OnFoodConsumed(dropped); });
    }
    if (StateScreen* bar = foodState.get()) {
        bar->UpdateState();
    }
    // A step of 0 redraws the current food without moving on, and brings the position back into
    // range if the list has become shorter.
    GetConsumable(0);
    engine::Handle<FridgeMenu> self(this);
    CareMenuFrame::HideStatusDisplay([self, callback = std::move(callback)]() mutable {
        FridgeMenu* menu = self.get();
        if (menu == nullptr) {
            return;
        }
        // The caller's callback is not run on opening: it goes to the close button and from there
        // to Close.
        menu->BindButtons(std::move(callback));
        // Qualified so that the base version runs; a plain Open would call this override again.
        menu->Menu::Open();
        TutorialManager::instance()->LoadTutorial(openingStep);
    });
}

void FridgeMenu::Close(Callback callback)
{
    if (!isOpen()) {
        return;
    }
    // Ended before the status display returns, so food dropped while the screen is closing is not
    // eaten.
    feeding.Reset();
    GameManager::instance()->Save();
    engine::Handle<FridgeMenu> self(this);
    CareMenuFrame::ShowStatusDisplay([self, callback = std::move(callback)]() mutable {
        FridgeMenu* menu = self.get();
        if (menu == nullptr) {
            return;
        }
        menu->Menu::Close(std::move(callback));
        TutorialManager::instance()->LoadTutorial(closingStep);
    });
}

void FridgeMenu::BindButtons(Callback callback)
{
    engine::Handle<FridgeMenu> self(this);
    if (engine::Button* left = leftButton.get()) {
        left->onClick().RemoveAllCodeListeners();
        left->onClick().AddListener([self] {
            if (FridgeMenu* menu = self.get()) {
                menu->GetConsumable(-1);
            }
        });
    }
    if (engine::Button* right = rightButton.get()) {
        right->onClick().RemoveAllCodeListeners();
        right->onClick().AddListener([self] {
            if (FridgeMenu* menu = self.get()) {
                menu->GetConsumable(+1);
            }
        });
    }
    if (engine::Button* close = closeButton.get()) {
        close->onClick().RemoveAllCodeListeners();
        close->onClick().AddListener([self, callback = std::move(callback)] {
            if (FridgeMenu* menu = self.get()) {
                // The callback is copied, not moved out, so the listener still holds it if the
                // button is pressed again.
                menu->Close(callback);
            }
        });
    }
}

void FridgeMenu::GetConsumable(int listDirection)
{
    engine::Image* picture = foodImage.get();
    if (picture == nullptr) {
        return;
    }
    auto* icon = picture->gameObject()->GetComponent<Orvalis::DraggableObject>();
    auto* trigger = picture->gameObject()->GetComponent<engine::EventTrigger>();
    // Read again on each call, as feeding changes what is owned; the position is therefore checked
    // against the present count below.
    const std::vector<const ConsumableData*> owned = ConsumableData::Owned(ConsumableType::Food);
    const bool any = !owned.empty();
    // With nothing owned, the picture can be neither dragged nor touched, so the empty glyph
    // cannot be fed to the pet.
    if (icon != nullptr) {
        icon->enabled(any);
    }
    if (trigger != nullptr) {
        trigger->enabled(any);
    }
    if (!any) {
        picture->sprite(emptyImage);
        picture->color(
            Orvalis::MenuWidgets::secondary); // the empty picture is a glyph: grey on the light panel
        if (engine::Text* amount = foodAmount.get()) {
            amount->text("0");
        }
        return;
    }
    const int count = static_cast<int>(owned.size());
    current += listDirection;
    // Wraps at both ends. With 3 foods, +1 from 2 gives 3 and becomes 0, while -1 from 0 becomes
    // 2. If only 2 foods remain while current is 2, a step of 0 also lands on 0.
    if (current >= count) {
        current = 0;
    } else if (current < 0) {
        current = count - 1;
    }
    picture->sprite(owned[static_cast<std::size_t>(current)]->icon);
    picture->color(Orvalis::MenuWidgets::light);
    if (engine::Text* amount = foodAmount.get()) {
        amount->text(std::to_string(owned[static_cast<std::size_t>(current)]->Amount()));
    }
}

void FridgeMenu::OnFoodConsumed(Orvalis::DroppableObject& zone)
{
    // An update of an empty zone is not a meal; ReturnIcon itself empties the zone by setting its
    // draggable to null.
    if (zone.draggableObject() == nullptr) {
        return;
    }
    GameManager* game = GameManager::instance();
    // A pet that is already full uses up nothing, but the icon is still sent back below.
    if (game->food() < game->maxFood()) {
        const std::vector<const ConsumableData*> owned = ConsumableData::Owned(ConsumableType::Food);
        // The list has just been read again, so the position kept from the last redraw is checked
        // before it is used as an index.
        if (current >= 0 && current < static_cast<int>(owned.size())) {
            CheckAchievements();
            owned[static_cast<std::size_t>(current)]->Use();
            if (Character* pet = engine::Object::FindFirstObjectOfType<Character>()) {
                if (CharacterAnimator* animator = pet->animator()) {
                    animator->Eat(true);
                }
            }
        } else {
            engine::Log::Warning("FridgeMenu: food dropped with no food selected; nothing eaten");
        }
    }
    // The drop is still being handled by the icon itself: move it back once that has finished.
    engine::Handle<FridgeMenu> self(this);
    engine::Dispatcher::Post([self] {
        if (FridgeMenu* menu = self.get()) {
            menu->ReturnIcon();
        }
    });
}

void FridgeMenu::ReturnIcon()
{
    Orvalis::DroppableObject* rest = baseZone.get();
    Orvalis::DroppableObject* pet = snoffleZone.get();
    engine::Image* picture = foodImage.get();
    // The pet's zone is not required here: without it the icon can still go back to its resting
    // place.
    if (rest == nullptr || picture == nullptr) {
        return;
    }
    if (auto* icon = picture->gameObject()->GetComponent<Orvalis::DraggableObject>()) {
        icon->SetDroppableObject(rest);
    }
    // Empties the pet's zone if it still holds the icon after the move, so that it is free for the
    // next drop.
    if (pet != nullptr && pet->draggableObject() != nullptr) {
        pet->draggableObject(nullptr);
    }
    // Shows the amount left after the meal; if no food is owned any more, this switches to the
    // empty picture and turns dragging off.
    GetConsumable(0);
}

// Called just before an item is used, so drops on a full pet do not reach the achievements. The
// four names get the same arguments, and one meal reports to each of them.
void FridgeMenu::CheckAchievements()
{
    for (const char* name :
         {"achievement_food_1", "achievement_food_2", "achievement_food_3", "achievement_food_4"}) {
        GameManager::CheckAchievement(name, true, 0);
    }
}
