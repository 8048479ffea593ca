// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/Menu/DraggableObject.h"
#include "framework/Menu/DroppableObject.h"
#include "framework/Menu/Menu.h"

#include <string>
#include <vector>

struct ConsumableData;
class StateScreen;

// The fridge, shown while the pet stands at it: the player picks one of the owned foods with the
// arrows and drops its icon on the pet, which eats one unit when it is not full. The food icon always
// comes back to its rest place after a drop on the pet.
class FridgeMenu : public Orvalis::Menu<FridgeMenu> {
public:
    static constexpr const char* openingStep = "tutorial_20_kitchen_fridgeDrag";
    static constexpr const char* closingStep = "tutorial_21_kitchen_exit";

    void Open(Callback callback = {}) override;
    void Close(Callback callback = {}) override;

    // Handler of the pet zone's onUpdated: feeds the pet when food was dropped on it.
    void OnFoodConsumed(Orvalis::DroppableObject& zone);

    int currentConsumable() const { return current; }

    // The parts the template builds, handed over as the editor would.
    struct Parts {
        engine::Button* leftButton = nullptr;
        engine::Button* rightButton = nullptr;
        engine::Button* closeButton = nullptr;
        StateScreen* foodState = nullptr;
        Orvalis::DroppableObject* baseZone = nullptr;
        Orvalis::DroppableObject* snoffleZone = nullptr;
        std::string emptyImage;
        engine::Image* foodImage = nullptr;
        engine::Text* foodAmount = nullptr;
    };
    void parts(const Parts& value);

private:
    void GetConsumable(int listDirection);
    void CheckAchievements();
    void BindButtons(Callback callback);
    // Back to the rest place once the drop that reached the pet has been handled.
    void ReturnIcon();

    engine::Handle<engine::Button> leftButton;
    engine::Handle<engine::Button> rightButton;
    engine::Handle<engine::Button> closeButton;
    engine::Handle<StateScreen> foodState;
    engine::Handle<Orvalis::DroppableObject> baseZone;
    engine::Handle<Orvalis::DroppableObject> snoffleZone;
    std::string emptyImage;
    engine::Handle<engine::Image> foodImage;
    engine::Handle<engine::Text> foodAmount;
    engine::Subscription feeding;
    int current = 0;
};
