// SPDX-License-Identifier: MIT
#include "game/ApplicationInitializer.h"

#include "base/Log.h"
#include "engine/App/Application.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "framework/Management/Application/ApplicationManager.h"
#include "game/Game/PetStage.h"
#include "game/Menu/GameMenu.h"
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

} // namespace

void ApplicationInitializer::Start()
{
    engine::Application::targetFrameRate(frameRate);
    Orvalis::ApplicationManager::instance()->Initialize([] {
        // The house scene controller's set-up runs here once it exists; until then its first step (the
        // tutorial's records), the pet on its stage, the status display over it, and its last step (the
        // tutorial's offer once the pet is dressed).
        engine::Log::Info("ApplicationInitializer: start-up finished");
        TutorialManager::instance()->Setup();
        MarkPetForTour();
        PetStage::Setup([] { TutorialOffer::Ask(); });
        if (GameMenu* status = GameMenu::instance()) {
            status->Open();
        }
    });
}
