// SPDX-License-Identifier: MIT
#include "game/Menu/FridgeMenuTemplate.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "framework/Menu/MenuWidgets.h"
#include "game/Menu/FridgeMenu.h"
#include "game/Menu/StateScreen.h"
#include "game/Menu/StatusDisplayTemplates.h"

using Orvalis::MenuWidgets;

namespace {

// The type text that lets the food icon rest at its place and enter the pet's zone.
constexpr const char* foodType = "Food";
// Slightly see-through at alpha 0.92, so the house still shows faintly behind the food panel.
constexpr engine::Color panelFace{0.99f, 0.97f, 0.93f, 0.92f};

engine::RectTransform* RectOf(engine::GameObject* object)
{
    return object->GetComponent<engine::RectTransform>();
}

// The size is passed both to CreateButton and to Place, so the two agree. The glyph is set on the
// text found among the button's children; if there is none, the button is still placed and
// returned, only without its sign.
engine::Button* RoundButton(const std::string& name, engine::Transform* parent, const std::string& label,
                            engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset)
{
    engine::Button* button = MenuWidgets::CreateButton(name, parent, MenuWidgets::accent, size);
    MenuWidgets::Place(RectOf(button->gameObject()), anchor, size, offset);
    if (auto* text = button->gameObject()->GetComponentInChildren<engine::Text>()) {
        text->text(label);
        text->fontSize(96);
        text->color(MenuWidgets::light);
    }
    return button;
}

} // namespace

// Builds the whole object tree first and collects raw pointers in Parts, then adds the FridgeMenu
// component and hands them over in one call. The menu is returned without being opened.
FridgeMenu* BuildFridgeMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("FridgeMenu", canvas);
    FridgeMenu::Parts parts;

    // The pet stands in the middle of the screen: a clear zone over it takes the dropped food.
    engine::Image* petZone =
        MenuWidgets::CreateImage("SnoffleZone", root->transform(), engine::Color::Clear());
    // Created before the bar, the close button and the panel, so as the earliest sibling it lies
    // beneath them and does not cover their buttons where they overlap.
    MenuWidgets::Place(petZone->rectTransform(), {0.5f, 0.5f}, {700.0f, 900.0f}, {0.0f, 60.0f});
    parts.snoffleZone = petZone->gameObject()->AddComponent<Orvalis::DroppableObject>();
    parts.snoffleZone->type(foodType);

    StateScreen* bar =
        StatusDisplayTemplates::BuildStateScreen(root->transform(), StateScreenType::Food, 560.0f);
    MenuWidgets::Place(RectOf(bar->gameObject()), {0.5f, 1.0f}, {560.0f, 86.0f}, {0.0f, -110.0f});
    parts.foodState = bar;

    parts.closeButton = RoundButton("CloseButton", root->transform(), "\u00d7", {1.0f, 1.0f},
                                    {130.0f, 130.0f}, {-100.0f, -110.0f});

    engine::Image* panel = MenuWidgets::CreateImage("FoodPanel", root->transform(), panelFace);
    panel->sprite("Icons/Interface/panel");
    MenuWidgets::Place(panel->rectTransform(), {0.5f, 0.0f}, {820.0f, 400.0f}, {0.0f, 250.0f});
    // The two arrows mirror each other: anchored to the middle of the left and right edges and
    // moved 110 inwards, hence +110 here and -110 below.
    parts.leftButton = RoundButton("LeftButton", panel->transform(), "\u2039", {0.0f, 0.5f}, {130.0f, 130.0f},
                                   {110.0f, 0.0f});
    parts.rightButton = RoundButton("RightButton", panel->transform(), "\u203a", {1.0f, 0.5f},
                                    {130.0f, 130.0f}, {-110.0f, 0.0f});

    // Invisible, but still an object of its own: it marks the rest place inside the panel and is
    // itself a drop zone.
    engine::Image* rest = MenuWidgets::CreateImage("BaseZone", panel->transform(), engine::Color::Clear());
    MenuWidgets::Place(rest->rectTransform(), {0.5f, 0.5f}, {240.0f, 240.0f}, {0.0f, 45.0f});
    parts.baseZone = rest->gameObject()->AddComponent<Orvalis::DroppableObject>();
    parts.baseZone->type(foodType);

    // A child of the rest zone, placed at its centre without an offset, so moving BaseZone moves
    // the icon's rest place with it.
    engine::Image* food = MenuWidgets::CreateImage("FoodIcon", rest->transform(), MenuWidgets::light);
    food->preserveAspect(true);
    MenuWidgets::Place(food->rectTransform(), {0.5f, 0.5f}, {220.0f, 220.0f});
    // The same text as on both zones; an icon with another type would no longer match them.
    food->gameObject()->AddComponent<Orvalis::DraggableObject>()->type(foodType);
    // No drop has happened yet, so the zone is told by hand that it already holds the icon.
    parts.baseZone->draggableObject(food->gameObject()->GetComponent<Orvalis::DraggableObject>());
    parts.foodImage = food;
    // An empty shopping bag: nothing to eat until food is bought.
    parts.emptyImage = "Icons/Interface/bag";

    parts.foodAmount = MenuWidgets::CreateText("FoodAmount", panel->transform(), 48, MenuWidgets::ink);
    MenuWidgets::Place(parts.foodAmount->rectTransform(), {0.5f, 0.0f}, {200.0f, 60.0f}, {0.0f, 45.0f});
    // The count is only for reading and must not catch a touch or a drag.
    parts.foodAmount->raycastTarget(false);

    auto* menu = root->AddComponent<FridgeMenu>();
    menu->parts(parts);
    return menu;
}
