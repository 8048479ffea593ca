// SPDX-License-Identifier: MIT
// The house's cost on the CPU, with the null renderer, for a signed-in player on a real pibo-backend:
// building every room from a saved layout (templates, models, coverings, the navigation mesh and the
// frames in between), and one frame of the living room with the pet walking across it (update and
// render submission).
#include "engine/App/Application.h"
#include "engine/Render/NullRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/Transform.h"
#include "engine/Storage/KeyValueStore.h"
#include "engine/Storage/MemoryCredentialStore.h"
#include "framework/Management/Achievement/AchievementManager.h"
#include "framework/Management/Backend/BackendManager.h"
#include "framework/Management/Storage/StorageManager.h"
#include "framework/Management/User/UserManager.h"
#include "game/House/CameraController.h"
#include "game/House/House.h"
#include "game/House/HouseTemplate.h"
#include "game/Management/DataManager.h"
#include "game/Management/GameManager.h"
#include "game/Pet/Character.h"
#include "game/Pet/CharacterTemplate.h"
#include "game/Pet/MovementMode.h"
#include "game/Pet/PetModelTemplate.h"
#include "tests/framework/Support/LiveBackend.h"
#include "tests/framework/Support/MainThread.h"
#include "tests/framework/Support/SuiteFile.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace {

constexpr float frame = 1.0f / 30.0f;

// Runs one service's asynchronous Initialize to its end and reports whether it succeeded. The
// callback and the wait share the answer through a shared_ptr, so an answer that comes after the
// wait has given up still lands in live memory. The && reads success only once there is an answer;
// a wait that ends without one counts as a failure.
template <typename Service> bool Start(Service* service)
{
    auto answer = std::make_shared<std::optional<Orvalis::InitializationResponse>>();
    service->Initialize([answer](Orvalis::InitializationResponse a) { *answer = a; });
    return Orvalis::test::PumpUntil([answer] { return answer->has_value(); }) && (*answer)->success;
}

// A player signed in with the shipped catalogues and a saved game whose layout the first build wrote;
// once per run, as the services live for the whole run.
bool SignedInWithALayout()
{
    // These three are static because the services are handed the stores by reference and go on
    // using them after this function returns.
    static std::unique_ptr<Orvalis::test::LiveBackend> backend;
    static std::unique_ptr<engine::KeyValueStore> keyValues;
    static engine::MemoryCredentialStore credentials;
    // The initialiser runs on the first call only, and its result is kept: both benchmarks share
    // one sign-in, and a failed one is not tried again but makes each of them skip with an error.
    static const bool ready = [] {
        backend = std::make_unique<Orvalis::test::LiveBackend>("HouseBenchmark");
        keyValues =
            std::move(engine::KeyValueStore::Open(Orvalis::test::SuiteFile("house-bench.sqlite"))).value();
        if (!backend->running() ||
            !Orvalis::BackendManager::ChooseServer(std::string_view(backend->Url("")))) {
            return false;
        }
        // The account has to exist on the backend before the Login below, which uses the same
        // address and password.
        backend->ActiveAccount("bench@example.com", "Secret123", "bench");
        // The user manager gets its stores before Login, and the achievement manager gets its own
        // before it is started below.
        Orvalis::UserManager::instance()->stores(*keyValues, credentials);
        auto signedIn = std::make_shared<bool>(false);
        Orvalis::UserManager::instance()->Login("bench@example.com", "Secret123", false,
                                                [signedIn](Orvalis::Request::Response) { *signedIn = true; });
        if (!Orvalis::test::PumpUntil([signedIn] { return *signedIn; })) {
            return false;
        }
        Orvalis::AchievementManager::instance()->store(*keyValues);
        // The && chain starts the services one after another, each only once the one before has
        // answered with success. The first failure leaves the rest unstarted and makes the whole
        // sign-in false.
        return Start(Orvalis::StorageManager::instance()) && Start(Orvalis::AchievementManager::instance()) &&
               Start(DataManager::instance()) && Start(GameManager::instance());
    }();
    return ready;
}

// Setup reports completion through a callback, so frames are stepped until it has fired, or for
// 100 frames at most (about 3.3 seconds of game time). A house that is not ready by then gives
// null instead of hanging the run. These frames are part of the time measured by
// BuildHouseFromSavedLayout.
House* BuildHouse()
{
    House* house = HouseTemplate::Build();
    bool built = false;
    house->Setup([&built] { built = true; });
    for (int frames = 0; !built && frames < 100; ++frames) {
        engine::Application::StepFrame(frame);
    }
    return built ? house : nullptr;
}

// Removes what one build leaves behind, so the next BuildHouse starts without the old house. The
// camera rig is looked up by its type and destroyed separately, if there is one, and a frame is
// stepped before returning.
void TearDownHouse(House* house)
{
    engine::Object::Destroy(house->gameObject());
    if (auto* rig = engine::Object::FindFirstObjectOfType<CameraController>()) {
        engine::Object::Destroy(rig->gameObject());
    }
    engine::Application::StepFrame(frame);
}

// Times BuildHouse alone. The sign-in and the first build come before the loop, so no iteration
// pays for them.
void BuildHouseFromSavedLayout(benchmark::State& state)
{
    if (!SignedInWithALayout()) {
        state.SkipWithError("no signed-in player");
        return;
    }
    TearDownHouse(BuildHouse()); // the new game's defaults become the saved layout
    for (auto _ : state) {
        House* house = BuildHouse();
        if (house == nullptr) {
            state.SkipWithError("the house was not built");
            return;
        }
        // The teardown, with the frame it steps, is kept out of the measurement: the clock is
        // stopped only while the finished house is removed.
        state.PauseTiming();
        TearDownHouse(house);
        state.ResumeTiming();
    }
}
BENCHMARK(BuildHouseFromSavedLayout)->Unit(benchmark::kMillisecond);

void HouseFrameWithPetWalking(benchmark::State& state)
{
    if (!SignedInWithALayout()) {
        state.SkipWithError("no signed-in player");
        return;
    }
    // The renderer is attached before the house and the pet are made and detached only after both
    // are gone, so it is there for the whole life of the scene.
    engine::NullRenderer renderer;
    renderer.Attach();
    House* house = BuildHouse();
    // Both templates are registered before the Instantiate below, which finds the pet's template
    // by name.
    PetModelTemplate::Register();
    CharacterTemplate::Register();
    engine::GameObject* pet =
        engine::Object::Instantiate(engine::Template::Find(CharacterTemplate::templateName));
    pet->transform()->localScale(engine::Vector3(HouseTemplate::petScale));
    pet->transform()->position({-2.0f, 0.0f, -2.0f});
    // Set by the pet's Setup callback and reported as the "dressed" counter: a 0 there means the
    // frames were measured before the pet's setup had finished.
    bool dressed = false;
    Character::instance()->Setup([&dressed] { dressed = true; });
    house->SetRoom(RoomType::Home);
    // Thirty frames, one second of game time, pass before the timing starts, so the work that
    // follows the setup and the change of room is not counted as walking.
    for (int frames = 0; frames < 30; ++frames) {
        engine::Application::StepFrame(frame);
    }
    // Back and forth across the living room, in front of the sofa and the television.
    bool there = true;
    // The function holds a shared_ptr to itself so that each arrival can start the next walk. That
    // is an ownership cycle, which ends only when the function is cleared after the loop. It also
    // refers to the local flag "there", so it must not run once this benchmark has returned.
    auto walk = std::make_shared<std::function<void()>>();
    *walk = [walk, &there] {
        // The flag starts true and is flipped first, so the first walk goes to (-2, 0, -1) with
        // angle 270, the second to (2, 0, -2) with angle 90, and so on in turn.
        there = !there;
        const engine::Vector3 to =
            there ? engine::Vector3(2.0f, 0.0f, -2.0f) : engine::Vector3(-2.0f, 0.0f, -1.0f);
        // The callback passed to Move starts the walk back, so the pet keeps moving however many
        // iterations the library chooses to run.
        Character::instance()->Move(MovementMode::Walk, to, there ? 90.0f : 270.0f, [walk] { (*walk)(); });
    };
    (*walk)();
    for (auto _ : state) {
        engine::Application::StepFrame(frame);
    }
    state.counters["dressed"] = dressed ? 1 : 0;
    *walk = nullptr;
    engine::Object::Destroy(pet);
    TearDownHouse(house);
    renderer.Detach();
}
BENCHMARK(HouseFrameWithPetWalking)->Unit(benchmark::kMicrosecond);

} // namespace
