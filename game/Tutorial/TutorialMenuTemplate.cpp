// SPDX-License-Identifier: MIT
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Menu/LocalizedText.h"
#include "framework/Menu/MenuWidgets.h"
#include "game/Tutorial/TutorialHaloScreen.h"
#include "game/Tutorial/TutorialMenu.h"
#include "game/Tutorial/TutorialTouchScreen.h"

namespace {

using Orvalis::MenuWidgets;

constexpr float panelWidth = 960.0f;
constexpr float panelHeight = 300.0f;
// With a panel 300 high, a centre 250 from the edge leaves 100 units free between the edge and the
// panel.
constexpr float panelInset = 250.0f; // from the screen's edge to the panel's centre
constexpr int messageSize = 58;
constexpr engine::Vector2 buttonSize{420.0f, 140.0f};
// The hole of the spotlight image sits at its centre; the image is four times the reference screen, so
// the dim covers the whole screen wherever the hole is, off the screen's edge included.
constexpr engine::Vector2 spotlightSize{4.0f * MenuWidgets::referenceWidth,
                                        4.0f * MenuWidgets::referenceHeight};
constexpr engine::Color spotlightShade{0.16f, 0.17f, 0.22f, 0.72f};
// Opposite points are twice this apart, so a hinted swipe travels 660 units.
constexpr float hintReach = 330.0f; // from the screen's centre to each hint point
constexpr float handSize = 230.0f;

engine::RectTransform* RectOf(engine::GameObject* object)
{
    return object->GetComponent<engine::RectTransform>();
}

// A cream panel holding a wrapped message; returns the message.
engine::Text* CreateMessage(const char* name, engine::Transform* parent, engine::Vector2 anchor, float offset)
{
    engine::Image* panel = MenuWidgets::CreateImage(name, parent, MenuWidgets::panel);
    // Neither the panel nor its text takes touches, so a message lying over something the step
    // wants used does not block it.
    panel->raycastTarget(false);
    MenuWidgets::Place(panel->rectTransform(), anchor, {panelWidth, panelHeight}, {0.0f, offset});
    engine::Text* text =
        MenuWidgets::CreateText("MessageText", panel->transform(), messageSize, MenuWidgets::ink);
    MenuWidgets::Stretch(text->rectTransform(), 40.0f);
    text->wrapping(true);
    // A long translation shrinks from messageSize down to the minimum size set below, so the same
    // panel serves every language's text length.
    text->bestFit(true);
    text->minFontSize(MenuWidgets::minimumLabelSize);
    text->raycastTarget(false);
    return text;
}

// A point draws nothing; only its position matters, as one end of the hand's path. It is anchored
// to the middle, so the offset counts from the centre of the touch screen.
engine::RectTransform* CreatePoint(const char* name, engine::Transform* parent, engine::Vector2 offset)
{
    engine::GameObject* point = MenuWidgets::CreateRect(name, parent);
    MenuWidgets::Place(RectOf(point), {0.5f, 0.5f}, {10.0f, 10.0f}, offset);
    return RectOf(point);
}

TutorialTouchScreen* CreateTouchScreen(engine::Transform* parent)
{
    engine::GameObject* screen = MenuWidgets::CreateRect("TouchScreen", parent);
    // The layer is stretched over its parent so that its centre, from which the points are
    // measured, is the overlay's centre.
    MenuWidgets::Stretch(RectOf(screen));
    TutorialTouchScreen::Parts parts;
    parts.topPoint = CreatePoint("TopPoint", screen->transform(), {0.0f, hintReach});
    parts.bottomPoint = CreatePoint("BottomPoint", screen->transform(), {0.0f, -hintReach});
    parts.leftPoint = CreatePoint("LeftPoint", screen->transform(), {-hintReach, 0.0f});
    parts.rightPoint = CreatePoint("RightPoint", screen->transform(), {hintReach, 0.0f});

    // The finger's tip is the hand's pivot, so the tip is what travels between the points.
    engine::GameObject* hand = MenuWidgets::CreateRect("Hand", screen->transform());
    MenuWidgets::Place(RectOf(hand), {0.5f, 0.5f}, {handSize, handSize});
    // On a hand 230 units wide and high, this pivot lies 94.3 units from the left edge and 213.9
    // from the bottom. It belongs to the hand picture: another picture with the fingertip
    // elsewhere needs other values.
    RectOf(hand)->pivot({0.41f, 0.93f});
    parts.handTransform = RectOf(hand);
    parts.handCanvasGroup = hand->AddComponent<engine::CanvasGroup>();
    // The hand starts fully transparent, so it is not seen on steps without a swipe. It also lets
    // touches through, since it moves over the area where the player is to swipe.
    parts.handCanvasGroup->alpha(0.0f);
    parts.handCanvasGroup->blocksRaycasts(false);
    engine::Image* picture = MenuWidgets::CreateImage("HandImage", hand->transform(), engine::Color::White());
    MenuWidgets::Stretch(picture->rectTransform());
    picture->sprite("Textures/Tutorial/hand");
    picture->raycastTarget(false);

    auto* touch = screen->AddComponent<TutorialTouchScreen>();
    // The points and the hand are complete before the component receives them, so it is not handed
    // a half-filled set.
    touch->parts(parts);
    return touch;
}

} // namespace

TutorialMenu* BuildTutorialMenu(engine::Transform* canvas)
{
    // The order of creation is the drawing order of siblings: the dim spotlight first and so at
    // the back, then the swipe hint, the messages and the button. Moving the spotlight further
    // down would dim whatever is created before it.
    engine::GameObject* root = MenuWidgets::CreateMenuObject("TutorialMenu", canvas);

    engine::Image* spotlight = MenuWidgets::CreateImage("HaloScreen", root->transform(), spotlightShade);
    spotlight->sprite("Textures/Tutorial/halo");
    spotlight->raycastTarget(false);
    // This position is only a start, as TutorialMenu::Open sets the spotlight anew for each step.
    // The size stays: the image reaches two reference screens from its centre to each side, enough
    // to cover the screen even from the resting place below the edge.
    MenuWidgets::Place(spotlight->rectTransform(), {0.0f, 0.0f}, spotlightSize);
    auto* halo = spotlight->gameObject()->AddComponent<TutorialHaloScreen>();
    // The accessor adds the canvas group if the image has none. With its raycasts off, the dim
    // layer does not swallow touches meant for the scene.
    halo->canvasGroup()->blocksRaycasts(false);

    TutorialMenu::Parts parts;
    parts.haloScreen = halo;
    parts.touchScreen = CreateTouchScreen(root->transform());
    // The offset points from the anchor towards the middle of the screen, so it is negative at the
    // top edge and positive at the bottom one. TutorialMenu::PlaceButtonBy reads the side from
    // this anchor: above 0.5 counts as top.
    parts.topMessageText = CreateMessage("TopMessage", root->transform(), {0.5f, 1.0f}, -panelInset);
    parts.bottomMessageText = CreateMessage("BottomMessage", root->transform(), {0.5f, 0.0f}, panelInset);

    engine::Button* single =
        MenuWidgets::CreateButton("SingleButton", root->transform(), MenuWidgets::accent, buttonSize);
    // Only the size lasts. PlaceButtonBy replaces the anchors and the position each time a step
    // opens, to put the button next to the visible message.
    MenuWidgets::Place(single->rectTransform(), {0.5f, 0.5f}, buttonSize, {0.0f, -240.0f});
    // This relies on the button having a text among its children; the result is used without a
    // check. The label takes its wording from the same table as the messages, but under one fixed
    // key shared by all steps.
    auto* label = single->gameObject()->GetComponentInChildren<engine::Text>();
    label->gameObject()->AddComponent<Orvalis::LocalizedText>()->entry(TutorialMenu::table,
                                                                       "button_continue");
    parts.singleButton = single;

    auto* menu = root->AddComponent<TutorialMenu>();
    // Until this call the menu's handles are empty, and a step opened before it would show no
    // text, button or spotlight.
    menu->parts(parts);
    return menu;
}
