// SPDX-License-Identifier: MIT
#include "game/ApplicationInitializer.h"

#include "base/Log.h"
#include "engine/App/Application.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "framework/Management/Application/ApplicationManager.h"
#include "game/Data/RoomData.h"
#include "game/Game/HouseTour.h"
#include "game/Game/PetStartup.h"
#include "game/House/House.h"
#include "game/House/Room.h"
#include "game/Menu/EventMenu.h"
#include "game/Menu/GameMenu.h"
#include "game/Menu/ReviewMenu.h"
#include "game/Pet/Character.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialObject.h"
#include "game/Tutorial/TutorialOffer.h"

namespace {

// The tour opens with the spotlight on the pet.
void MarkPetForTour()
{
    Character* pet = engine::Object::FindFirstObjectOfType<Character>();
    const std::string step = TutorialManager::instance()->TargetStep("pet");
    if (pet != nullptr && !step.empty() && pet->gameObject()->GetComponent<TutorialObject>() == nullptr) {
        pet->gameObject()->AddComponent<TutorialObject>()->Setup(step, TutorialObject::Type::World);
    }
}

// The seasonal event's announcement when it is due, then one closing question: the tour while it was
// never finished nor declined, else the review prompt on its launch.
void AskStartPrompts()
{
    const auto closing = [] {
        if (!TutorialOffer::Ask()) {
            if (ReviewMenu* review = ReviewMenu::instance()) {
                (void)review->Open();
            }
        }
    };
    if (EventMenu* event = EventMenu::instance()) {
        event->Open(closing);
    } else {
        closing();
    }
}

} // namespace

void ApplicationInitializer::Start()
{
    engine::Application::targetFrameRate(frameRate);
    shown = false;
    Orvalis::ApplicationManager::instance()->Initialize([] {
        // The house scene controller's set-up runs here once it exists; until then the tutorial's records
        // come first, the pet is dressed, the status display opens, the house is built with the pet sent
        // to the living room, and the event's announcement and the tutorial's offer (or the review prompt)
        // come last, once the house is shown.
        engine::Log::Info("ApplicationInitializer: start-up finished");
        TutorialManager::instance()->Setup();
        MarkPetForTour();
        const bool hasHouse = engine::Object::FindFirstObjectOfType<House>() != nullptr;
        PetStartup::Setup([hasHouse] {
            if (!hasHouse) {
                AskStartPrompts();
            }
        });
        if (GameMenu* status = GameMenu::instance()) {
            status->Open();
        }
        if (House* house = engine::Object::FindFirstObjectOfType<House>()) {
            engine::Handle<House> built(house);
            house->Setup([built] {
                House* ready = built.get();
                if (ready == nullptr) {
                    return;
                }
                Character* pet = Character::instance();
                for (Room* room : ready->rooms()) {
                    if (room->data()->type == RoomType::Home && pet->agent() != nullptr) {
                        (void)pet->agent()->Warp(room->spawnPoint()->position());
                    }
                }
                ready->petMove([](engine::Vector3 position, float facing, House::Callback arrived) {
                    Character::instance()->Move(MovementMode::Run, position, facing, std::move(arrived));
                });
                HouseTour::Join(*ready);
                ready->SetRoom(RoomType::Home, [] {
                    engine::Log::Info("ApplicationInitializer: the house is shown");
                    shown = true;
                    AskStartPrompts();
                });
            });
        }
    });
}
