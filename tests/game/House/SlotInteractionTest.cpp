// SPDX-License-Identifier: MIT
// Taps and long presses on the slots of the shipped house, with the pet walking on the baked mesh and
// the real care and wardrobe menus, on the manual clock against a real pibo-backend.
#include "engine/Animation/Animator.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "game/Data/RoomData.h"
#include "game/Data/SlotData.h"
#include "game/Game/HouseMenus.h"
#include "game/House/CameraController.h"
#include "game/House/Furniture.h"
#include "game/House/House.h"
#include "game/House/HouseTemplate.h"
#include "game/House/Room.h"
#include "game/House/Slot.h"
#include "game/Management/DataManager.h"
#include "game/Menu/BedMenu.h"
#include "game/Menu/SeatMenu.h"
#include "game/Menu/TvMenu.h"
#include "game/Pet/Character.h"
#include "game/Pet/CharacterAnimator.h"
#include "game/Pet/CharacterTemplate.h"
#include "game/Tutorial/TutorialObject.h"
#include "tests/game/Management/GameFixture.h"

#include <glm/geometric.hpp>

#include <map>

namespace {

// Each test finds a slot by name, warps the pet into that slot's room and hands the slot to
// Room::SetSlot, which reports the end through a callback. Play steps frames until that callback
// comes, pressing the close button of a menu that opens on the way, and returns the step lines
// logged for the slot. The tests compare those lines, and where the pet and camera end up, with
// what is expected. Waiting is done by stepping frames up to a cap, so an interaction that hangs
// fails its test instead of blocking the run.
constexpr float frame = 1.0f / 30.0f;

class SlotInteractionTest : public GameFixture {
protected:
    // The catalogues are loaded and the game is started before the menus, house and pet are built.
    // A fatal assertion in here makes googletest skip the test body, so tests can use house and
    // pet without checking them.
    void SetUp() override
    {
        GameFixture::SetUp();
        StartAchievements();
        // The callback and the poll reach the same optional through copies of one handle. It stays
        // empty until the answer arrives, so has_value tells "answered" apart from "answered with
        // a failure", which is asserted separately.
        auto answer = Answer();
        DataManager::instance()->Initialize([answer](Orvalis::InitializationResponse a) { *answer = a; });
        ASSERT_TRUE(Orvalis::test::PumpUntil([answer] { return answer->has_value(); }));
        ASSERT_TRUE((*answer)->success) << (*answer)->error;
        ASSERT_TRUE(StartGame().success);

        HouseMenus::Build();

        house = HouseTemplate::Build();
        // Setup may need several frames before it calls back. The cap of 300 frames is ten seconds
        // of game time at 1/30 s each.
        bool built = false;
        house->Setup([&built] { built = true; });
        for (int frames = 0; !built && frames < 300; ++frames) {
            engine::Application::StepFrame(frame);
        }
        ASSERT_TRUE(built);
        engine::GameObject* object = CharacterTemplate::Build(nullptr);
        object->transform()->localScale(engine::Vector3(HouseTemplate::petScale));
        pet = object->GetComponent<Character>();
        Step(frame, frame);
    }

    // Slots without data are passed over, because the name lives in the data. Gives null when no
    // slot matches, so callers assert on the result before using it.
    Slot* SlotNamed(const std::string& name) const
    {
        for (Room* room : house->rooms()) {
            for (Slot* slot : room->slots()) {
                if (slot->data() != nullptr && slot->data()->name == name) {
                    return slot;
                }
            }
        }
        return nullptr;
    }

    // The pet stands at the slot's room's spawn point, as after a room change.
    void PutPetIn(Room& room)
    {
        // A failed ASSERT_TRUE only returns from this helper; the calling test carries on with the
        // pet wherever it was.
        ASSERT_TRUE(pet->agent()->Warp(room.spawnPoint()->position()));
        Step(frame, frame);
    }

    // The close button of whichever menu the slot opened, once it takes touches.
    static engine::Button* OpenMenuClose()
    {
        // A menu counts only when it is both open and interactable, so one that is open but not
        // yet taking touches gives null and Play asks again on the next frame. GameMenu is left
        // out by name, or Play could close it instead of the slot's menu.
        for (Orvalis::MenuBase* menu : engine::Object::FindObjectsOfType<Orvalis::MenuBase>()) {
            const std::string& name = menu->gameObject()->name();
            if (menu->isOpen() && menu->canvasGroup()->interactable() && name != "GameMenu") {
                for (engine::Button* button : menu->gameObject()->GetComponentsInChildren<engine::Button>()) {
                    if (button->gameObject()->name() == "CloseButton") {
                        return button;
                    }
                }
            }
        }
        return nullptr;
    }

    // Plays a whole interaction: the walk, the menu closed by its button once it shows, the way back.
    // Gives the activity's step lines of this slot, in order.
    std::vector<std::string> Play(Slot& slot, SlotInteractionType type)
    {
        // Lines of an earlier interaction with the same slot would otherwise be returned as part
        // of this one.
        log.Clear();
        bool done = false;
        slot.room()->SetSlot(&slot, type, [&done] { done = true; });
        // The cap is 1800 frames, one minute of game time. The button is looked for again on each
        // pass, so a second menu opening later in the same interaction would be closed too.
        for (int frames = 0; !done && frames < 30 * 60; ++frames) {
            if (engine::Button* close = OpenMenuClose()) {
                close->onClick().Invoke();
            }
            Step(frame, frame);
        }
        EXPECT_TRUE(done) << slot.data()->name << ": the interaction never called back";
        std::vector<std::string> steps;
        // The slot name is part of the prefix, so lines about other slots are ignored. For
        // slot_home_tv, a line ending in "SlotActivity: slot_home_tv: jump in" gives "jump in",
        // whatever the log puts in front.
        const std::string prefix = "SlotActivity: " + slot.data()->name + ": ";
        for (const std::string& line : log.lines()) {
            if (line.find(prefix) != std::string::npos) {
                steps.push_back(line.substr(line.find(prefix) + prefix.size()));
            }
        }
        return steps;
    }

    // Turns the steps into one string so that a mismatch prints as a readable line: "close-up" and
    // "BathMenu" become "close-up, BathMenu", and no steps at all become an empty string.
    static std::string Joined(const std::vector<std::string>& parts)
    {
        std::string all;
        for (const std::string& part : parts) {
            all += (all.empty() ? "" : ", ") + part;
        }
        return all;
    }

    House* house = nullptr;
    Character* pet = nullptr;
};

TEST_F(SlotInteractionTest, EachSlotTypeRunsItsStepsAroundItsMenuInOrder)
{
    // One slot of every type of the shipped house, with the steps the house owes each.
    const std::map<std::string, std::string> expected{
        {"slot_bedroom_bed",
         "close-up, sleeping on, jump in, BedMenu, sleeping off, furniture off, jump out, "
         "camera back"},
        {"slot_bedroom_closet", "close-up, ClothMenu, camera back, furniture off"},
        {"slot_bathroom_bath", "close-up, jump in, BathMenu, furniture off, jump out, camera back"},
        {"slot_kitchen_fridge", "close-up, FridgeMenu, camera back, furniture off"},
        {"slot_home_tv",
         "television view, jump in, sitting on, TvMenu, sitting off, furniture off, jump out, "
         "camera back"},
        {"slot_home_player", "close-up, PlayerMenu, camera back, furniture off"},
        {"slot_bathroom_mirror", "close-up, SkinMenu, camera back, furniture off"},
        {"slot_bedroom_chest", "close-up, ComplementMenu, camera back, furniture off"},
        {"slot_bathroom_shower", "close-up, jump in, BathMenu, furniture off, jump out, camera back"},
        {"slot_home_sofa", "close-up, jump in, sleeping on, BedMenu, sleeping off, jump out, camera back, "
                           "furniture off"},
        {"slot_bedroom_seat",
         "close-up, sitting on, jump in, SeatMenu, sitting off, furniture off, jump out, "
         "camera back"},
        {"slot_home_entry", ""},
        {"slot_kitchen_oven", ""},
        {"slot_home_stairs", ""},
    };
    // The slots share one house and run in the map's alphabetical order, so PutPetIn is what gives
    // each a known start. An empty expectation still requires the callback: Play fails if it never
    // comes, even when no step is logged.
    for (const auto& [name, steps] : expected) {
        SCOPED_TRACE(name);
        Slot* slot = SlotNamed(name);
        ASSERT_NE(slot, nullptr);
        PutPetIn(*slot->room());
        EXPECT_EQ(Joined(Play(*slot, SlotInteractionType::Interact)), steps);
        // Every interaction ends with the pet on its feet at the walking point and the camera on the room.
        EXPECT_TRUE(pet->agent()->enabled());
        // The pet has walked here and gets 0.3 units of slack, while the camera has to be back on
        // the room's position to within a thousandth.
        EXPECT_LT(glm::distance(pet->transform()->position(), slot->walkingPoint()->position()), 0.3f);
        EXPECT_LT(glm::distance(CameraController::instance()->transform()->position(),
                                slot->room()->data()->position),
                  1e-3f);
    }
}

TEST_F(SlotInteractionTest, InBedThePetLiesOnItOffTheMeshUntilTheMenuCloses)
{
    Slot* bed = SlotNamed("slot_bedroom_bed");
    ASSERT_NE(bed, nullptr);
    PutPetIn(*bed->room());
    bool done = false;
    // SetSlot is called directly rather than through Play, which would close the menu before the
    // pet's pose could be looked at.
    bed->room()->SetSlot(bed, SlotInteractionType::Interact, [&done] { done = true; });
    BedMenu* menu = BedMenu::instance();
    for (int frames = 0; !(menu->isOpen() && menu->canvasGroup()->interactable()) && frames < 600; ++frames) {
        Step(frame, frame);
    }
    ASSERT_TRUE(menu->isOpen());
    // With the agent off, the pet can stay at the jumping point, which need not lie on the mesh.
    EXPECT_FALSE(pet->agent()->enabled());
    EXPECT_TRUE(pet->animator()->isSleeping());
    EXPECT_LT(glm::distance(pet->transform()->position(), bed->jumpingPoint()->position()), 1e-3f);
    // The furniture body may have no Animator, and then the check of its switched-on state is
    // skipped.
    if (auto* animator = bed->furniture()->body()->GetComponent<engine::Animator>()) {
        EXPECT_TRUE(animator->GetBool("isOn"));
    }

    for (auto* button : menu->gameObject()->GetComponentsInChildren<engine::Button>()) {
        if (button->gameObject()->name() == "CloseButton") {
            button->onClick().Invoke();
        }
    }
    // The callback is due only after the way back, so the pet's final state is read once done is
    // set.
    for (int frames = 0; !done && frames < 600; ++frames) {
        Step(frame, frame);
    }
    ASSERT_TRUE(done);
    EXPECT_TRUE(pet->agent()->enabled());
    EXPECT_FALSE(pet->animator()->isSleeping());
    EXPECT_LT(glm::distance(pet->transform()->position(), bed->walkingPoint()->position()), 0.3f);
}

TEST_F(SlotInteractionTest, ALongPressWalksThePetThereAndAsksForTheFurnitureScreenOnly)
{
    // The bed and the television put the pet to sleep or in a seat when used, while the oven and
    // the entry log no steps. A long press has to give the same single step for both kinds.
    for (const char* name : {"slot_bedroom_bed", "slot_home_tv", "slot_kitchen_oven", "slot_home_entry"}) {
        SCOPED_TRACE(name);
        Slot* slot = SlotNamed(name);
        ASSERT_NE(slot, nullptr);
        PutPetIn(*slot->room());
        EXPECT_EQ(Joined(Play(*slot, SlotInteractionType::Edit)), "SlotMenu");
        EXPECT_TRUE(pet->agent()->enabled());
        EXPECT_FALSE(pet->animator()->isSleeping());
        EXPECT_FALSE(pet->animator()->isSitting());
    }
}

TEST_F(SlotInteractionTest, TheSlotsTutorialTargetHearsWhatWasDoneAndAnotherRoomsSlotEndsAtOnce)
{
    Slot* entry = SlotNamed("slot_home_entry");
    ASSERT_NE(entry, nullptr);
    entry->gameObject()->AddComponent<TutorialObject>()->Setup("tutorial_test", TutorialObject::Type::World);
    std::vector<int> reported;
    engine::Subscription listening =
        TutorialObject::OnInteract.Add([&reported](TutorialObject*, int id) { reported.push_back(id); });
    PutPetIn(*entry->room());
    Play(*entry, SlotInteractionType::Edit);
    Play(*entry, SlotInteractionType::Interact);
    // The edit reports 1 and the interaction reports 0, in the order they were played, even though
    // this slot logs no steps when used.
    EXPECT_EQ(reported, (std::vector<int>{1, 0}));

    Slot* bed = SlotNamed("slot_bedroom_bed");
    bool done = false;
    // The bed belongs to another room. No frame is stepped before the check, so the callback has
    // to run inside SetSlot itself, and the tutorial must hear nothing more.
    entry->room()->SetSlot(bed, SlotInteractionType::Interact, [&done] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(reported.size(), 2u);
}

} // namespace
