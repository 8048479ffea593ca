// SPDX-License-Identifier: MIT
#include "game/Menu/BathMenu.h"

#include "base/Log.h"
#include "engine/App/Time.h"
#include "engine/Core/Dispatcher.h"
#include "engine/Input/Input.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Render/Camera.h"
#include "engine/Render/ParticleEmitter.h"
#include "engine/Routine/Routine.h"
#include "engine/Routine/Routines.h"
#include "engine/Routine/Waits.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/EventTrigger.h"
#include "framework/Menu/MenuWidgets.h"
#include "game/Data/ConsumableData.h"
#include "game/House/CameraController.h"
#include "game/Management/DataManager.h"
#include "game/Management/GameManager.h"
#include "game/Menu/CareMenuFrame.h"
#include "game/Menu/Soap.h"
#include "game/Menu/StateScreen.h"
#include "game/Pet/Character.h"
#include "game/Tutorial/TutorialManager.h"

#include <string>

namespace {

// Runs the wash: a drag of the soap sets isSoapDragging, Update then lets DragToClean run timer
// down while the touch meets the pet, and OnSoapConsumed uses a soap and puts out a fresh icon.
// GetConsumable moves the selection and redraws picture and count. currentSoap is set only in
// Listen, which moves the drag subscriptions along with it. Open and Close go through the status
// display's fade, so their continuations hold a Handle and give up if the menu has gone.
constexpr float rayLength = 100.0f;
// Seconds until a foam object is destroyed, the same 0.5 as a bubble's lifetime in BuildFoam.
// DragToClean makes one per scrubbing frame, so at 60 frames a second about 30 exist at once.
constexpr float foamLife = 0.5f;

// The arguments come by value because the coroutine outlives the call that starts it; the Handle
// shows after the wait whether the foam still exists.
engine::Routine DestroyAfter(engine::Handle<engine::GameObject> object, float seconds)
{
    co_await engine::Seconds{seconds};
    if (engine::GameObject* foam = object.get()) {
        engine::Object::Destroy(foam);
    }
}

} // namespace

void BathMenu::parts(const Parts& value)
{
    characterLayerMask = value.characterLayerMask;
    leftControl = value.leftButton;
    rightControl = value.rightButton;
    closeControl = value.closeButton;
    hygieneState = value.hygieneState;
    baseZone = value.baseZone;
    soapReference = value.soapReference;
    bubbleParticle = value.bubbleParticle;
    amountText = value.soapAmount;
    emptyImage = value.emptyImage;
    bubbleAudio = value.bubbleAudio;
    // Goes through Listen instead of a plain assignment, so that the picture and the drag
    // subscriptions follow the icon.
    Listen(value.soap);
}

void BathMenu::Listen(Soap* icon)
{
    currentSoap = icon;
    soapPicture = icon != nullptr ? icon->gameObject()->GetComponent<engine::Image>() : nullptr;
    // Released before the early return, so that a replaced icon no longer reports its drags to
    // this menu.
    dragStart.Reset();
    dragEnd.Reset();
    // An inactive menu remembers the icon without subscribing; OnEnable calls Listen again with
    // it.
    if (icon == nullptr || !gameObject()->activeInHierarchy()) {
        return;
    }
    const engine::Handle<BathMenu> self(this);
    const auto handler = [self](bool moving) {
        if (BathMenu* menu = self.get()) {
            menu->SoapMovement(moving);
        }
    };
    dragStart = icon->OnDragStart.Add(handler);
    dragEnd = icon->OnDragEnd.Add(handler);
}

void BathMenu::OnEnable()
{
    Listen(currentSoap.get());
}

// currentSoap stays set, so that OnEnable can subscribe to the same icon again.
void BathMenu::OnDisable()
{
    dragStart.Reset();
    dragEnd.Reset();
}

void BathMenu::Open(Callback callback)
{
    if (isOpen()) {
        return;
    }
    if (StateScreen* bar = hygieneState.get()) {
        bar->UpdateState();
    }
    // Zero keeps the selection of the last visit but reads the owned soaps again, as their number
    // may have changed since.
    GetConsumable(0);
    const engine::Handle<BathMenu> self(this);
    CareMenuFrame::HideStatusDisplay([self, callback = std::move(callback)]() mutable {
        BathMenu* menu = self.get();
        if (menu == nullptr) {
            return;
        }
        // The callback is not called for the opening: the close button hands it on to Close.
        menu->BindButtons(std::move(callback));
        // A wash left half done at the last visit starts again from the full time.
        menu->timer = washTime;
        menu->Menu::Open();
        TutorialManager::instance()->LoadTutorial(openingStep);
    });
}

void BathMenu::Close(Callback callback)
{
    if (!isOpen()) {
        return;
    }
    // Asked for before the fade, so that the save does not depend on the continuation, which
    // returns early when the menu is gone.
    GameManager::instance()->Save();
    const engine::Handle<BathMenu> self(this);
    CareMenuFrame::ShowStatusDisplay([self, callback = std::move(callback)]() mutable {
        BathMenu* menu = self.get();
        if (menu == nullptr) {
            return;
        }
        menu->Menu::Close(std::move(callback));
        TutorialManager::instance()->LoadTutorial(closingStep);
    });
}

void BathMenu::BindButtons(Callback callback)
{
    const engine::Handle<BathMenu> self(this);
    const auto bind = [](engine::Button* button, std::function<void()> action) {
        if (button != nullptr) {
            // The buttons are bound at each opening. Without the removal a third visit would have
            // three listeners, and one tap on an arrow would step three soaps.
            button->onClick().RemoveAllCodeListeners();
            button->onClick().AddListener(std::move(action));
        }
    };
    bind(leftControl.get(), [self] {
        if (BathMenu* menu = self.get()) {
            menu->GetConsumable(-1);
        }
    });
    bind(rightControl.get(), [self] {
        if (BathMenu* menu = self.get()) {
            menu->GetConsumable(+1);
        }
    });
    bind(closeControl.get(), [self, callback = std::move(callback)] {
        if (BathMenu* menu = self.get()) {
            menu->Close(callback);
        }
    });
}

// Moves the selection by listDirection and shows it; 0 only redraws. The owned list is read
// afresh, so current is fitted to its present length: with three soaps, +1 from 2 wraps to 0 and
// -1 from 0 wraps to 2. If the list has shrunk to two, a leftover 2 also becomes 0.
void BathMenu::GetConsumable(int listDirection)
{
    engine::Image* picture = soapPicture.get();
    Soap* icon = currentSoap.get();
    if (picture == nullptr || icon == nullptr) {
        return;
    }
    const std::vector<const ConsumableData*> owned = ConsumableData::Owned(ConsumableType::Soap);
    const bool any = !owned.empty();
    // Without soap both the icon and its event trigger are switched off, so the empty picture does
    // not act as a soap; the next call that finds soap switches them on again.
    icon->enabled(any);
    if (auto* trigger = icon->gameObject()->GetComponent<engine::EventTrigger>()) {
        trigger->enabled(any);
    }
    if (!any) {
        picture->sprite(emptyImage);
        // The empty picture is a glyph: grey on the light panel.
        picture->color(Orvalis::MenuWidgets::secondary);
        if (engine::Text* amount = amountText.get()) {
            amount->text("0");
        }
        return;
    }
    const int count = static_cast<int>(owned.size());
    current += listDirection;
    if (current >= count) {
        current = 0;
    } else if (current < 0) {
        current = count - 1;
    }
    const ConsumableData* selected = owned[static_cast<std::size_t>(current)];
    picture->sprite(selected->icon);
    picture->color(Orvalis::MenuWidgets::light);
    if (engine::Text* amount = amountText.get()) {
        amount->text(std::to_string(selected->Amount()));
    }
}

// The end of a drag leaves timer alone, so scrubbing adds up over several drags: after 1.2 seconds
// in one, 0.8 remain for the next.
void BathMenu::SoapMovement(bool moving)
{
    isSoapDragging = moving;
    if (!moving) {
        // The icon is still handling its own drag's end: it is replaced once that has finished.
        const engine::Handle<BathMenu> self(this);
        engine::Dispatcher::Post([self] {
            if (BathMenu* menu = self.get()) {
                menu->OnSoapConsumed();
            }
        });
    }
}

void BathMenu::Update()
{
    Soap* icon = currentSoap.get();
    if (!isOpen() || !isSoapDragging || icon == nullptr) {
        return;
    }
    // The last position has to move to oldPosition first; in the other order both would hold this
    // frame's position and no movement would show.
    icon->oldPosition(icon->newPosition());
    icon->newPosition(icon->transform()->position());
    if (!icon->isMoving()) {
        return;
    }
    // The frame that brings timer to zero or below still only scrubs. The wash completes on the
    // next frame in which the soap moves.
    if (timer > 0.0f) {
        DragToClean();
        return;
    }
    // Set before OnSoapConsumed, which uses a soap only while this is true and clears it at its
    // end.
    cleaningCompleted = true;
    // The washed-out soap leaves the finger: the fresh icon waits at its place, and the drag of the old
    // one ends with it.
    isSoapDragging = false;
    OnSoapConsumed();
    timer = washTime;
}

void BathMenu::DragToClean()
{
    CameraController* rig = CameraController::instance();
    engine::Camera* camera = rig != nullptr ? rig->cameraObject() : nullptr;
    // GetTouch(0) below needs at least one touch.
    if (camera == nullptr || engine::Input::touchCount() == 0) {
        return;
    }
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::GetTouch(0).position);
    const std::vector<engine::RaycastHit> hits =
        engine::Physics::RaycastAll(ray, rayLength, characterLayerMask);
    if (hits.empty()) {
        return;
    }
    // The hits come in no order: the pet counts wherever it is among them, the foam goes on the first.
    const engine::RaycastHit& hit = hits.front();
    Character* pet = nullptr;
    for (const engine::RaycastHit& candidate : hits) {
        if (candidate.collider == nullptr) {
            continue;
        }
        if (auto* found = candidate.collider->gameObject()->GetComponent<Character>()) {
            pet = found;
        }
    }
    engine::ParticleEmitter* foam = nullptr;
    if (bubbleParticle.valid()) {
        if (engine::GameObject* made = engine::Object::Instantiate(bubbleParticle, nullptr)) {
            made->transform()->position(hit.point);
            foam = made->GetComponent<engine::ParticleEmitter>();
            engine::Routines::Start(*this, DestroyAfter(engine::Handle<engine::GameObject>(made), foamLife));
        }
    }
    const float now = engine::Time::time();
    // At 60 frames a second the sound starts on roughly every 19th scrubbing frame. The negative
    // start value of lastBubbleTime lets the first one play at once.
    if (now - lastBubbleTime > bubbleInterval || lastBubbleTime < 0.0f) {
        if (Orvalis::AudioManager* audio = Orvalis::AudioManager::instance()) {
            audio->PlaySfx(bubbleAudio);
        }
        lastBubbleTime = now;
    }
    if (pet != nullptr) {
        // BuildFoam turns playOnAwake off, so foam made where the ray met something other than the
        // pet is not started and just waits to be destroyed.
        if (foam != nullptr) {
            foam->Play();
        }
        // Counts time, not frames: two seconds over the pet take about 120 frames at 60 a second
        // and 60 at 30.
        timer -= engine::Time::deltaTime();
    }
}

void BathMenu::OnSoapConsumed()
{
    GameManager* game = GameManager::instance();
    // A drag that ended before the wash was done, or a wash at full hygiene, skips this block and
    // costs no soap.
    if (cleaningCompleted && game->hygiene() < game->maxHygiene()) {
        const std::vector<const ConsumableData*> owned = ConsumableData::Owned(ConsumableType::Soap);
        // The list is read again here, so current is checked against it before it serves as an
        // index.
        if (current >= 0 && current < static_cast<int>(owned.size())) {
            CheckAchievements();
            owned[static_cast<std::size_t>(current)]->Use();
        }
    }
    Orvalis::DroppableObject* rest = baseZone.get();
    Soap* old = currentSoap.get();
    if (rest != nullptr && soapReference.valid()) {
        engine::GameObject* fresh = engine::Object::Instantiate(soapReference, rest->transform());
        fresh->name("SoapIcon");
        auto* icon = fresh->GetComponent<Soap>();
        if (old != nullptr) {
            // Gone from the hierarchy at once, so the rest place and the next raycasts meet only the new one.
            old->gameObject()->SetActive(false);
            old->transform()->SetParent(nullptr);
            engine::Object::Destroy(old->gameObject());
        }
        // Icon and rest place are tied to each other before Listen moves the subscriptions from
        // the old icon to this one.
        icon->SetDroppableObject(rest);
        rest->draggableObject(icon);
        Listen(icon);
    }
    // The count and the picture follow a used soap; when the last is gone the empty picture shows.
    GetConsumable(0);
    // Cleared on every path, so that the end of the next drag does not use a second soap.
    cleaningCompleted = false;
}

// Reached only when a soap is about to be used, so a wash at full hygiene does not count.
void BathMenu::CheckAchievements()
{
    for (const char* name :
         {"achievement_bath_1", "achievement_bath_2", "achievement_bath_3", "achievement_bath_4"}) {
        GameManager::CheckAchievement(name, true, 0);
    }
}

Soap* BathMenu::soap() const
{
    return currentSoap.get();
}
