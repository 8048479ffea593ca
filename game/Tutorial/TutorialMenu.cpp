// SPDX-License-Identifier: MIT
#include "game/Tutorial/TutorialMenu.h"

#include "engine/Render/Camera.h"
#include "engine/Routine/Routine.h"
#include "engine/Routine/Routines.h"
#include "engine/Routine/Waits.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/RectTransform.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "game/Tutorial/InterfaceCopy.h"
#include "game/Tutorial/TutorialHaloScreen.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialObject.h"
#include "game/Tutorial/TutorialTouchScreen.h"

namespace {

// The copies leave a frame after the step ends, so a copy's own click handler finishes first.
engine::Routine DestroyNextFrame(engine::Handle<engine::GameObject> copy)
{
    co_await engine::NextFrame{};
    // The copy may have been destroyed by other means during the frame, so the handle is resolved
    // only now.
    if (engine::GameObject* object = copy.get()) {
        engine::Object::Destroy(object);
    }
}

bool IsTargetOf(const TutorialObject& target, const TutorialData& tutorial)
{
    // Without the empty check, an object that belongs to no step would match a step whose name is
    // empty.
    return !target.tutorial().empty() && target.tutorial() == tutorial.name;
}

} // namespace

void TutorialMenu::parts(const Parts& value)
{
    // The pointers are stored as handles, which read as none once the object is destroyed. That is
    // why the methods below test each part before using it.
    topText = value.topMessageText;
    bottomText = value.bottomMessageText;
    button = value.singleButton;
    halo = value.haloScreen;
    touch = value.touchScreen;
}

void TutorialMenu::Open(const TutorialData& tutorial, Callback callback)
{
    // The step is copied, so the overlay does not depend on the caller's record. Everything is
    // filled in before Menu::Open at the end, so the overlay does not appear with the previous
    // step's content.
    shown = tutorial;
    stepCallback = std::move(callback);

    const std::string text = Orvalis::LocalizationManager::instance()->Translate(table, tutorial.name);
    // Both texts receive the message, but only the one on the step's side is made visible, which
    // also hides the side a previous step used.
    ShowText(topText.get(), text, tutorial.textPosition == TutorialTextPosition::Top);
    ShowText(bottomText.get(), text, tutorial.textPosition == TutorialTextPosition::Bottom);

    if (engine::Button* single = button.get()) {
        single->gameObject()->SetActive(tutorial.isSingleButton);
        PlaceButtonBy(tutorial.textPosition == TutorialTextPosition::Top ? topText.get() : bottomText.get());
        // The listener of the previous step goes first; otherwise listeners would pile up on the
        // button with each step opened.
        single->onClick().RemoveListener(buttonListener);
        engine::Handle<TutorialMenu> self(this);
        buttonListener = single->onClick().AddListener([self] {
            if (TutorialMenu* menu = self.get()) {
                menu->Close();
            }
        });
    }

    if (TutorialHaloScreen* spotlight = halo.get()) {
        // The spotlight goes back to rest before the targets are looked at, because ShowTargets
        // moves it only for a target it can project. Otherwise a step without one would keep the
        // last step's spot.
        spotlight->SetPosition(restingSpotlight, spotlightAlpha);
    }
    ShowTargets(tutorial);

    if (TutorialTouchScreen* hint = touch.get(); hint != nullptr && tutorial.drag != TutorialDrag::None) {
        engine::Handle<TutorialMenu> self(this);
        hint->Open(tutorial.drag, tutorial.sendDragToScene, [self] {
            if (TutorialMenu* menu = self.get()) {
                menu->Close();
            }
        });
    }
    Menu::Open();
}

// Switches the panel around the text, or the text itself when its parent is this overlay, since
// hiding that parent would hide the whole overlay.
void TutorialMenu::ShowText(engine::Text* text, const std::string& content, bool visible)
{
    if (text == nullptr) {
        return;
    }
    text->text(content);
    // The text sits on its own panel, which is what shows or hides.
    engine::Transform* panel = text->transform()->parent();
    (panel != nullptr && panel != transform() ? panel->gameObject() : text->gameObject())->SetActive(visible);
}

void TutorialMenu::PlaceButtonBy(engine::Text* text)
{
    engine::Transform* panel = text != nullptr ? text->transform()->parent() : nullptr;
    engine::RectTransform* place =
        panel != nullptr ? panel->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    engine::RectTransform* own = button->rectTransform();
    if (place == nullptr || own == nullptr) {
        return;
    }
    // Beside the text, on the side of the screen's middle: the middle is left to what the step shows.
    const float towardsMiddle = place->anchorMin().y > 0.5f ? -1.0f : 1.0f;
    own->anchorMin(place->anchorMin());
    own->anchorMax(place->anchorMax());
    // The centres end up half of both heights plus one gap apart. With the template's sizes, a top
    // panel at -250 and 300 high and a button 140 high give -250 - (300 + 140 + 60) / 2 = -500.
    // The panel then ends at -400 and the button begins at -430, which is the gap of 30.
    own->anchoredPosition(
        {place->anchoredPosition().x,
         place->anchoredPosition().y +
             towardsMiddle * (place->sizeDelta().y + own->sizeDelta().y + 2.0f * buttonGap) / 2.0f});
}

void TutorialMenu::ShowTargets(const TutorialData& tutorial)
{
    // The list is created even if the step has no interface targets, because its presence is what
    // tells Close that a step is shown. Without it such a step could not be ended.
    copies.emplace();
    // A snapshot: the copies made below register themselves as they are enabled.
    const std::vector<engine::Handle<TutorialObject>> targets =
        TutorialManager::instance()->tutorialObjects();
    for (const engine::Handle<TutorialObject>& handle : targets) {
        TutorialObject* target = handle.get();
        if (target == nullptr || !IsTargetOf(*target, tutorial)) {
            continue;
        }
        // A world target gets the spotlight and no copy. There is one spotlight, so with several
        // visible world targets the last one in the registry has it; a target that cannot be
        // projected leaves it where it was.
        if (target->type() == TutorialObject::Type::World) {
            engine::Vector3 aim = target->transform()->position();
            aim.y += targetLift;
            if (std::optional<engine::Vector2> screen = Project(aim); screen && halo) {
                halo->SetPosition(*screen, spotlightAlpha);
            }
            continue;
        }
        if (engine::GameObject* copy = InterfaceCopy::Make(*target->gameObject(), rectTransform())) {
            // As the last sibling the copy is drawn over the overlay's own parts, and a later copy
            // over an earlier one.
            copy->transform()->SetAsLastSibling();
            copies->emplace_back(copy);
        }
    }
}

std::optional<engine::Vector2> TutorialMenu::Project(engine::Vector3 world) const
{
    // A projector that has been set has the final word: when it returns none, the main camera is
    // not tried.
    if (project) {
        return project(world);
    }
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    // The z value is the distance in front of the camera. A point behind it can still yield
    // plausible x and y values, which would put the spotlight on an empty spot.
    if (screen.z <= 0.0f) {
        return std::nullopt; // behind the camera
    }
    return engine::Vector2{screen.x, screen.y};
}

void TutorialMenu::Close(Callback callback)
{
    (void)callback;
    // The first ending clears `copies`, so a button tap and a swipe in the same frame close the
    // step once and run its callback once.
    if (!copies) {
        return;
    }
    // Cleared before the closing starts, so a target used from here on is ignored by Interact.
    shown.reset();
    if (TutorialTouchScreen* hint = touch.get()) {
        hint->Stop();
    }
    for (const engine::Handle<engine::GameObject>& copy : *copies) {
        engine::Routines::Start(*this, DestroyNextFrame(copy));
    }
    copies.reset();
    // The step's callback is taken out of the member before the base class gets it to run after
    // closing, so the member is free again for the next step.
    Callback ended = std::move(stepCallback);
    stepCallback = {};
    Menu::Close(std::move(ended));
}

void TutorialMenu::Interact(TutorialObject* tutorialObject, int interactionId)
{
    // The id must match as well as the step. A step with objectId 1, a long press, stays open when
    // its target reports 0 for a tap.
    if (!shown || tutorialObject == nullptr || !IsTargetOf(*tutorialObject, *shown) ||
        interactionId != shown->objectId) {
        return;
    }
    Close();
}

std::vector<engine::GameObject*> TutorialMenu::currentTutorialObjects() const
{
    std::vector<engine::GameObject*> remaining;
    if (copies) {
        for (const engine::Handle<engine::GameObject>& copy : *copies) {
            // Copies that were destroyed while the step is shown are left out, so the result can
            // be shorter than the list.
            if (engine::GameObject* object = copy.get()) {
                remaining.push_back(object);
            }
        }
    }
    return remaining;
}
