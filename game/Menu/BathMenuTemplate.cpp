// SPDX-License-Identifier: MIT
#include "game/Menu/BathMenuTemplate.h"

#include "base/Log.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Render/ParticleEmitter.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Template.h"
#include "engine/UI/RectTransform.h"
#include "framework/Menu/MenuWidgets.h"
#include "game/Menu/BathMenu.h"
#include "game/Menu/Soap.h"
#include "game/Menu/StateScreen.h"
#include "game/Menu/StatusDisplayTemplates.h"

using Orvalis::MenuWidgets;

namespace {

// The type text that lets the soap rest at its place; no other zone takes it.
constexpr const char* soapType = "Soap";
constexpr engine::Color panelFace{0.99f, 0.97f, 0.93f, 0.92f};
// Leaves 10 units free on each side within the 240 unit rest place.
constexpr engine::Vector2 soapSize{220.0f, 220.0f};

engine::RectTransform* RectOf(engine::GameObject* object)
{
    return object->GetComponent<engine::RectTransform>();
}

// The arrow's offset is measured from its anchor, so the two callers mirror each other: 110
// inwards from the panel's left edge, -110 inwards from its right edge.
engine::Button* Arrow(const std::string& name, engine::Transform* parent, const std::string& label,
                      engine::Vector2 anchor, engine::Vector2 offset)
{
    const engine::Vector2 size{130.0f, 130.0f};
    engine::Button* button = MenuWidgets::CreateButton(name, parent, MenuWidgets::accent, size);
    MenuWidgets::Place(RectOf(button->gameObject()), anchor, size, offset);
    if (auto* text = button->gameObject()->GetComponentInChildren<engine::Text>()) {
        text->text(label);
        text->fontSize(96);
    }
    return button;
}

// Serves twice: called directly for the first icon, and as the body of the soapReference template
// for the one that follows each drag or wash. A change made here therefore reaches both, and they
// stay alike.
engine::GameObject* BuildSoapIcon(engine::Transform* parent)
{
    engine::Image* picture = MenuWidgets::CreateImage("SoapIcon", parent, MenuWidgets::light);
    // Keeps soap pictures of other proportions from being stretched to the square.
    picture->preserveAspect(true);
    MenuWidgets::Place(picture->rectTransform(), {0.5f, 0.5f}, soapSize);
    picture->gameObject()->AddComponent<Soap>()->type(soapType);
    return picture->gameObject();
}

// White bubbles that rise a little from where the soap meets the pet and fade.
engine::GameObject* BuildFoam(engine::Transform* parent)
{
    engine::GameObject* foam = engine::GameObject::Create("BubbleParticle", parent);
    auto* emitter = foam->AddComponent<engine::ParticleEmitter>();
    // DragToClean makes foam wherever the ray hits, but calls Play only when the pet is among the
    // hits.
    emitter->playOnAwake(false);
    // At 40 bubbles a second that live 0.5 seconds, about 20 exist at a time, well under the limit
    // of 40 set below. A higher rate or a longer lifetime has to keep that product within the
    // limit.
    emitter->rate(40.0f);
    emitter->lifetime(0.5f);
    emitter->speed(0.6f);
    emitter->spread(60.0f);
    emitter->startSize(0.12f);
    emitter->gravity(-0.2f);
    emitter->startColor({0.99f, 0.97f, 0.93f, 0.9f});
    emitter->maxParticles(40);
    return foam;
}

} // namespace

// Builds the widgets first and collects them in parts, then adds the BathMenu and hands them over
// in one call. The menu finds nothing by name; it knows only what parts carries, so a new widget
// it should drive needs a field there.
BathMenu* BuildBathMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("BathMenu", canvas);
    BathMenu::Parts parts;

    StateScreen* bar =
        StatusDisplayTemplates::BuildStateScreen(root->transform(), StateScreenType::Hygiene, 560.0f);
    // The width repeats the 560 given to BuildStateScreen; the two belong together.
    MenuWidgets::Place(RectOf(bar->gameObject()), {0.5f, 1.0f}, {560.0f, 86.0f}, {0.0f, -110.0f});
    parts.hygieneState = bar;
    parts.closeButton = MenuWidgets::CreateCloseButton(root->transform(), 45.0f);

    engine::Image* panel = MenuWidgets::CreateImage("SoapPanel", root->transform(), panelFace);
    panel->sprite("Icons/Interface/panel");
    MenuWidgets::Place(panel->rectTransform(), {0.5f, 0.0f}, {820.0f, 400.0f}, {0.0f, 250.0f});
    parts.leftButton = Arrow("LeftButton", panel->transform(), "\u2039", {0.0f, 0.5f}, {110.0f, 0.0f});
    parts.rightButton = Arrow("RightButton", panel->transform(), "\u203a", {1.0f, 0.5f}, {-110.0f, 0.0f});

    // Fully transparent: the image gives the rest place its rectangle without being seen on the
    // panel.
    engine::Image* rest = MenuWidgets::CreateImage("BaseZone", panel->transform(), engine::Color::Clear());
    MenuWidgets::Place(rest->rectTransform(), {0.5f, 0.5f}, {240.0f, 240.0f}, {0.0f, 45.0f});
    parts.baseZone = rest->gameObject()->AddComponent<Orvalis::DroppableObject>();
    parts.baseZone->type(soapType);

    parts.soapReference = engine::Template("SoapIcon", BuildSoapIcon);
    // The first icon is made here under the rest place, which is also the parent OnSoapConsumed
    // gives to the later ones.
    parts.soap = BuildSoapIcon(rest->transform())->GetComponent<Soap>();
    // The zone has to know which icon rests on it; OnSoapConsumed repeats this for each fresh one.
    parts.baseZone->draggableObject(parts.soap);
    parts.bubbleParticle = engine::Template("BubbleParticle", BuildFoam);
    // A drop: nothing to wash with until soap is bought.
    parts.emptyImage = "Icons/Interface/drop";

    parts.soapAmount = MenuWidgets::CreateText("SoapAmount", panel->transform(), 48, MenuWidgets::ink);
    MenuWidgets::Place(parts.soapAmount->rectTransform(), {0.5f, 0.0f}, {200.0f, 60.0f}, {0.0f, 45.0f});
    // The count takes no raycasts, so a touch on the number goes to whatever lies behind it.
    parts.soapAmount->raycastTarget(false);

    // A failed load leaves the clip at its default value, and the menu is built all the same.
    if (engine::Result<std::shared_ptr<engine::AudioClip>> bubbles =
            engine::AudioClip::Load("Audio/Pet/bubbles.ogg")) {
        parts.bubbleAudio = std::move(bubbles).value();
    }

    auto* menu = root->AddComponent<BathMenu>();
    // Also subscribes to the first soap's drags, through Listen, if the menu is active by now.
    menu->parts(parts);
    return menu;
}
