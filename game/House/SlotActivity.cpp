// SPDX-License-Identifier: MIT
#include "game/House/SlotActivity.h"

#include "base/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "game/Data/FurnitureData.h"
#include "game/Data/SlotData.h"
#include "game/House/CameraController.h"
#include "game/House/Furniture.h"
#include "game/House/Room.h"
#include "game/House/Slot.h"
#include "game/Menu/BathMenu.h"
#include "game/Menu/BedMenu.h"
#include "game/Menu/ClothMenu.h"
#include "game/Menu/ComplementMenu.h"
#include "game/Menu/FridgeMenu.h"
#include "game/Menu/PlayerMenu.h"
#include "game/Menu/SeatMenu.h"
#include "game/Menu/SkinMenu.h"
#include "game/Menu/SlotMenu.h"
#include "game/Menu/TvMenu.h"
#include "game/Pet/Character.h"
#include "game/Pet/CharacterAnimator.h"

#include <map>
#include <memory>

namespace {

using Step = SlotActivity::Step;
using Screen = SlotActivity::Screen;
using Callback = SlotActivity::Callback;

// Runs a slot's activity as a table row: steps, a menu, more steps. Run picks the row by slot
// type, RunSteps walks the steps before the menu, OpenScreen opens it, and the menu's closing
// callback walks the steps after it. Control passes on through callbacks, so a jump or an open
// menu can hold the sequence. The slot travels as a handle that RunSteps checks before each step,
// while the static rows are passed by address. Edit uses no row and opens SlotMenu directly.
const std::map<SlotType, SlotActivity::Sequence>& Sequences()
{
    // In the rows with a jump, CameraBack comes after JumpOut, so the camera starts back only once
    // the pet's jump has called back. Bath and Shower share one menu, as do Bed and Sofa.
    static const std::map<SlotType, SlotActivity::Sequence> table{
        {SlotType::Bed,
         {{Step::CloseUp, Step::SleepingOn, Step::JumpIn},
          Screen::Bed,
          {Step::SleepingOff, Step::FurnitureOff, Step::JumpOut, Step::CameraBack}}},
        {SlotType::Closet, {{Step::CloseUp}, Screen::Cloth, {Step::CameraBack, Step::FurnitureOff}}},
        {SlotType::Bath,
         {{Step::CloseUp, Step::JumpIn},
          Screen::Bath,
          {Step::FurnitureOff, Step::JumpOut, Step::CameraBack}}},
        {SlotType::Fridge, {{Step::CloseUp}, Screen::Fridge, {Step::CameraBack, Step::FurnitureOff}}},
        {SlotType::Tv,
         {{Step::TelevisionView, Step::JumpIn, Step::SittingOn},
          Screen::Tv,
          {Step::SittingOff, Step::FurnitureOff, Step::JumpOut, Step::CameraBack}}},
        {SlotType::Player, {{Step::CloseUp}, Screen::Player, {Step::CameraBack, Step::FurnitureOff}}},
        {SlotType::Mirror, {{Step::CloseUp}, Screen::Skin, {Step::CameraBack, Step::FurnitureOff}}},
        {SlotType::Chest, {{Step::CloseUp}, Screen::Complement, {Step::CameraBack, Step::FurnitureOff}}},
        {SlotType::Shower,
         {{Step::CloseUp, Step::JumpIn},
          Screen::Bath,
          {Step::FurnitureOff, Step::JumpOut, Step::CameraBack}}},
        {SlotType::Sofa,
         {{Step::CloseUp, Step::JumpIn, Step::SleepingOn},
          Screen::Bed,
          {Step::SleepingOff, Step::JumpOut, Step::CameraBack, Step::FurnitureOff}}},
        {SlotType::Seat,
         {{Step::CloseUp, Step::SittingOn, Step::JumpIn},
          Screen::Seat,
          {Step::SittingOff, Step::FurnitureOff, Step::JumpOut, Step::CameraBack}}},
    };
    return table;
}

// Gives "?" for a slot without a record, so the log lines need no check of their own.
std::string_view SlotName(const Slot& slot)
{
    return slot.data() != nullptr ? std::string_view(slot.data()->name) : std::string_view("?");
}

// A screen the house does not have yet ends the activity as if the player had closed it at once.
void Missing(std::string_view menu, const Callback& closed)
{
    engine::Log::Warning("SlotActivity: there is no {} in the house yet; the activity goes on without it",
                         menu);
    closed();
}

// A case returns once its menu has taken the callback; a break means the menu has no instance and
// leads to Missing. The callback is moved only inside the branch that returns, so it is still
// whole when Missing has to call it.
void OpenScreen(Screen screen, Callback closed)
{
    switch (screen) {
    case Screen::Fridge:
        if (FridgeMenu* fridge = FridgeMenu::instance()) {
            fridge->Open(std::move(closed));
            return;
        }
        break;
    case Screen::Bath:
        if (BathMenu* bath = BathMenu::instance()) {
            bath->Open(std::move(closed));
            return;
        }
        break;
    case Screen::Cloth:
        if (ClothMenu* clothes = ClothMenu::instance()) {
            clothes->Open(std::move(closed));
            return;
        }
        break;
    case Screen::Bed:
        if (BedMenu* bed = BedMenu::instance()) {
            bed->Open(std::move(closed));
            return;
        }
        break;
    case Screen::Seat:
        if (SeatMenu* seat = SeatMenu::instance()) {
            seat->Open(std::move(closed));
            return;
        }
        break;
    case Screen::Tv:
        if (TvMenu* television = TvMenu::instance()) {
            television->Open(std::move(closed));
            return;
        }
        break;
    case Screen::Player:
        if (PlayerMenu* music = PlayerMenu::instance()) {
            music->Open(std::move(closed));
            return;
        }
        break;
    case Screen::Skin:
        if (SkinMenu* skins = SkinMenu::instance()) {
            skins->Open(std::move(closed));
            return;
        }
        break;
    case Screen::Complement:
        if (ComplementMenu* complements = ComplementMenu::instance()) {
            complements->Open(std::move(closed));
            return;
        }
        break;
    // No menu is wanted here, so the callback runs without the warning that Missing logs.
    case Screen::None:
        closed();
        return;
    default:
        break;
    }
    Missing(SlotActivity::Name(screen), closed);
}

// Searches the scene at each call instead of keeping a pointer. Null means no pet or no animator,
// and RunSteps then leaves the pose out but still goes on.
CharacterAnimator* PetAnimator()
{
    Character* pet = engine::Object::FindFirstObjectOfType<Character>();
    return pet != nullptr ? pet->animator() : nullptr;
}

// A piece without a record, or a slot without a piece, falls back to a height of 1.
float JumpHeight(const Slot& slot)
{
    const Furniture* piece = slot.furniture();
    return piece != nullptr && piece->data() != nullptr ? piece->data()->jumpHeight : 1.0f;
}

// The pet jumps to a point of the slot; without a pet in the scene the step is done at once.
void Jump(const Slot& slot, bool enableAgent, engine::Transform* point, Callback next)
{
    Character* pet = engine::Object::FindFirstObjectOfType<Character>();
    if (pet == nullptr || point == nullptr) {
        next();
        return;
    }
    // Only the point's turn about y is passed on, not its tilt. The pet now holds the rest of the
    // sequence, which goes on when it calls next.
    pet->Jump(enableAgent, point->position(), point->eulerAngles().y, JumpHeight(slot), std::move(next));
}

void SwitchFurniture(const Slot& slot, bool on)
{
    if (Furniture* piece = slot.furniture()) {
        piece->SetOn(on);
    }
}

// Runs steps[index...] of a table row (the table outlives every run), then `done`.
void RunSteps(engine::Handle<Slot> handle, const std::vector<Step>* steps, std::size_t index, Callback done)
{
    Slot* slot = handle.get();
    // Checked at every step because the slot may be destroyed while a jump or a menu is waiting.
    // The remaining steps are dropped, but done still runs, so the caller is not left waiting.
    if (slot == nullptr) {
        engine::Log::Warning("SlotActivity: the slot went away during its activity");
        done();
        return;
    }
    // Also ends an empty list at once. With the three steps before the bed's menu, indexes 0, 1
    // and 2 run a step and index 3 calls done.
    if (index >= steps->size()) {
        done();
        return;
    }
    const Step step = (*steps)[index];
    engine::Log::Info("SlotActivity: {}: {}", SlotName(*slot), SlotActivity::Name(step));
    // Takes done over from this call and hands it to the following one, so next may run only once
    // for each step. It captures the handle, not the raw slot pointer, since it may run much
    // later.
    auto next = [handle, steps, index, done = std::move(done)]() mutable {
        RunSteps(handle, steps, index + 1, std::move(done));
    };
    CameraController* camera = CameraController::instance();
    CharacterAnimator* animator = PetAnimator();
    switch (step) {
    case Step::CloseUp:
        // Move is given no callback, so the next step starts without waiting for the camera to
        // arrive.
        camera->Move(slot->transform()->position(), SlotActivity::closeUpSize);
        SwitchFurniture(*slot, true);
        break;
    case Step::TelevisionView:
        // The shift counts from where the camera is now, not from the slot: a camera at x = 10 is
        // sent to x = 7.
        camera->Move(camera->transform()->position() -
                         engine::Vector3(SlotActivity::televisionShift, 0.0f, 0.0f),
                     SlotActivity::televisionSize);
        SwitchFurniture(*slot, true);
        break;
    case Step::JumpIn:
        // The jump owns next from here on, so both jump cases return instead of breaking; reaching
        // the call below the switch would go on without waiting for the pet.
        Jump(*slot, false, slot->jumpingPoint(), std::move(next));
        return;
    case Step::JumpOut:
        Jump(*slot, true, slot->walkingPoint(), std::move(next));
        return;
    case Step::SleepingOn:
    case Step::SleepingOff:
        // One body serves both directions: the flag is true for the "on" step and false for the
        // "off" step.
        if (animator != nullptr) {
            animator->isSleeping(step == Step::SleepingOn);
        }
        break;
    case Step::SittingOn:
    case Step::SittingOff:
        if (animator != nullptr) {
            animator->isSitting(step == Step::SittingOn);
        }
        break;
    case Step::FurnitureOff:
        SwitchFurniture(*slot, false);
        break;
    case Step::CameraBack:
        // If the room is gone the camera stays where it is, and the sequence still goes on to its
        // end.
        if (Room* room = slot->room()) {
            camera->Move(room->transform()->position(), camera->defaultZoom());
        }
        break;
    }
    // Steps other than jumps go on within the same call, so a row such as Fridge's runs all its
    // opening steps and reaches its menu before Run returns.
    next();
}

} // namespace

// A type without a row gets an empty sequence whose screen is None, which Run takes as no
// activity. Both it and the table are static, so the reference stays good for callbacks that run
// later.
const SlotActivity::Sequence& SlotActivity::Of(SlotType type)
{
    static const Sequence none;
    const auto found = Sequences().find(type);
    return found != Sequences().end() ? found->second : none;
}

// The text for the log line RunSteps writes before each step; a value outside the enumerators
// gives "?".
std::string_view SlotActivity::Name(Step step)
{
    switch (step) {
    case Step::CloseUp:
        return "close-up";
    case Step::TelevisionView:
        return "television view";
    case Step::JumpIn:
        return "jump in";
    case Step::JumpOut:
        return "jump out";
    case Step::SleepingOn:
        return "sleeping on";
    case Step::SleepingOff:
        return "sleeping off";
    case Step::SittingOn:
        return "sitting on";
    case Step::SittingOff:
        return "sitting off";
    case Step::FurnitureOff:
        return "furniture off";
    case Step::CameraBack:
        return "camera back";
    }
    return "?";
}

// Used in the log when a menu is due and in the warning when it has no instance.
std::string_view SlotActivity::Name(Screen screen)
{
    switch (screen) {
    case Screen::None:
        return "no menu";
    case Screen::Bed:
        return "BedMenu";
    case Screen::Cloth:
        return "ClothMenu";
    case Screen::Bath:
        return "BathMenu";
    case Screen::Fridge:
        return "FridgeMenu";
    case Screen::Tv:
        return "TvMenu";
    case Screen::Player:
        return "PlayerMenu";
    case Screen::Skin:
        return "SkinMenu";
    case Screen::Complement:
        return "ComplementMenu";
    case Screen::Seat:
        return "SeatMenu";
    }
    return "?";
}

void SlotActivity::Run(Slot& slot, Callback callback)
{
    // A slot without a record counts as type None, so it takes the same path as a type looked up
    // without a check.
    const SlotType type = slot.data() != nullptr ? slot.data()->type : SlotType::None;
    const Sequence& sequence = Of(type);
    // Tested before any step, so such a slot moves neither the camera nor the pet.
    if (sequence.screen == Screen::None) {
        callback();
        return;
    }
    engine::Handle<Slot> handle(&slot);
    // Capturing sequence by reference is sound because it refers to a static row, not to a local
    // of this call. The slot, which can go away, is captured as a handle.
    RunSteps(handle, &sequence.before, 0, [handle, &sequence, callback = std::move(callback)]() mutable {
        if (Slot* standing = handle.get()) {
            engine::Log::Info("SlotActivity: {}: {}", SlotName(*standing), Name(sequence.screen));
        }
        // A close button tapped twice while its menu fades may answer twice: the way back runs once.
        auto answered = std::make_shared<bool>(false);
        // The flag sits behind a shared pointer because a std::function can be copied: all copies
        // then see the same answer, where a plain captured bool would be copied along with each.
        OpenScreen(sequence.screen, [handle, &sequence, answered, callback = std::move(callback)]() mutable {
            if (*answered) {
                return;
            }
            *answered = true;
            // The caller's callback becomes the done of this second run, so it is called after the
            // last closing step, or at once if the slot has gone in the meantime.
            RunSteps(handle, &sequence.after, 0, std::move(callback));
        });
    });
}

// Moves neither camera nor pet itself. Without a SlotMenu instance the callback runs at once,
// after a warning.
void SlotActivity::Edit(Slot& slot, Callback callback)
{
    engine::Log::Info("SlotActivity: {}: SlotMenu", SlotName(slot));
    if (SlotMenu* furniture = SlotMenu::instance()) {
        furniture->Open(&slot, std::move(callback));
        return;
    }
    Missing("SlotMenu", callback);
}
